// The register's rows against the current period.
#include "attendance/register/register_period_check.h"

#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"

namespace velder {

void requireRowsInPeriod(Databases &databases, const QString &folder, const RegisterPeriod &period,
                         bool eng)
{
    Table rows(databases, QStringLiteral("RegInlees"));
    rows.setDatabaseFolder(folder);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) {
        const QDate date = rows.field(QStringLiteral("Datum")).asDate();
        if (date >= period.begin && date <= period.end)
            continue;
        const QString format = QStringLiteral("yyyy/MM/dd");
        throw Error(pick(eng,
                         QStringLiteral("Die register hou %1, 'n dag buite die huidige periode "
                                        "%2 (%3 - %4): voer die huidige periode in en skep die "
                                        "register weer. Niks is oorgedra nie."),
                         QStringLiteral("The register holds %1, a day outside the current period "
                                        "%2 (%3 - %4): enter the current period and create the "
                                        "register again. Nothing was carried."))
                        .arg(date.toString(format))
                        .arg(period.number)
                        .arg(period.begin.toString(format), period.end.toString(format)));
    }
}

} // namespace velder
