// The "Monthly ETI" entry.
#include "incentives/etiform/monthly_eti_gui.h"

#include "core/session.h"
#include "incentives/etiform/eti_form.h"
#include "incentives/etiform/eti_tables.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

// Shows the ETI form over its opened views and tells an Error at the prompt. The views are
// constructed before the form, so they outlive it when the block ends.
void runMonthlyEti(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent)
{
    try {
        const EtiTables tables(data);
        EtiForm form(session, data, opener, parent);
        form.exec();
    } catch (const Error &error) {
        session.prompt.error(error.message());
    }
}

} // namespace velder
