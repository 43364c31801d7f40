// Moving about the pay sheet: the navigation menu and search fields, and
// the read-only look back at the posted pay sheets of earlier periods.
// The payroll stands in period 5 with posted copies of periods 1 to 4; each
// posted row's first quantity is its period, and employee 2 has no row in
// period 3.
#include "data/data_module.h"
#include "payrun/pay_sheet_form_support.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payrun/paysheetperiods/pay_periods_page_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "setup/reference/sars_codes.h"
#include "support/period_rows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the pay sheet form the way a clerk does, through its menu captions, buttons, search
// fields and period pages, and checks the result both on the widgets and in the tables. A test
// that needs periods calls postPeriodsBefore first and openForm after it, so that the form opens
// on a payroll that already stands in its period. From there the previous and next period steps
// switch the form between the live sheet in BSTAAT and the posted rows in Bstaat1, with
// session.viewingPastPeriod telling which one is shown. What should have been saved is read back
// through tables opened for the purpose, not through the form's own fields.
constexpr int CurrentPeriod = 5;

// The helpers look widgets up afresh on the current form at each call, so openForm has to come
// before any of them except postPeriodsBefore and storedRows, which work on the tables alone.
class PastPeriodsFormTest : public PaySheetFormFixture {
protected:
    // Periods 1..`current`, the earlier ones posted for the three employees.
    void postPeriodsBefore(int current)
    {
        auto company = payroll.fixture.openTable("FIRMA");
        company->edit();
        company->field("Periode").setInteger(current);
        company->post();
        auto periods = payroll.fixture.openTable("PERIODES");
        auto posted = payroll.fixture.openTable("Bstaat1");
        for (int period = 1; period <= current; ++period) {
            // Each period is one calendar month, counted from November 2024: period 3 starts on
            // 2024-11-01 plus two months, 2025-01-01, and ends a day before the next month's
            // start, 2025-01-31. Period 5 is March 2025. The dates expected in the tests below
            // follow from this.
            const QDate start = QDate(2024, 11, 1).addMonths(period - 1);
            appendPeriod(*periods, period, start, start.addMonths(1).addDays(-1),
                         period < current ? "JA" : "NEE");
            for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
                // The current period gets a PERIODES row but no posted rows, so with `current` 1
                // nothing at all is posted. The gap for employee 2 in period 3 is what the test of
                // a missing row stands on.
                if (period >= current || (period == 3 && employee.number == 2))
                    continue;
                posted->append();
                posted->field("Periode").setInteger(period);
                posted->field("Nommer").setInteger(employee.number);
                posted->field("Naam").setString(employee.name);
                // The period number doubles as the quantity, so the quantity editor shows which
                // period's row was really loaded, independently of the period label.
                posted->field("Hoev1").setInteger(period);
                posted->post();
            }
        }
    }

    // Triggers the first action with exactly this caption. FAIL leaves only this helper, so the
    // calling test is marked as failed but still runs on.
    void trigger(const QString &caption)
    {
        for (QAction *action : form->findChildren<QAction *>())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        FAIL() << "no " << caption.toStdString();
    }

    // Gives the action itself, for tests that look at its enabled state without triggering it. The
    // result is null when no caption matches, so callers pass captions the form is known to have.
    QAction *action(const QString &caption)
    {
        for (QAction *each : form->findChildren<QAction *>())
            if (each->text() == caption)
                return each;
        return nullptr;
    }

    // The first earning line's quantity editor, which shows the field Hoev1 of the row on screen.
    QLineEdit *quantity() { return form->entryField({LineColumn::Quantity, 1}); }
    QString shownPeriod() { return form->findChild<QLabel *>("Periodenr")->text(); }
    // The number and dates the period strip shows.
    QStringList periodStrip()
    {
        // The labels come in pairs, one for the current period and one for a viewed one, and the
        // hidden ones are left out. A list of three texts therefore also proves that just one
        // label of each pair is showing. isHidden looks at the label's own state, not at whether
        // its window is on screen.
        QStringList texts;
        for (const char *name : {"Periode", "ViewedPeriodenr", "BPerDatum", "ViewedBegindatum",
                                 "EPerDatum", "ViewedEinddatum"})
            if (const auto *field = form->findChild<QLabel *>(name); !field->isHidden())
                texts.append(field->text());
        return texts;
    }

    // Every row of both pay sheets, as text.
    QStringList storedRows()
    {
        // A snapshot to compare before and after. It holds the number, period and first quantity
        // of each row, so a change to another field would not show in it.
        QStringList rows;
        for (const char *name : {"BSTAAT", "Bstaat1"}) {
            auto table = payroll.fixture.openTable(QString::fromLatin1(name));
            for (table->first(); !table->eof(); table->next())
                rows.append(QStringLiteral("%1 %2 %3 %4")
                                .arg(name, table->field("Nommer").asString(),
                                     table->field("Periode").asString(),
                                     table->field("Hoev1").asString()));
        }
        return rows;
    }
};

// The cases build on each other, each starting where the one before stopped: page up on employee 1
// stays on 1, page down goes to 2, the last is 5, page down there stays on 5, and the first is 1
// again.
TEST_F(PastPeriodsFormTest, NavigationMovesWithinThePaySheetAndStopsAtItsEnds)
{
    PaySheetForm &shown = openForm();
    const struct {
        const char *item;
        const char *shows;
    } cases[] = {
        {"Vorige werknemer = Page up", "1"}, {"Volgende werknemer = Page Down", "2"},
        {"Laaste werknemer", "5"},           {"Volgende werknemer = Page Down", "5"},
        {"Eerste werknemer", "1"},
    };
    for (const auto &each : cases) {
        trigger(QString::fromLatin1(each.item));
        EXPECT_EQ(shown.nommer->text(), each.shows) << each.item;
    }
    // Page keys in the search fields and the totals move too.
    QTest::keyClick(shown.searchName, Qt::Key_PageDown);
    EXPECT_EQ(shown.nommer->text(), "2");
    QTest::keyClick(shown.findChild<QLabel *>("Netto"), Qt::Key_PageUp);
    EXPECT_EQ(shown.nommer->text(), "1");
}

// A number that is not found, or is no number, leaves the sheet on employee 2, while a name that
// is not found takes it to the first employee. The cases "9" and "zzz" show the difference.
TEST_F(PastPeriodsFormTest, SearchFieldsMoveThePaySheetWhileTyping)
{
    PaySheetForm &shown = openForm();
    const struct {
        QLineEdit *PaySheetForm::*field;
        const char *typed;
        const char *shows; // standing on employee 2 before
    } cases[] = {
        {&PaySheetForm::searchNumber, "5", "5"}, {&PaySheetForm::searchNumber, "x5", "2"},
        {&PaySheetForm::searchNumber, "9", "2"}, {&PaySheetForm::searchName, "loet", "5"},
        {&PaySheetForm::searchName, "zzz", "1"},
    };
    for (const auto &each : cases) {
        shown.moveEmployee([this] { data.paySheet.findKey({2}); });
        QLineEdit *field = shown.*each.field;
        field->clear();
        // Clearing the field changes its text, which can set off a search of its own, so the sheet
        // is put back on employee 2 before the typing starts.
        shown.moveEmployee([this] { data.paySheet.findKey({2}); });
        QTest::keyClicks(field, QString::fromLatin1(each.typed));
        EXPECT_EQ(shown.nommer->text(), each.shows) << each.typed;
    }
}

// Goes from period 5 back to 3 and forward again, once by button and once by menu entry in each
// direction, so both ways of moving are covered. The checks made in period 3 are repeated with the
// opposite outcome after the return to period 5.
TEST_F(PastPeriodsFormTest, PostedPeriodsShowReadOnlyAndTheWayBackRestoresThePaySheet)
{
    postPeriodsBefore(CurrentPeriod);
    PaySheetForm &shown = openForm();
    // Taken after the form has opened, so that anything opening it writes does not count as a
    // change made by the look back.
    const QStringList before = storedRows();
    const auto difference = [&] { return shown.findChild<QLabel *>("Difference"); };
    EXPECT_TRUE(difference()->isHidden());
    shown.previousPeriod->click();
    trigger("VorigePeriode");
    EXPECT_TRUE(session.viewingPastPeriod);
    EXPECT_EQ(shownPeriod(), "3");
    EXPECT_EQ(periodStrip(), (QStringList{"3", "2025-01-01", "2025-01-31"}));
    EXPECT_EQ(shown.nommer->text(), "1");
    EXPECT_EQ(quantity()->text(), "3");
    EXPECT_TRUE(quantity()->isReadOnly());
    // Neither typing nor a change slipped into the editor reaches a table.
    QTest::keyClicks(quantity(), "7");
    // Read-only stops the keyboard but not setText, so this puts a 9 in the editor after all. The
    // two moves that follow would save it if the form still stored on leaving a row.
    quantity()->setText("9");
    trigger("Volgende werknemer = Page Down");
    trigger("Eerste werknemer");
    EXPECT_EQ(storedRows(), before);
    EXPECT_FALSE(action("VERWERK/PROCESS")->isEnabled());
    EXPECT_FALSE(action("EXIT")->isEnabled());
    // Rebuilding the history works the other way round from processing: it is offered during the
    // look back and closed on the live sheet. The same holds for the old payslips button below.
    EXPECT_TRUE(action("Rebuild History from Paysheets")->isEnabled());
    EXPECT_FALSE(shown.closeButton->isEnabled());
    EXPECT_FALSE(shown.displayTaxCodes->isEnabled());
    EXPECT_FALSE(shown.processButton->isEnabled());
    EXPECT_TRUE(difference()->isHidden());
    EXPECT_TRUE(shown.findChild<QPushButton *>("oldPayslipsButton")->isEnabled());
    EXPECT_TRUE(shown.findChild<QGroupBox *>("EarningLines")->styleSheet().contains("red"));
    EXPECT_FALSE(shown.functionPanel->isTabVisible(
        shown.functionPanel->indexOf(shown.functionPanel->findChild<QWidget *>("Opstelling"))));
    for (QLineEdit *cell : shown.findChildren<QLineEdit *>("6M"))
        EXPECT_FALSE(cell->isEnabled());
    // Neither the code panel nor the setup page comes up over a posted period,
    // and the form's activation leaves it be.
    shown.chooseCode(1);
    trigger("SETUP");
    EXPECT_EQ(shown.front->currentWidget(), shown.sheetPage);
    // The event is sent straight to the form, so its handler has run by the next line and the test
    // does not depend on a real change of the active window.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&shown, &activation);
    EXPECT_EQ(payroll.fixture.prompt.count(ShownKind::Error), 0);
    EXPECT_EQ(shown.nommer->text(), "1");
    EXPECT_EQ(quantity()->text(), "3");

    shown.nextPeriod->click();
    EXPECT_EQ(shownPeriod(), "4");
    EXPECT_EQ(quantity()->text(), "4");
    EXPECT_EQ(periodStrip().first(), "4");
    // Stepping forward from period 4 reaches the current period, which has no posted copy, so this
    // step leads back to the live sheet and not to another read-only view.
    trigger("VolgendePeriode");
    EXPECT_FALSE(session.viewingPastPeriod);
    EXPECT_EQ(shownPeriod(), "5");
    EXPECT_EQ(periodStrip().first(), "5");
    EXPECT_EQ(shown.nommer->text(), "1");
    EXPECT_FALSE(quantity()->isReadOnly());
    EXPECT_TRUE(shown.nommer->isReadOnly()); // read-only on the pay sheet too
    EXPECT_TRUE(action("VERWERK/PROCESS")->isEnabled());
    EXPECT_FALSE(action("Rebuild History from Paysheets")->isEnabled());
    EXPECT_TRUE(shown.closeButton->isEnabled());
    EXPECT_TRUE(shown.processButton->isEnabled());
    // The difference was hidden when the form opened and stayed hidden during the look back; it is
    // the return that brings it up.
    EXPECT_FALSE(difference()->isHidden());
    EXPECT_FALSE(shown.findChild<QPushButton *>("oldPayslipsButton")->isEnabled());
    EXPECT_TRUE(shown.findChild<QGroupBox *>("EarningLines")->styleSheet().isEmpty());
    for (QLineEdit *cell : shown.findChildren<QLineEdit *>("6M"))
        EXPECT_TRUE(cell->isEnabled());
    // The pay sheet takes typing again, week 6 included.
    quantity()->setText("2");
    // Both edits are still only in the editors here. Moving to the next employee is what stores
    // them, so the move has to come before the table is read.
    shown.findChildren<QLineEdit *>("6M").first()->setText("8");
    trigger("Volgende werknemer = Page Down");
    auto paySheet = payroll.fixture.openTable("BSTAAT");
    ASSERT_TRUE(paySheet->findKey({1}));
    EXPECT_EQ(paySheet->field("Hoev1").asString(), "2");
    EXPECT_EQ(paySheet->field("6M").asString(), "8");
}

// Employee 2 has a row in period 4 but none in period 3, where the view falls to the first row,
// employee 1. From then on it follows employee 1, so period 2 shows 1 although employee 2 has a
// row there. The last step is a click in period 1, which stays where it is.
TEST_F(PastPeriodsFormTest, AnEmployeeWithoutAPostedRowShowsThePeriodsFirst)
{
    postPeriodsBefore(CurrentPeriod);
    PaySheetForm &shown = openForm();
    shown.moveEmployee([this] { data.paySheet.findKey({2}); });
    const struct {
        const char *period;
        const char *employee;
    } steps[] = {{"4", "2"}, {"3", "1"}, {"2", "1"}, {"1", "1"}, {"1", "1"}};
    for (const auto &step : steps) {
        shown.previousPeriod->click();
        EXPECT_TRUE(session.viewingPastPeriod);
        EXPECT_EQ(shownPeriod(), step.period);
        EXPECT_EQ(shown.nommer->text(), step.employee) << step.period;
        EXPECT_EQ(quantity()->text(), step.period);
    }
    // Closing ends the look back.
    shown.close();
    EXPECT_FALSE(session.viewingPastPeriod);
    EXPECT_FALSE(session.paySheetOpen);
}

// With period 1 current there is no earlier period, so neither button may switch to the read-only
// view. The entry typed afterwards must still be stored, which shows that the sheet was not left
// locked by the two clicks.
TEST_F(PastPeriodsFormTest, TheFirstPeriodHasNothingToLookBackAt)
{
    postPeriodsBefore(1);
    PaySheetForm &shown = openForm();
    shown.previousPeriod->click();
    shown.nextPeriod->click();
    EXPECT_FALSE(session.viewingPastPeriod);
    EXPECT_EQ(shownPeriod(), "1");
    EXPECT_FALSE(quantity()->isReadOnly());
    QLineEdit *cell = shown.findChildren<QLineEdit *>("6M").first();
    EXPECT_TRUE(cell->isEnabled());
    cell->setText("4");
    trigger("Volgende werknemer = Page Down");
    auto paySheet = payroll.fixture.openTable("BSTAAT");
    ASSERT_TRUE(paySheet->findKey({1}));
    EXPECT_EQ(paySheet->field("6M").asString(), "4");
}

// On opening, the leave hours box shows the 12 put in TotUreGewerk; after the look back it shows
// LeaveHrs. The two values must differ, or the test could not tell which field the box reads.
TEST_F(PastPeriodsFormTest, AfterTheExcursionTheStatusListsAndLeaveHoursServeThePaySheet)
{
    postPeriodsBefore(CurrentPeriod);
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        ASSERT_TRUE(paySheet->findKey({1}));
        paySheet->edit();
        paySheet->field("TotUreGewerk").setInteger(12);
        paySheet->field("Hoev1").setInteger(2);
        paySheet->post();
    }
    PaySheetForm &shown = openForm();
    EXPECT_EQ(shown.leaveHours->text(), "12");
    shown.previousPeriod->click();
    EXPECT_FALSE(shown.leaveHours->isEnabled());
    shown.nextPeriod->click();
    EXPECT_EQ(shown.leaveHours->text(), data.paySheet.field("LeaveHrs").asString());
    EXPECT_NE(shown.leaveHours->text(), "12");

    const char *const statuses[] = {"LBS", "WVF", "Vakbond"};
    for (const char *status : statuses)
        shown.workerSetup->findChild<QComboBox *>(status)->setCurrentText("Ongeregistreer");
    trigger("Volgende werknemer = Page Down");
    auto paySheet = payroll.fixture.openTable("BSTAAT");
    ASSERT_TRUE(paySheet->findKey({1}));
    for (const char *status : statuses)
        EXPECT_EQ(paySheet->field(status).asString(), "Ongeregistreer") << status;
}

TEST_F(PastPeriodsFormTest, PeriodsPageOpensForChangesWithRedigeerAndLocksWhenLeft)
{
    postPeriodsBefore(CurrentPeriod);
    PaySheetForm &shown = openForm();
    trigger("SETUP");
    PayPeriodsPage &page = *shown.periodsPage;
    ASSERT_TRUE(page.isVisible());
    EXPECT_EQ(page.model()->rowCount(), CurrentPeriod);
    // True only when all four are closed at once; one open control makes it false. That is why the
    // unlocked state is checked control by control and not by negating this.
    const auto locked = [&page] {
        return !page.deletePeriodButton->isEnabled() && !page.payFrequency->isEnabled() &&
               !page.currentPeriod->isEnabled() && !page.model()->editable();
    };
    EXPECT_TRUE(locked());
    page.redigeer->click();
    EXPECT_TRUE(page.deletePeriodButton->isEnabled());
    EXPECT_TRUE(page.payFrequency->isEnabled());
    EXPECT_TRUE(page.model()->editable());

    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    page.addPeriodButton->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(), "Voeg volgende periode by ?");
    EXPECT_EQ(page.model()->rowCount(), CurrentPeriod + 1);
    QStringList tools;
    for (QAction *tool : page.gridMenu->actions())
        tools.append(tool->text());
    EXPECT_EQ(tools,
              QStringList({"Begindatum van periode is vandag", "Einddatum van periode is vandag",
                           "Wysig \"opdateer\" status.", "Wysig syfers reeds gepos", "EMP Post"}));
    // The last entry of the grid's menu is "EMP Post". No hook is set for it in this test, so
    // choosing it gives the message instead.
    page.gridMenu->actions().last()->trigger();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              "EMP Post: this function is not available yet.");

    // Another sub-page locks the page and puts the periods back on the current one.
    auto *subPages = shown.functionPanel->findChild<QTabWidget *>("Opstelling");
    subPages->setCurrentIndex(1);
    EXPECT_TRUE(locked());
    // The periods must stand on 5 again even though the list has just grown to six rows.
    EXPECT_EQ(data.periods.field("Periodenr").asInteger(), CurrentPeriod);
}

// Rows count from 0, so choosing rows 3, 0 and 1 must hand over periods 4, 1 and 2 in that order,
// not sorted. With nothing highlighted the hook is still called, with an empty list.
TEST_F(PastPeriodsFormTest, EmpPostTakesTheHighlightedPeriodsInTheOrderChosen)
{
    postPeriodsBefore(CurrentPeriod);
    QList<QList<int>> posted;
    hooks.empPost = [&posted](QWidget *, const QList<int> &periods) { posted.append(periods); };
    PaySheetForm &shown = openForm();
    trigger("SETUP");
    PayPeriodsPage &page = *shown.periodsPage;
    QItemSelectionModel *selection = page.periodsGrid->selectionModel();
    selection->clearSelection();
    for (int row : {3, 0, 1})
        selection->select(page.model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    page.gridMenu->actions().last()->trigger();
    selection->clearSelection();
    page.postToEmp201();
    EXPECT_EQ(posted, QList<QList<int>>({{4, 1, 2}, {}}));
}

// Changing the end of period 3 must leave the company on March 2025, the dates of period 5.
// Changing the end of period 5 to the 28th must reach the company. Choosing period 4 in the list
// then gives it February.
TEST_F(PastPeriodsFormTest, LeavingThePeriodGridOrTheListGivesTheCompanyOnlyTheCurrentDates)
{
    postPeriodsBefore(CurrentPeriod);
    PaySheetForm &shown = openForm();
    trigger("SETUP");
    PayPeriodsPage &page = *shown.periodsPage;
    page.redigeer->click();
    const auto companyDates = [this] {
        auto company = payroll.fixture.openTable("FIRMA");
        company->first();
        return std::pair(company->field("BPerDatum").asDate(),
                         company->field("EPerDatum").asDate());
    };
    const struct {
        int period;
        QDate end;
        std::pair<QDate, QDate> company;
    } cases[] = {
        {3, QDate(2025, 1, 20), {QDate(2025, 3, 1), QDate(2025, 3, 31)}},
        {CurrentPeriod, QDate(2025, 3, 28), {QDate(2025, 3, 1), QDate(2025, 3, 28)}},
    };
    for (const auto &each : cases) {
        data.periods.findKey({each.period});
        data.periods.edit();
        data.periods.field("Einddatum").setDate(each.end);
        data.periods.post();
        // Focus goes into the grid and out again, since it is leaving the grid that passes the
        // dates on. Posting the row alone is not what is tested here.
        page.periodsGrid->setFocus();
        page.redigeer->setFocus();
        EXPECT_EQ(companyDates(), each.company) << each.period;
    }
    const int fourth = page.currentPeriod->findData(4);
    page.currentPeriod->setCurrentIndex(fourth);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit page.currentPeriod->activated(fourth);
    EXPECT_EQ(companyDates(), std::pair(QDate(2025, 2, 1), QDate(2025, 2, 28)));
}

// Period 3 is still in the list but its record is gone, so choosing it gives one message and the
// company stays on period 5. Period 4 still exists and becomes current with its own dates.
TEST_F(PastPeriodsFormTest, SecondUpdatePageMakesAnUpdatedPeriodCurrentWithItsDatesOrSaysWhyNot)
{
    postPeriodsBefore(CurrentPeriod);
    PaySheetForm &shown = openForm();
    shown.showFunctionPage("Two or more updates to the same period");
    QComboBox *list = shown.updatePeriods;
    EXPECT_EQ(list->count(), CurrentPeriod);
    EXPECT_EQ(list->currentText(), "5");
    const auto company = [this] {
        auto table = payroll.fixture.openTable("FIRMA");
        table->first();
        return QStringLiteral("%1 %2 %3")
            .arg(table->field("Periode").asString(),
                 table->field("BPerDatum").asDate().toString(Qt::ISODate),
                 table->field("EPerDatum").asDate().toString(Qt::ISODate));
    };
    // Period 3 goes after the list was filled.
    ASSERT_TRUE(data.periods.findKey({3}));
    data.periods.deleteRecord();
    const struct {
        int period;
        const char *company;
        int messages;
    } cases[] = {
        {3, "5 2025-03-01 2025-03-31", 1},
        {4, "4 2025-02-01 2025-02-28", 1},
    };
    for (const auto &each : cases) {
        const int item = list->findData(each.period);
        list->setCurrentIndex(item);
        emit list->activated(item);
        EXPECT_EQ(company(), each.company) << each.period;
        // The count runs over the whole test, so it stays at 1 in the second case: choosing period
        // 4 adds no message.
        EXPECT_EQ(payroll.fixture.prompt.count(ShownKind::Inform), each.messages) << each.period;
    }
    EXPECT_EQ(payroll.fixture.prompt.shown().back().text, "Fout met die datums?");
}

// Saves two pictures beside the test program for a person to look at. The test itself checks only
// that the files could be written, not what they show.
TEST_F(PastPeriodsFormTest, PeriodsPageAndPastViewRendered)
{
    postPeriodsBefore(CurrentPeriod);
    PaySheetForm &shown = openForm();
    const QDir folder(QCoreApplication::applicationDirPath());
    trigger("SETUP");
    EXPECT_TRUE(shown.grab().save(folder.filePath("pay_sheet_periods_page.png")));
    shown.findChild<QPushButton *>("PanelBack")->click();
    shown.previousPeriod->click();
    EXPECT_TRUE(shown.grab().save(folder.filePath("pay_sheet_past_period.png")));
}

} // namespace
} // namespace velder
