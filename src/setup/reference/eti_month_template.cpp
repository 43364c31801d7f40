// The month rows of the ETI summary.
#include "setup/reference/eti_month_template.h"

#include "platform/db/table/table.h"
#include "setup/reference/seed_table.h"

namespace velder {

namespace {

const char *const MonthNames[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};

} // namespace

void seedEtiMonths(Databases &databases, const QString &folder, DatabaseKind database)
{
    seedEmptyTable(databases, folder, QStringLiteral("ETIMaand"), database, [](Table &months) {
        int month = 0;
        for (const char *name : MonthNames) {
            months.append();
            months.field("Nommer").setInteger(++month);
            months.field("Maand").setString(QString::fromLatin1(name));
            months.post();
        }
    });
}

} // namespace velder
