// A step killed half-way leaves a hot journal beside the payroll's file; the
// first look at the payroll, whichever entry takes it, rolls the step back
// instead of losing sight of the payroll.
#include "data/table_catalogue.h"
#include "payrolls/keyviolations/table_checker.h"
#include "payrolls/payroll_folders.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "support/payroll_fixture.h"
#include "support/table_rows.h"

#include <QFile>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {
namespace {

// In a child process, on a connection of its own: empties every payroll table
// in one step, with a cache so small that the emptied pages reach the file,
// and is killed before the step commits.
void emptyPayrollAndDie(const PayrollFixture &fixture)
{
    try {
        Databases databases(fixture.programFolder, tableCatalogue(), Durability::Off);
        Query query(databases);
        query.setDatabaseFolder(fixture.payrollFolder);
        query.setSql(QStringLiteral("PRAGMA {db}.cache_size = 10"));
        query.execute();
        Transaction step(databases);
        for (const TableDef &table : tableCatalogue().tables(DatabaseKind::Payroll)) {
            query.setSql(QStringLiteral("DELETE FROM {db}.\"%1\"").arg(table.name));
            query.execute();
        }
        raise(SIGKILL);
    } catch (...) {
    }
    _exit(1);
}

void killInsideStep(const PayrollFixture &fixture)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
        emptyPayrollAndDie(fixture);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended early";
}

TEST(KilledStepTest, WhicheverEntryMeetsTheJournalFirstThePayrollIsAsBeforeTheStep)
{
    const struct {
        const char *entry;
        std::function<void(const PayrollFixture &)> look;
    } entries[] = {
        {"payroll list",
         [](const PayrollFixture &fixture) {
             EXPECT_TRUE(payrollFolders(fixture.dataRoot).contains(PayrollFixture::PayrollName));
         }},
        {"table checker's list",
         [](const PayrollFixture &fixture) {
             const QList<CheckablePayroll> payrolls = checkablePayrolls(fixture.dataRoot);
             ASSERT_EQ(payrolls.size(), 1);
             EXPECT_FALSE(payrolls[0].companyName.isEmpty());
         }},
        {"table check",
         [](const PayrollFixture &fixture) {
             for (const TableCheck &check :
                  checkPayrollTables(fixture.payrollFolder, tableCatalogue()))
                 EXPECT_TRUE(check.sound) << check.table.toStdString();
         }},
    };
    for (const auto &first : entries) {
        SCOPED_TRACE(first.entry);
        PayrollFixture fixture;
        const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
        killInsideStep(fixture);
        ASSERT_TRUE(QFile::exists(Databases::databasePath(fixture.payrollFolder) + "-journal"));

        first.look(fixture);
        for (const auto &entry : entries)
            entry.look(fixture);
        EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
    }
}

} // namespace
} // namespace velder
