// The pages and menu entries of the pay sheet's bulk tools: "Boodskappe" and
// "Tariewe" under "Opstelling", "Funksies", "Statistiek" and the menu
// "Spesiale formules en funksies".  Employee 1 is paid at 180.00 on line 1
// in work team B; the pages are rendered beside the test program.
#include "payrun/pay_sheet_form_support.h"
#include "payrun/paysheettools/hours_transfer.h"
#include "payrun/paysheettools/pay_sheet_tools.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the bulk tools the way a person does, through the buttons and menu entries of an open pay
// sheet form, and checks the stored rows and the messages shown. The constructor prepares the
// tables before a test opens the form. Each tool asks its question while the click or menu entry
// is still running, so the answer has to be queued beforehand; afterwards the last text shown
// tells which question or result came. Stored values are read through a newly opened table, not
// from the form's fields.
class PaySheetToolPagesTest : public PaySheetFormFixture {
protected:
    PaySheetToolPagesTest()
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        paySheet->locate({"Nommer"}, {1});
        paySheet->edit();
        paySheet->field("Tarief1").setMoney(Money::fromRands(180));
        paySheet->field("Werkspan").setString("B");
        paySheet->field("Betaal").setString("Betaal");
        paySheet->post();
        auto company = payroll.fixture.openTable("FIRMA");
        company->first();
        company->edit();
        company->field("Oortydtarief1").setFloat(1.5);
        company->field("Oortydtarief2").setFloat(2);
        // Team B lies within A to C and number 1 within 1 to 50, so employee 1 is inside both
        // ranges when hours are added by range.
        company->field("BWspan").setString("A");
        company->field("EWspan").setString("C");
        company->field("BKlok").setInteger(1);
        company->field("EKlok").setInteger(50);
        company->post();
        // Line 1 paid by the day: the overtime rates divide it by the hours per day.
        setLineOnePaidPer(payroll.fixture, QStringLiteral("Day"));
        auto periods = payroll.fixture.openTable("PERIODES");
        for (int period : {1, 2}) {
            periods->append();
            periods->field("Periodenr").setInteger(period);
            // Whole months: period 1 runs from 1 to 31 March 2025 and period 2 from 1 to 30 April.
            // The end is found as the day before the next month's first, which spares a table of
            // month lengths.
            periods->field("Begindatum").setDate(QDate(2025, 2 + period, 1));
            periods->field("Einddatum").setDate(QDate(2025, 3 + period, 1).addDays(-1));
            periods->post();
        }
        auto messages = payroll.fixture.openTable("BOODSK");
        messages->append();
        messages->field("Boodskap").setString("Betaaldag is Vrydag");
        messages->post();
    }

    ScriptedPrompt &prompt() { return payroll.fixture.prompt; }

    QString stored(int employee, const char *field)
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        EXPECT_TRUE(paySheet->locate({"Nommer"}, {employee}));
        return paySheet->field(QString::fromLatin1(field)).asString();
    }

    void click(QWidget *page, const char *button)
    {
        page->findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }

    QAction *menuEntry(const QString &caption)
    {
        // Looks through all actions below the form, whichever menu holds them, and takes the first
        // whose caption matches exactly. The form must therefore be open already.
        for (QAction *action : form->findChildren<QAction *>())
            if (action->text() == caption)
                return action;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }

    void render(QWidget *page, const char *name)
    {
        // Fails only when the picture cannot be saved; what it shows is not compared with
        // anything.
        EXPECT_TRUE(page->grab().save(
            QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name))));
    }
};

TEST_F(PaySheetToolPagesTest, EachPageAndMenuEntryRunsItsTool)
{
    openForm();
    QWidget *messages = setupPage("Boodskappe");
    render(messages, "pay_sheet_messages.png");
    prompt().queueAnswer(Answer::Yes);
    click(messages, "MessageForAll");
    // Employee 5 is not the row the form opens on, so this shows the message going beyond the
    // employee on screen.
    EXPECT_EQ(stored(5, "Koevert_boodskap"), "Betaaldag is Vrydag");

    // The factor typed on the page counts: 180.00 x 2 / 9 hours.
    QWidget *tariffs = setupPage("Tariewe");
    render(tariffs, "pay_sheet_tariffs.png");
    // Typed over the company's stored factor of 1.5, which would have given 180.00 x 1.5 / 9 =
    // 30.00 instead of the 40.00 expected below.
    tariffs->findChild<QLineEdit *>("Oortydtarief1")->setText("2");
    prompt().queueAnswer(Answer::Yes);
    click(tariffs, "OvertimeRates");
    EXPECT_EQ(prompt().shown().back().text, OvertimeRatesQuestion);
    EXPECT_EQ(stored(1, "Tarief2"), "40.00");

    auto *functions = form->functionPanel->findChild<QTabWidget *>("Funksies");
    menuEntry(QStringLiteral("Vorige gewerkte ure oordra na betaallegger"))->trigger();
    EXPECT_EQ(functions->currentIndex(), 0);
    // One choice for each of the two periods the constructor added.
    EXPECT_EQ(functions->findChild<QComboBox *>("EPeriode")->count(), 2);
    render(functions, "pay_sheet_hours_carried.png");
    menuEntry(QStringLiteral("Tel ure by bestaande ure"))->trigger();
    QWidget *adding = functions->currentWidget();
    EXPECT_EQ(adding->objectName(), "Tel ure by op die bestaande ure");
    EXPECT_TRUE(adding->isVisible());
    render(functions, "pay_sheet_hours_added.png");
    adding->findChild<QLineEdit *>("AddedHours")->setText("2.5");
    adding->findChild<QListWidget *>("AddedLine")->setCurrentRow(2);
    prompt().queueAnswer(Answer::Yes);
    click(adding, "AddHours");
    EXPECT_EQ(prompt().shown().back().text, "Done: 2.5 hours added to line 3 of employee 1.");
    EXPECT_EQ(stored(1, "Hoev3"), "2.5");
    // Still empty rather than 0: employee 2's row was not written at all.
    EXPECT_EQ(stored(2, "Hoev3"), QString());
    // Hours are taken off as they are added, down to none.
    for (const char *taken : {"-3", "-2,5"}) {
        // Taking off 3 is more than the 2.5 on the line and must leave it alone, because the next
        // round still finds the full 2.5 to take off. That round is typed with a decimal comma,
        // which is accepted like the point.
        adding->findChild<QLineEdit *>("AddedHours")->setText(QString::fromLatin1(taken));
        prompt().queueAnswer(Answer::Yes);
        click(adding, "AddHours");
    }
    EXPECT_EQ(prompt().shown().back().text, "Done: 2.5 hours taken off line 3 of employee 1.");
    EXPECT_EQ(stored(1, "Hoev3"), "0");

    menuEntry(QStringLiteral("Bereken statistieke"))->trigger();
    QWidget *statistics = form->functionPanel->currentWidget();
    EXPECT_EQ(statistics->objectName(), "Statistiek");
    // Employees 1, 2 and 5, the rows of the pay sheet.
    EXPECT_EQ(statistics->findChild<QLabel *>("Aantal Werknemers")->text(), "3");
    render(statistics, "pay_sheet_statistics.png");

    prompt().queueAnswer(Answer::Yes);
    menuEntry(QStringLiteral("Convert Hours dot minutes to decimal hours for account1"))->trigger();
    // Only the question is checked here, as proof that the entry reaches its tool.
    EXPECT_EQ(prompt().shown().back().text, DecimalHoursQuestion);
}

// The tariff form raises line 1's rate; the overtime rates follow once the
// person agrees.  Without the form there is nothing to follow.
TEST_F(PaySheetToolPagesTest, TariffAdjustmentOffersTheOvertimeRatesAfterTheTariffForm)
{
    // Drops the form after the click, so each run starts with a newly opened one.
    const auto adjust = [this] {
        openForm();
        click(setupPage("Tariewe"), "TariffAdjustment");
        form.reset();
    };
    // No tariff form is hooked in yet, so no answer is queued: the tool only reports that it is
    // unavailable and leaves the overtime rate empty.
    adjust();
    EXPECT_EQ(prompt().shown().back().text,
              "Tarief aanpassing: this function is not available yet.");
    EXPECT_EQ(stored(1, "Tarief2"), QString());

    hooks.tariffIncrease = [this](QWidget *) {
        EXPECT_TRUE(session.increaseFromPaySheet);
        data.paySheet.findKey({1});
        data.paySheet.edit();
        data.paySheet.field("Tarief1").setMoney(Money::fromRands(270));
        data.paySheet.post();
    };
    prompt().queueAnswer(Answer::Yes);
    adjust();
    EXPECT_EQ(prompt().shown().back().text, OvertimeRatesQuestion);
    // Worked out from the raised rate with the stored factor: 270.00 x 1.5 / 9 = 45.00. The old
    // rate of 180.00 would have given 30.00, so the overtime rates are calculated after the tariff
    // form has finished.
    EXPECT_EQ(stored(1, "Tarief2"), "45.00");
}

} // namespace
} // namespace velder
