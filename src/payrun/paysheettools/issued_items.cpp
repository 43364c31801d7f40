// Ticking and clearing an issued item over the company's ranges.
#include "payrun/paysheettools/issued_items.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/filter.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

QString issuedItemField(int choice)
{
    const bool tool = choice > 10;
    // The remainder maps the tenth item of either kind to 0: choice 10 gives `Bklere0` and 20
    // gives `Tool0`, while 11 gives `Tool1`.
    const int item = (tool ? choice - 10 : choice) % 10;
    if (tool)
        return QStringLiteral("Tool%1").arg(item);
    return item == 1 ? QStringLiteral("BKlere1") : QStringLiteral("Bklere%1").arg(item);
}

void markIssuedItem(DataModule &data, int choice, bool issued)
{
    Session &session = data.session();
    Table &company = data.company;
    // The tool walks its own table over the same rows, so neither the filter nor the loop moves
    // the pay sheet the data module holds.
    Table paySheet(session.databases, data.paySheet.definition());
    paySheet.setDatabaseFolder(data.paySheet.databaseFolder());
    paySheet.open();
    // Both ends of each range are included. Teams compare as text, so a range from "1" to "3" also
    // takes in "10".
    paySheet.setFilter(Filter::where(QStringLiteral("Werkspan"), Filter::GreaterOrEqual,
                                     company.field("BWspan").asString())
                           .andWhere(QStringLiteral("Werkspan"), Filter::LessOrEqual,
                                     company.field("EWspan").asString())
                           .andWhere(QStringLiteral("Nommer"), Filter::GreaterOrEqual,
                                     company.field("BKlok").asInteger())
                           .andWhere(QStringLiteral("Nommer"), Filter::LessOrEqual,
                                     company.field("EKlok").asInteger()));
    paySheet.setFiltered(true);
    Table master(session.databases, data.employees.definition());
    master.setDatabaseFolder(data.employees.databaseFolder());
    master.open();
    const QString flag = issuedItemField(choice);
    Transaction transaction(session.databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        // A pay sheet row whose number has no master record is passed over, and the run goes on.
        if (!master.findKey({paySheet.field("Nommer").asInteger()}))
            continue;
        master.edit();
        master.field(flag).setBool(issued);
        master.post();
    }
    // Reached only when every row went through; an exception in the loop leaves before the commit.
    transaction.commit();
    // The flags were written through the separate `master` table, so the data module's own table
    // has to read them again.
    if (data.employees.isActive())
        data.employees.refresh();
}

} // namespace velder
