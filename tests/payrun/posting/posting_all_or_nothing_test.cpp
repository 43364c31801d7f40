// An update whose posting fails part-way, wherever it fails, leaves every
// table of the payroll and of the program folder as it was, shows the failure
// and leaves the period unposted.
#include "payrun/posting_support.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Makes the database refuse a row the posting writes, as a full disk would.
void refuseRow(PayrollFixture &fixture, DatabaseKind database, const QString &table,
               const QString &when)
{
    Query query(*fixture.databases);
    query.setDatabaseFolder(fixture.folderOf(database));
    // An empty condition makes the trigger fire on every insert into the table, while `WHEN
    // NEW.Klok = 2` lets other rows through until that one comes. In SQLite, ABORT undoes only the
    // statement that hit it and leaves the transaction open, so rows stored before the refusal
    // vanish only if the posting rolls them back.
    query.setSql(QStringLiteral("CREATE TRIGGER {db}.posting_fault BEFORE INSERT ON \"%1\" %2 "
                                "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")
                     .arg(table, when));
    query.execute();
}

TEST(PostingAllOrNothingTest, AFailureAnywhereRollsTheWholePostingBack)
{
    // A row refused in the payroll's own tables is reported under the employee being posted; a
    // refused EMP_Detail row shows the database's message without one.
    const struct {
        const char *name;
        DatabaseKind database;
        const char *table;
        const char *when;
        const char *message;
    } cases[] = {
        {"the first history row", DatabaseKind::Payroll, "Trsaksie", "",
         "Employee 1: the disk is full"},
        {"a middle employee", DatabaseKind::Payroll, "Trsaksie", "WHEN NEW.Klok = 2",
         "Employee 2: the disk is full"},
        {"the EMP_Detail rows", DatabaseKind::ProgramFolder, "EMP_Detail", "WHEN NEW.Code = 'PAYE'",
         "the disk is full"},
        {"the last posted copy", DatabaseKind::Payroll, "Bstaat1", "WHEN NEW.Nommer = 5",
         "Employee 5: the disk is full"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a payroll of its own, since a trigger left from the case before would
        // stop the posting at the wrong place.
        PostingPayroll payroll;
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees())
            payroll.editSheet(employee.number, [](Table &sheet) {
                sheet.field("Hoev1").setFloat(10);
                sheet.field("Tarief1").setMoney(rands("250.00"));
                sheet.field("Bedrag4").setMoney(rands("100.00"));
                sheet.field("Bal2").setMoney(rands("350.00"));
                sheet.field("Verlofink").setFloat(1.25);
            });
        refuseRow(payroll.fixture, test.database, QString::fromLatin1(test.table),
                  QString::fromLatin1(test.when));
        // Taken after the sheets are filled and the trigger is in, so that the final comparison
        // covers the posting alone.
        const QStringList before = everyTableRow(payroll.fixture);

        EXPECT_FALSE(payroll.post());
        // The flag is held by the session, so the comparison of table rows below would not notice
        // it.
        EXPECT_FALSE(payroll.fixture.session->periodPosted);
        ASSERT_FALSE(payroll.fixture.prompt.shown().empty());
        const Shown &last = payroll.fixture.prompt.shown().back();
        EXPECT_EQ(last.kind, ShownKind::Error);
        EXPECT_TRUE(last.text.contains(QString::fromLatin1(test.message)))
            << last.text.toStdString();
        EXPECT_EQ(everyTableRow(payroll.fixture), before);
    }
}

} // namespace
} // namespace velder
