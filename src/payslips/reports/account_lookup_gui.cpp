#include "payslips/reports/account_lookup_gui.h"

#include "platform/db/table/table.h"
#include "platform/forms/editors/lookup_items_gui.h"

namespace velder {

QList<FieldEditors::LookupItem> accountLookupItems(Table &accounts)
{
    return lookupItems(accounts, [](Table &account) -> FieldEditors::LookupItem {
        const QString number = account.field("No").asString();
        return {number, number + QStringLiteral("  ") + account.field("Beskrywing").asString()};
    });
}

} // namespace velder
