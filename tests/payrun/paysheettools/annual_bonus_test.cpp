// The annual bonus: the quantity of the payment history carried onto a pay
// sheet line at a typed rate, which pay sheets qualify, the inputs refused
// before any change, the form's initial choices and the pay sheet's entry.
#include "payrun/pay_sheet_form_support.h"
#include "payrun/paysheet/pay_sheet_keys.h"
#include "payrun/paysheettools/annual_bonus.h"
#include "payrun/paysheettools/annual_bonus_form.h"
#include "support/period_rows.h"
#include "support/table_rows.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Calculates the annual bonus on a payroll with known history and checks the quantity, rate and
// amount it leaves on the pay sheets. addBonusPayroll() fills the tables, choice() builds a
// request from the texts the lists offer, and line9() reads the result for the three employees.
// The same calculation is reached directly, through the form's button and through the pay sheet's
// menu action. Refused requests are checked by their message and by pay sheets that stay
// unchanged.
struct PostedQuantity {
    int employee;
    int account;
    int period;
    double quantity;
};

// Employee 1 has 100 + 120 of account 1 in periods 1 to 12; the other rows
// lie outside that: another account, period 13, or another employee.
const PostedQuantity History[] = {{1, 1, 1, 100}, {1, 1, 12, 120}, {1, 1, 13, 30},
                                  {1, 2, 5, 50},  {2, 1, 3, 70},   {5, 1, 2, 40}};

// Periods 1 to 13 of 2025, the work groups, the history and the three pay
// sheets: 1 and 2 paid in group "B", 5 not paid.
void addBonusPayroll(PayrollFixture &fixture)
{
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    for (int period = 1; period <= 13; ++period) {
        // Periods count in months from January 2025, so period 12 ends on 31 December 2025 and
        // period 13 is January 2026, outside the range that choice() asks for.
        const QDate first(2025, 1, 1);
        appendPeriod(*periods, period, first.addMonths(period - 1),
                     first.addMonths(period).addDays(-1));
    }
    auto groups = fixture.openTable(QStringLiteral("WSPAN"));
    // Added out of order on purpose, so that the list test can tell sorted items from items in
    // stored order.
    for (const char *group : {"Z", "A", "B"}) {
        groups->append();
        groups->field("Werkspan").setString(QString::fromLatin1(group));
        groups->post();
    }
    auto history = fixture.openTable(QStringLiteral("Trsaksie"));
    for (const PostedQuantity &row : History) {
        history->append();
        history->field("Klok").setInteger(row.employee);
        history->field("Rekening").setInteger(row.account);
        history->field("Periode").setInteger(row.period);
        history->field("Hoev").setFloat(row.quantity);
        history->post();
    }
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    for (const auto &[employee, paid] :
         {std::pair{1, "Betaal"}, std::pair{2, "Betaal"}, std::pair{5, "Betaal nie"}}) {
        // The rows are edited, not appended: employees 1, 2 and 5 must already be on the pay sheet
        // when this runs.
        paySheet->locate({QStringLiteral("Nommer")}, {employee});
        paySheet->edit();
        paySheet->field("Werkspan").setString(QStringLiteral("B"));
        paySheet->field("Betaal").setString(QString::fromLatin1(paid));
        paySheet->post();
    }
}

class AnnualBonus : public testing::Test {
protected:
    AnnualBonus()
    {
        addBonusPayroll(fixture);
        data.paySheet.open();
    }

    // Account 1 over periods 1 to 12 onto line 9 at 150, every pay sheet,
    // work groups "A" to "Z", the items as the lists show them.
    BonusChoice choice()
    {
        const BonusLists lists = bonusLists(data);
        return {lists.accounts[0],   lists.accounts[8],  QStringLiteral("150"),
                lists.employees[0],  lists.employees[2], QStringLiteral("A"),
                QStringLiteral("Z"), lists.periods[0],   lists.periods[11]};
    }

    // Each employee's "Hoev9|Tarief9|Bedr9".
    QStringList line9()
    {
        QStringList lines;
        // findKey moves data.paySheet itself and leaves it on employee 5, so a test that cares
        // about the current row has to set it again.
        for (const int employee : {1, 2, 5}) {
            EXPECT_TRUE(data.paySheet.findKey({employee}));
            lines.append(QStringList{data.paySheet.field("Hoev9").asString(),
                                     data.paySheet.field("Tarief9").asString(),
                                     data.paySheet.field("Bedr9").asMoney().toString()}
                             .join(u'|'));
        }
        return lines;
    }

    // Takes all columns of all rows in a fixed order, so two results can be compared to show that
    // nothing on any pay sheet changed.
    QStringList paySheets()
    {
        Query rows(*fixture.databases);
        rows.setDatabaseFolder(fixture.payrollFolder);
        rows.setSql(QStringLiteral("SELECT * FROM {db}.BSTAAT ORDER BY Nommer"));
        rows.open();
        return joinedRows(rows);
    }

    // Must come before the two references, which are bound to parts of it.
    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    DataModule &data = *fixture.data;
};

TEST_F(AnnualBonus, SetsTheLineFromTheHistoryOfThePeriodsAgainOnASecondRun)
{
    // Employee 1 has 100 + 120 = 220, times 150 is 33000; employee 2 has 70, giving 10500.
    // Employee 5 has 40 in the history but is not paid, so his line stays empty.
    const QStringList expected{"220|150.00|33000.00", "70|150.00|10500.00", "||0.00"};
    // The second run must give the same figures: the quantity is set, not added to, or employee 1
    // would reach 440.
    for (int run = 0; run < 2; ++run) {
        // Placed again on each run because line9() moved the sheet at the end of the previous one.
        ASSERT_TRUE(data.paySheet.findKey({2}));
        EXPECT_TRUE(calculateBonus(data, choice()));
        EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 2) << "the sheet stays on its row";
        EXPECT_EQ(line9(), expected) << "run " << run + 1;
    }
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(AnnualBonus, ListsItemsInNumberAndCharacterCodeOrder)
{
    const BonusLists lists = bonusLists(data);
    EXPECT_EQ(lists.accounts.size(), 10);
    EXPECT_EQ(lists.accounts[8], "9 - Earning 9");
    EXPECT_EQ(lists.employees, (QStringList{"1 - Adams J", "2 - Botha P", "5 - Cloete M"}));
    EXPECT_EQ(lists.workGroups, (QStringList{"A", "B", "Z"}));
    ASSERT_EQ(lists.periods.size(), 13);
    EXPECT_TRUE(lists.periods[11].startsWith(QStringLiteral("12 - ")))
        << lists.periods[11].toStdString();
    EXPECT_TRUE(lists.periods[11].contains(QStringLiteral(" tot ")))
        << lists.periods[11].toStdString();
    EXPECT_EQ(numberBeforeDash(lists.periods[11]), 12);
    // A text with no number in front yields no value rather than zero.
    EXPECT_EQ(numberBeforeDash(QStringLiteral("B")), std::nullopt);
}

struct QualifyCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char *name;
    const char *workGroup;
    const char *paid;
    const char *rate;
    const char *line; // employee 1's "Hoev9|Tarief9"
};

// Both ends of "A" to "Z" count as inside, and comparison goes by character code: "a" is 97, above
// "Z" at 90, and an empty group sorts below "A". "Betaal" must match to the letter. A blank rate
// is no error: the quantity is still set.
const QualifyCase QualifyCases[] = {
    {"InsideTheWorkGroups", "B", "Betaal", "150", "220|150.00"},
    {"OnTheLastWorkGroup", "Z", "Betaal", "150", "220|150.00"},
    {"EmptyWorkGroupBelowA", "", "Betaal", "150", "|"},
    {"SmallLettersAboveZ", "a", "Betaal", "150", "|"},
    {"NotPaid", "B", "Betaal nie", "150", "|"},
    {"PaidEmpty", "B", "", "150", "|"},
    {"PaidInOtherLetters", "B", "betaal", "150", "|"},
    {"EmptyRateLeavesTheRateEmpty", "B", "Betaal", " ", "220|"},
    {"RateWithADecimalComma", "B", "Betaal", "150,5", "220|150.50"},
};

// Reuses the set-up and helpers of AnnualBonus for a parameterized test.
class QualifyingPaySheets : public AnnualBonus, public testing::WithParamInterface<QualifyCase> {};

TEST_P(QualifyingPaySheets, GetTheLine)
{
    const QualifyCase &c = GetParam();
    ASSERT_TRUE(data.paySheet.findKey({1}));
    data.paySheet.edit();
    data.paySheet.field("Werkspan").setString(QString::fromLatin1(c.workGroup));
    data.paySheet.field("Betaal").setString(QString::fromLatin1(c.paid));
    data.paySheet.post();
    BonusChoice chosen = choice();
    chosen.rate = QString::fromLatin1(c.rate);
    // True even where the pay sheet does not qualify, so the result does not tell whether employee
    // 1's line was set.
    EXPECT_TRUE(calculateBonus(data, chosen));
    // Keeps the first two parts only: "220|150.00|33000.00" becomes "220|150.00".
    EXPECT_EQ(line9()[0].section(u'|', 0, 1), c.line);
}

INSTANTIATE_TEST_SUITE_P(AnnualBonus, QualifyingPaySheets, testing::ValuesIn(QualifyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnnualBonus, ARateThatIsNoAmountChangesNothing)
{
    const QStringList before = paySheets();
    BonusChoice chosen = choice();
    chosen.rate = QStringLiteral("abc");
    EXPECT_FALSE(calculateBonus(data, chosen));
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"'abc' is not a valid rate"});
    EXPECT_EQ(paySheets(), before);
}

TEST_F(AnnualBonus, TheFormStartsOnTheFirstPeriodOnly)
{
    AnnualBonusForm form(data);
    form.show();
    const std::pair<QComboBox *, const char *> initial[] = {{form.vanList, "1 - Normal time"},
                                                            {form.naList, "1 - Normal time"},
                                                            {form.bWerknemer, "1 - Adams J"},
                                                            {form.eWerknemer, "5 - Cloete M"},
                                                            {form.bWerkspan, "A"},
                                                            {form.eWerkspan, "Z"}};
    for (const auto &[list, item] : initial)
        EXPECT_EQ(list->currentText(), item) << list->objectName().toStdString();
    EXPECT_EQ(form.bPerList->currentIndex(), 0);
    EXPECT_EQ(form.ePerList->currentIndex(), 0);
    EXPECT_TRUE(form.tariefEdit->text().isEmpty());
    // Only the target line and the rate are filled in; both period lists stay on period 1, which
    // decides the figures below.
    form.naList->setCurrentIndex(8);
    form.tariefEdit->setText(QStringLiteral("150"));
    EXPECT_TRUE(form.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("annual_bonus.png"))));
    form.calculateButton->click();
    // Period 1 alone gives employee 1 his 100, so 15000.00. The 70 of employee 2 lies in period 3:
    // he still qualifies, so his line gets the rate with a quantity of 0. Employee 5 is not paid
    // and stays empty.
    EXPECT_EQ(line9(), (QStringList{"100|150.00|15000.00", "0|150.00|0.00", "||0.00"}));
    // Calculating leaves the form open for another run; only the done button closes it.
    EXPECT_TRUE(form.isVisible());
    form.doneButton->click();
    EXPECT_FALSE(form.isVisible());
}

TEST(AnnualBonusLists, EmptyListsSayWhatIsMissingAndChangeNothing)
{
    for (const bool withPaySheets : {false, true}) {
        SCOPED_TRACE(withPaySheets ? "no periods" : "no pay sheets");
        // A new fixture for each pass, so the prompt holds that pass's message alone. The first
        // pass has a period but no pay sheets, the second pay sheets but no period.
        PayrollFixture fixture;
        if (withPaySheets)
            fixture.addStandardPaySheetRows();
        else
            appendPeriod(*fixture.openTable(QStringLiteral("PERIODES")), 1, QDate(2025, 1, 1),
                         QDate(2025, 1, 31));
        fixture.data->paySheet.open();
        AnnualBonusForm form(*fixture.data);
        form.tariefEdit->setText(QStringLiteral("150"));
        form.calculateButton->click();
        EXPECT_EQ(fixture.prompt.texts(), QStringList{"Geen betaalstate of periodes nie"});
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next())
            EXPECT_TRUE(paySheet->field("Tarief1").isNull());
    }
}

class AnnualBonusEntry : public PaySheetFormFixture {};

TEST_F(AnnualBonusEntry, PostsWhatWasTypedAndShowsTheBonusAfterwards)
{
    addBonusPayroll(payroll.fixture);
    // Stands in for the bonus form and calculates at once, with the same choice as the direct
    // tests. It runs when the menu action is triggered, so the lists are read at that moment.
    hooks.annualBonus = [this](QWidget *) {
        const BonusLists lists = bonusLists(data);
        calculateBonus(data, {lists.accounts[0], lists.accounts[8], QStringLiteral("150"),
                              lists.employees[0], lists.employees[2], QStringLiteral("A"),
                              QStringLiteral("Z"), lists.periods[0], lists.periods[11]});
    };
    PaySheetForm &shown = openForm();
    QLineEdit *quantity = shown.entryField({LineColumn::Quantity, 2});
    // The typed 3 is still in a focused box when the action runs, so it reaches the table only if
    // the form posts the entry by itself.
    quantity->setFocus();
    quantity->setText(QStringLiteral("3"));
    for (QAction *action : shown.findChildren<QAction *>())
        if (action->text() == QStringLiteral("Jaarlikse bonus"))
            action->trigger();
    ASSERT_TRUE(data.paySheet.findKey({1}));
    EXPECT_EQ(data.paySheet.field("Hoev2").asString(), "3");
    EXPECT_EQ(data.paySheet.field("Hoev9").asString(), "220");
    // The record and the box on screen are checked separately: the form must also show the new
    // quantity after the calculation.
    EXPECT_EQ(shown.entryField({LineColumn::Quantity, 9})->text(), "220");
    EXPECT_TRUE(payroll.fixture.prompt.texts().isEmpty());
}

} // namespace
} // namespace velder
