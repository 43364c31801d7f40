// Nobody is paid into an empty account: every bank file lists the paid rows
// it cannot pay and writes nothing until they are corrected.
#include "bank_payroll.h"
#include "payslips/bankfiles/cats/cats_file.h"
#include "payslips/bankfiles/cats/domestic_file.h"
#include "payslips/bankfiles/cats/master_batch.h"
#include "platform/forms/show_errors.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

BankRow transferTo(int number, const char *name, const char *account, const char *branch)
{
    return {number,
            QString::fromLatin1(name),
            QStringLiteral("Bankoorplasing"),
            QStringLiteral("Betaal"),
            QStringLiteral("100.00"),
            QString::fromLatin1(account),
            QString::fromLatin1(branch)};
}

CatsBoxes catsBoxes()
{
    return {QDate(2025, 3, 15),
            QStringLiteral("March transfers"),
            QStringLiteral("Salary / Wage"),
            QStringLiteral("MARCH SALARIES"),
            QStringLiteral("Bank.txt"),
            QStringLiteral("XX"),
            QStringLiteral("SHORTN"),
            QStringLiteral("01")};
}

using Writer = std::function<void(BankPayroll &)>;

struct Layout {
    const char *name;
    Writer write;
    QString (*file)(BankPayroll &);
    int lineCount; // of the file over the three rows it pays once corrected
};

QString inPayroll(BankPayroll &payroll)
{
    return payroll.file(QStringLiteral("Bank.txt"));
}

QString masterBatch(BankPayroll &payroll)
{
    return QDir(payroll.fixture.dataRoot).filePath(MasterBatchFile);
}

const Layout Layouts[] = {
    {"CATS",
     [](BankPayroll &payroll) {
         writeCatsFile(payroll.session, payroll.data, catsBoxes(), CatsDetailKind::Cats, {});
     },
     inPayroll, 6},
    {"NAMPAY",
     [](BankPayroll &payroll) {
         writeCatsFile(payroll.session, payroll.data, catsBoxes(), CatsDetailKind::Nampay, {});
     },
     inPayroll, 6},
    {"domestic",
     [](BankPayroll &payroll) {
         writeDomesticFile(payroll.session, payroll.data, liveBoxes(QStringLiteral("Bank.txt")),
                           {});
     },
     inPayroll, 5},
    {"master batch",
     [](BankPayroll &payroll) {
         runMasterBatchStep(payroll.session, payroll.data, catsBoxes(), MasterBatchStep::Create,
                            {});
     },
     masterBatch, 4},
};

void editRow(BankPayroll &payroll, const QString &table, int number,
             const std::function<void(Table &)> &change)
{
    auto rows = payroll.fixture.openTable(table);
    ASSERT_TRUE(rows->locate({QStringLiteral("Nommer")}, {number}));
    rows->edit();
    change(*rows);
    rows->post();
}

TEST(UnpayableRows, EveryLayoutListsThemAndWritesOnlyOnceTheyAreCorrected)
{
    for (const Layout &layout : Layouts) {
        BankPayroll payroll({transferTo(11, "Adams J", "62-0012-3456", "250655"),
                             transferTo(12, "Nkosi T", "", "250655"),
                             transferTo(13, "Botha L", "1234567", "25O655"),
                             transferTo(14, "Dube S", "7654321", "632005")});
        {
            auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
            ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {14}));
            master->deleteRecord();
        }
        ScriptedPrompt &prompt = payroll.fixture.prompt;
        prompt.queueAnswer(Answer::Yes);
        EXPECT_TRUE(showingErrors(prompt, [&] { layout.write(payroll); })) << layout.name;
        EXPECT_EQ(prompt.texts().last(),
                  QStringLiteral("No file was written: these employees cannot be paid until their "
                                 "details are corrected or they are given another payment "
                                 "method.\n"
                                 "Employee 12 Nkosi T: no account number\n"
                                 "Employee 13 Botha L: the branch code \"25O655\" is not digits\n"
                                 "Employee 14 Dube S: no employee record"))
            << layout.name;
        EXPECT_EQ(prompt.shown().back().kind, ShownKind::Warn) << layout.name;
        EXPECT_FALSE(QFile::exists(layout.file(payroll))) << layout.name;

        editRow(payroll, QStringLiteral("AANSTEL"), 12,
                [](Table &row) { row.field("Bankrekeningnr").setString("4071 2345 67"); });
        editRow(payroll, QStringLiteral("AANSTEL"), 13,
                [](Table &row) { row.field("Taknommer").setString("250655"); });
        editRow(payroll, QStringLiteral("BSTAAT"), 14,
                [](Table &row) { row.field("Betaalmetode").setString("Kontantuitbetaling"); });
        prompt.queueAnswer(Answer::Yes);
        EXPECT_TRUE(showingErrors(prompt, [&] { layout.write(payroll); })) << layout.name;
        const QByteArray bytes = fileBytes(layout.file(payroll));
        EXPECT_EQ(bytes.count("\r\n"), layout.lineCount) << layout.name;
        EXPECT_TRUE(bytes.contains("Botha L")) << layout.name;
        EXPECT_FALSE(bytes.contains("Dube S")) << layout.name;
    }
}

} // namespace
} // namespace velder
