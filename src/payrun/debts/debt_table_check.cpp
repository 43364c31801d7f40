// Checking and repairing "SKULD2" with the table checker's pieces.
#include "payrun/debts/debt_table_check.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/keyviolations/spare_copy.h"
#include "payrolls/keyviolations/table_checker.h"
#include "payrolls/keyviolations/table_rebuild.h"
#include "platform/db/databases.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

#include <algorithm>
#include <vector>

namespace velder {

namespace {

const QString DebtTable = QStringLiteral("SKULD2");
const QString SpareTable = QStringLiteral("SKULD3");

// Closes the data module's views of the accounts and debts for the repair
// and opens again those that were open, also when the repair fails.
class ClosedDebtViews {
public:
    explicit ClosedDebtViews(DataModule &data)
    {
        for (Table *view : {&data.debtPayments, &data.debts, &data.accounts})
            if (view->isActive()) {
                view->close();
                closed_.push_back(view);
            }
    }
    ~ClosedDebtViews()
    {
        for (auto view = closed_.rbegin(); view != closed_.rend(); ++view)
            (*view)->open();
    }
    ClosedDebtViews(const ClosedDebtViews &) = delete;
    ClosedDebtViews &operator=(const ClosedDebtViews &) = delete;

private:
    std::vector<Table *> closed_;
};

} // namespace

void checkDebtTable(DataModule &data)
{
    // A database server keeps its own pages whole; the check reads an SQLite file.
    if (data.session().databases.connection().server())
        return;
    const QString folder = data.debtPayments.databaseFolder();
    if (checkPayrollTable(data.session().databases, folder, DebtTable) != TableHealth::Damaged)
        return;
    Session &session = data.session();
    session.prompt.inform(pick(
        session.english,
        QStringLiteral(
            "Foute op SKULD2.DB lêer gevind. Velder Lone gaan die fout outomaties probeer herstel"),
        QStringLiteral("Errors found in the SKULD2.DB file. Velder Lone will try to repair the "
                       "error automatically")));
    int counted = 0;
    int recovered = 0;
    {
        const ClosedDebtViews closed(data);
        counted = keepReadableRows(folder, DebtTable, SpareTable);
        recovered =
            rebuildTable(folder, DebtTable, session.databases.registry(), RebuildMode::AllFields,
                         [&counted](int, int total) { counted = std::max(counted, total); });
    }
    if (recovered >= counted)
        session.prompt.inform(pick(session.english, QStringLiteral("Die fout is suksesvol herstel"),
                                   QStringLiteral("The error was repaired successfully")));
    else
        session.prompt.warn(
            QStringLiteral(
                "%1 of %2 SKULD2 rows were recovered; the earlier rows are kept in SKULD3")
                .arg(recovered)
                .arg(counted));
}

} // namespace velder
