// The prints of one account on "Rekening uitdrukke": the debt details as a
// report or as "RSTAAT.TXT" on a printer port, and the account summary.
#include "payslips/reports/account_prints.h"
#include "payslips/reports/current_period_reports_gui.h"

#include "data/data_module.h"
#include "payslips/summary_payroll.h"
#include "platform/forms/show_errors.h"
#include "support/recording_printer_ports.h"
#include "support/test_source_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The account number under which addHolder files its rows. The tests choose the account by the
// name "Loan", so this has to be the number that name stands for in the account setup.
constexpr int Loan = 13;

// An EXPECT is used because ASSERT macros cannot leave a function that returns a value. If the
// file does not open, the failure names it and the comparison goes on with empty bytes.
QByteArray handWrittenFile(const char *name)
{
    QFile file(testSourceFile(QStringLiteral("payslips/reports/account_text/") +
                              QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Fixture for both prints of one account. It sets up three employees, two of them with a balance
// and transactions on the loan account, and runs each print through showingErrors, so that a
// refusal ends up in the scripted prompt. Reports are collected in `shown`, text goes to the
// recording ports, and counters note when the debt dialog and the options come and go. Which way
// the details are printed depends on the company's "Koevert" setting, which a test changes before
// it prints.
class AccountPrintsTest : public testing::Test {
protected:
    AccountPrintsTest()
    {
        // The default locale holds for the whole process. Fixing it makes the dates and amounts in
        // the expected texts independent of the machine, and the destructor puts the system's
        // locale back for later tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::SouthAfrica));
        payroll.setCompany("BWspan", QStringLiteral("A"));
        payroll.setCompany("EWspan", QStringLiteral("z"));
        payroll.add({1, "Kontant", "1000.00", {{4, "25.00"}}});
        payroll.add({2, "Kontant", "500.00"});
        payroll.add({5, "Kontant", "300.00", {{4, "8.00"}}, "Nie"});
        for (const auto &[number, name] :
             {std::pair(1, "Adams J"), std::pair(2, "Botha P"), std::pair(5, "Cloete M")})
            payroll.setRowText(number, "Naam", QString::fromLatin1(name));
        auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
        master->edit();
        master->field("Verw14").setString(QStringLiteral("MED-001"));
        master->post();
        // The later transaction is entered first, so the report can show the loan of 5 March on
        // top only by ordering on the date. The balance agrees with the entries: 200.00 less 50.00
        // is 150.00.
        addHolder(1, "150.00",
                  {{QDate(2027, 3, 20), "PAY", "Repayment", "0", "50.00"},
                   {QDate(2027, 3, 5), "INV1", "Loan for a bicycle and a helmet", "200.00", "0"}});
        addHolder(2, "10.00", {{QDate(2027, 3, 10), "INV2", "Overall", "10.00", "0"}});
        // Opened after the rows above are written through tables of their own.
        for (Table *table : {&data().company, &data().paySheet, &data().accounts})
            table->open();
        // This makes employee 1 the current one, which is whom a print gets when "Print all ?" is
        // answered with No.
        data().paySheet.first();
    }
    ~AccountPrintsTest() override { QLocale::setDefault(QLocale::system()); }

    struct Entry {
        QDate date;
        const char *reference, *details, *debit, *credit;
    };

    // Writes one balance row and one transaction for each entry, in the order given. The balance
    // is stored as passed and not worked out from the entries, so the caller has to keep the two
    // in step.
    void addHolder(int employee, const char *balance, const QList<Entry> &entries)
    {
        auto balances = payroll.fixture.openTable(QStringLiteral("SKULD1"));
        balances->append();
        balances->field("Klok").setInteger(employee);
        balances->field("Rekening").setInteger(Loan);
        balances->field("Balans").setMoney(rands(balance));
        balances->post();
        auto transactions = payroll.fixture.openTable(QStringLiteral("SKULD2"));
        for (const Entry &entry : entries) {
            transactions->append();
            transactions->field("Klok").setInteger(employee);
            transactions->field("Rekening").setInteger(Loan);
            transactions->field("Datum").setDate(entry.date);
            transactions->field("Verw").setString(QString::fromLatin1(entry.reference));
            transactions->field("Besonderhede").setString(QString::fromLatin1(entry.details));
            transactions->field("Debiet").setMoney(rands(entry.debit));
            transactions->field("Krediet").setMoney(rands(entry.credit));
            transactions->post();
        }
    }

    // "Druk Rekening Detail" as the pay sheet runs it; the reports it shows are kept.
    bool printDetails(const QString &account)
    {
        // False means the run ended in a refusal, with its message in the prompt.
        return showingErrors(prompt(), [&] {
            runAccountDetails(session(), data(), ports, account, debtDialog, nullptr,
                              [this](const Report &report) { shown.append(report); });
        });
    }

    // `accepted` stands for the user's answer to the options. The callback counts its calls, so a
    // test can tell options that were turned down from options that were never reached.
    bool printSummary(const QString &account, bool accepted = true)
    {
        return showingErrors(prompt(), [&] {
            runAccountSummary(
                session(), data(), account,
                [&] {
                    ++optionsShown;
                    return accepted;
                },
                nullptr, [this](const Report &report) { shown.append(report); });
        });
    }

    // A missing file also gives empty bytes here, so a test that wants to know whether the file
    // was written has to ask for its existence.
    QByteArray accountText() const
    {
        QFile file(QDir(payroll.fixture.payrollFolder).filePath(QStringLiteral("RSTAAT.TXT")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    DataModule &data() { return *payroll.fixture.data; }
    Session &session() { return *payroll.fixture.session; }
    ScriptedPrompt &prompt() { return payroll.fixture.prompt; }

    SummaryPayroll payroll;
    RecordingPrinterPorts ports;
    int debtDialogShown = 0, debtDialogHidden = 0, optionsShown = 0;
    // Showing and hiding are counted apart, so a test can check that each show is matched by a
    // hide, also when the print is refused.
    DebtDialogBeside debtDialog{[this] { ++debtDialogShown; }, [this] { ++debtDialogHidden; }};
    QList<Report> shown;
};

TEST_F(AccountPrintsTest, NoAccountChosenIsSaidForBothPrints)
{
    EXPECT_FALSE(printDetails({}));
    EXPECT_FALSE(printSummary({}));
    // The same message comes once from each print, and before the debt dialog or the options
    // appear.
    EXPECT_EQ(prompt().texts(), QStringList(2, QStringLiteral("First select an account")));
    EXPECT_EQ(debtDialogShown, 0);
    EXPECT_EQ(optionsShown, 0);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(AccountPrintsTest, TextOfAllEmployeesGoesToTheChosenPort)
{
    // This setting turns the details into a text file for a port. The test that leaves it alone
    // gets a report instead.
    payroll.setCompany("Koevert", QStringLiteral("A5 Teksstaat"));
    session().english = true;
    // No to LPT1, Yes to LPT2, then Yes to all employees: the port is settled before the question
    // of whom to print.
    for (Answer answer : {Answer::No, Answer::Yes, Answer::Yes})
        prompt().queueAnswer(answer);
    ASSERT_TRUE(printDetails(QStringLiteral("Loan")));
    EXPECT_EQ(prompt().texts(),
              (QStringList{QStringLiteral("Print to LPT1 ?"), QStringLiteral("Print to LPT2 ?"),
                           QStringLiteral("Print all ?")}));
    EXPECT_EQ(accountText().toStdString(), handWrittenFile("rstaat_all_english.txt").toStdString());
    ASSERT_EQ(ports.jobs().size(), 1u);
    EXPECT_EQ(ports.jobs()[0].port, QStringLiteral("LPT2"));
    // What reached the port must be the file in the payroll folder, byte for byte.
    EXPECT_EQ(ports.bytes(QStringLiteral("LPT2")), accountText());
    EXPECT_EQ(debtDialogShown, 1);
    EXPECT_EQ(debtDialogHidden, 1);
}

TEST_F(AccountPrintsTest, AfrikaansTextOfTheCurrentEmployee)
{
    payroll.setCompany("Koevert", QStringLiteral("URB Formaat"));
    // Yes to LPT1 skips the question for LPT2, so the second answer already belongs to "Druk almal
    // ?" and limits the print to the current employee.
    for (Answer answer : {Answer::Yes, Answer::No})
        prompt().queueAnswer(answer);
    ASSERT_TRUE(printDetails(QStringLiteral("Loan")));
    EXPECT_EQ(prompt().texts().last(), QStringLiteral("Druk almal ?"));
    const QStringList lines = QString::fromLatin1(accountText()).split(QStringLiteral("\r\n"));
    // Index 5 is the first line after the five head lines: the employee's own heading, followed by
    // the captions of his columns.
    EXPECT_EQ(lines.mid(5, 2),
              (QStringList{QStringLiteral("1 Adams JBalans :       150.00"),
                           QStringLiteral("Datum     Verwysing      Besonderhede                 "
                                          "Debiet   Krediet")}));
    // Splitting after the last line end gives one empty string more. Of the 12 parts, 5 are head
    // and 1 is that end, which leaves 6 for the employee.
    EXPECT_EQ(lines.size(), 12); // five head lines, one employee, the empty end
}

TEST_F(AccountPrintsTest, NoToBothPortsSaysSoAndSendsNothing)
{
    payroll.setCompany("Koevert", QStringLiteral("A5 Teksstaat"));
    for (Answer answer : {Answer::No, Answer::No})
        prompt().queueAnswer(answer);
    EXPECT_FALSE(printDetails(QStringLiteral("Loan")));
    EXPECT_EQ(prompt().texts().last(),
              QStringLiteral("Daar word slegs voorsiening gemaak vir LPT1 en LPT2"));
    EXPECT_TRUE(ports.jobs().empty());
    // The file is written only after a port is chosen, so the refusal leaves no text behind.
    EXPECT_FALSE(QFileInfo::exists(
        QDir(payroll.fixture.payrollFolder).filePath(QStringLiteral("RSTAAT.TXT"))));
    // The refusal leaves the print halfway, and the dialog must be hidden all the same.
    EXPECT_EQ(debtDialogHidden, 1);
}

TEST_F(AccountPrintsTest, DetailsReportGroupsEachHolderWithHisSums)
{
    // No port is asked for a report, so each print uses one answer: the first takes all employees,
    // the second the current one.
    for (Answer answer : {Answer::Yes, Answer::No})
        prompt().queueAnswer(answer);
    ASSERT_TRUE(printDetails(QStringLiteral("Loan")));
    ASSERT_TRUE(printDetails(QStringLiteral("Loan")));
    ASSERT_EQ(shown.size(), 2);
    const Report &all = shown[0];
    EXPECT_EQ(all.definition.title, QStringLiteral("Account Details - Loan"));
    // One group for each employee with a balance on the account; employee 5 has none and gets no
    // heading.
    EXPECT_EQ(all.groupCaptions.keys().size(), 2);
    EXPECT_EQ(all.rows[0], (QStringList{QStringLiteral("1"), QStringLiteral("Adams J"),
                                        QStringLiteral("Balans : 150.00")}));
    EXPECT_EQ(all.rows[1][2], QStringLiteral("Loan for a bicycle and a helmet"));
    // The sums hang on the last row of a group. Rows 0 to 2 are the heading and two transactions
    // of employee 1, rows 3 and 4 the heading and single transaction of employee 2, hence the keys
    // 2 and 4.
    EXPECT_EQ(all.groupTotals.value(2),
              (QStringList{{}, {}, {}, QStringLiteral("200.00"), QStringLiteral("50.00")}));
    EXPECT_EQ(all.groupTotals.value(4),
              (QStringList{{}, {}, {}, QStringLiteral("10.00"), QStringLiteral("0.00")}));
    const Report &one = shown[1];
    EXPECT_EQ(one.rows.size(), 3); // the current employee's heading and two transactions
    EXPECT_EQ(debtDialogShown, 2);
    EXPECT_EQ(debtDialogHidden, 2);
}

TEST_F(AccountPrintsTest, SummaryTakesTheLineAmountAndTheDeductionReference)
{
    EXPECT_TRUE(accountSummaryRows(data(), 21).isEmpty());
    payroll.setRowMoney(2, "Tarief3", "15.00");
    ASSERT_TRUE(data().paySheet.locate({QStringLiteral("Nommer")}, {2}));
    data().paySheet.edit();
    data().paySheet.field("Hoev3").setFloat(2);
    data().paySheet.post();
    const QList<AccountSummaryRow> sunday = accountSummaryRows(data(), 3);
    // Called directly, the function takes every row of the pay sheet, the unpaid employee 5 too.
    // The choice of paid rows is made by the print further down.
    ASSERT_EQ(sunday.size(), 3);
    // The amount is worked out from the line: a quantity of 2 at a rate of 15.00 gives 30.00.
    EXPECT_EQ(sunday[1].amount, rands("30.00"));
    // Account 3 is an earning, and only deductions carry a reference.
    for (const AccountSummaryRow &row : sunday)
        EXPECT_TRUE(row.reference.isEmpty());

    ASSERT_TRUE(printSummary(QStringLiteral("Medical aid")));
    ASSERT_EQ(shown.size(), 1);
    // The paid rows in the ranges: employee 5 is not paid.
    EXPECT_EQ(shown[0].rows,
              (QList<QStringList>{
                  {QStringLiteral("1"), QStringLiteral("Adams J"), QStringLiteral("MED-001"),
                   QStringLiteral("25.00")},
                  {QStringLiteral("2"), QStringLiteral("Botha P"), {}, QStringLiteral("0.00")}}));
    EXPECT_EQ(*shown[0].totals, (QStringList{{}, {}, {}, QStringLiteral("25.00")}));
    // The print narrows the pay sheet to the paid rows and must lift that again, or the rest of
    // the program would go on with two of the three rows.
    EXPECT_EQ(data().paySheet.recordCount(), 3);

    // Turning down the options is no error, so the result is still true.
    EXPECT_TRUE(printSummary(QStringLiteral("Medical aid"), false));
    EXPECT_EQ(shown.size(), 1); // the options were not accepted: nothing printed
}

} // namespace
} // namespace velder
