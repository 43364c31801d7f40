// The older clock window's opening and its later commands.
#include "attendance/older_clock_hooks_gui.h"

#include "attendance/older_clock_window.h"

namespace velder {

// The processing, the resets and the hours plug their hooks in here; until
// then each of their commands says that it is not available yet.
void addOlderClockHooks(TForm5000B & /*form*/) {}

void runOlderClockWindow(Session &session, TFormdata &data, DocumentOpener &opener, QWidget *parent)
{
    TForm5000B form(session, data, opener, parent);
    addOlderClockHooks(form);
    form.exec();
}

} // namespace velder
