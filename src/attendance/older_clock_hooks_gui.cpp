// The older clock window's opening and its later commands.
#include "attendance/older_clock_hooks_gui.h"

#include "attendance/older/older_command_hooks_gui.h"
#include "attendance/older_clock_window.h"

namespace velder {

void addOlderClockHooks(TForm5000B &form)
{
    addOlderCommandHooks(form);
}

void runOlderClockWindow(Session &session, TFormdata &data, DocumentOpener &opener, QWidget *parent)
{
    TForm5000B form(session, data, opener, parent);
    addOlderClockHooks(form);
    form.exec();
}

} // namespace velder
