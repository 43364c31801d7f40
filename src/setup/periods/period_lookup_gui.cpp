// The pay periods as lookup items.
#include "setup/periods/period_lookup_gui.h"

#include "platform/db/table/table.h"
#include "platform/forms/editors/lookup_items_gui.h"

namespace velder {

QList<FieldEditors::LookupItem> periodLookupItems(Table &periods)
{
    return lookupItems(periods, [](Table &period) -> FieldEditors::LookupItem {
        const QString number = period.field("Periodenr").asString();
        return {
            number,
            QStringLiteral("%1  %2  %3")
                .arg(number,
                     period.field("Begindatum").asDate().toString(QStringLiteral("yyyy/MM/dd")),
                     period.field("Einddatum").asDate().toString(QStringLiteral("yyyy/MM/dd")))};
    });
}

} // namespace velder
