// The week setup's shipped rows.
#include "data/week_setup_rows.h"

#include "platform/db/table/table.h"

namespace velder {

QStringList weekSetupDays()
{
    return {QStringLiteral("Ma"), QStringLiteral("Di"), QStringLiteral("Wo"), QStringLiteral("Do"),
            QStringLiteral("Vr"), QStringLiteral("Sa"), QStringLiteral("So")};
}

void appendWeekSetupRows(Table &setup)
{
    for (const QString &day : weekSetupDays()) {
        setup.append();
        setup.field(QStringLiteral("Dag")).setString(day);
        setup.field(QStringLiteral("Normale")).setFloat(0);
        setup.field(QStringLiteral("Vakansie")).setBool(false);
        setup.post();
    }
}

} // namespace velder
