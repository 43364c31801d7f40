// The "Payment history" and "Tax codes" pages of the journal dialog driven
// offscreen: the filter ticks, "Redigeer" with and without the login, the
// tax codes' own "Redigeer", the ticks after a period command and after an
// export per employee.
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/mail/mail_settings.h"
#include "returns/history/history_page_gui.h"
#include "returns/journal/journal_dialog.h"
#include "returns/journal/tax_codes_page_gui.h"
#include "support/absent_secret_store.h"
#include "support/menu_entry_gui.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the payment history page inside a dialog that is shown but never run modally. The fixture
// posts three rows before the dialog is built: period 5 for employees 1 and 2, and period 6 for
// employee 1. Each filter test types a value, clicks a tick or triggers a menu entry, then reads
// the grid's row count, so the expected 3, 2 and 1 all follow from those rows. Prompts are
// answered and recorded by the fixture, and opened documents by the recording opener.
class HistoryPageTest : public ::testing::Test {
protected:
    HistoryPageTest() : mail(fixture.programFolder, secrets)
    {
        Table &history = fixture.data->transactions;
        history.open();
        // Naming std::pair on the first entry fixes the element type, which lets the other two be
        // plain braces. Each pair is period, then employee.
        for (const auto &[period, employee] : {std::pair{5, 1}, {5, 2}, {6, 1}}) {
            history.append();
            history.field("Periode").setInteger(period);
            history.field("Klok").setInteger(employee);
            history.field("Rekening").setInteger(1);
            history.post();
        }
        history.close();
        dialog = std::make_unique<JournalDialog>(*fixture.session, *fixture.data, opener, mail);
        dialog->showIrp5Pages();
        dialog->show();
        dialog->pageTabs->setCurrentIndex(JournalDialog::HistoryPage);
        page = dialog->historyPage;
    }

    int shownRows() const { return page->gridModel->rowCount(); }

    // mail is constructed from fixture and secrets, so both must stay declared before it. dialog
    // comes after everything it was given and is therefore destroyed first.
    PayrollFixture fixture;
    AbsentSecretStore secrets;
    MailSettings mail;
    RecordingDocumentOpener opener;
    std::unique_ptr<JournalDialog> dialog;
    // Set from the dialog at the end of the constructor and never deleted here.
    velder::HistoryPage *page = nullptr;
};

TEST_F(HistoryPageTest, TicksFilterTheGridAndLeavingThePageClearsThem)
{
    page->periodEdit->setText(QStringLiteral("5"));
    page->employeeEdit->setText(QStringLiteral("2"));
    // Period 5 matches (5, 1) and (5, 2); adding employee 2 leaves only (5, 2).
    page->periodTick->click();
    EXPECT_EQ(shownRows(), 2);
    page->employeeTick->click();
    EXPECT_EQ(shownRows(), 1);

    page->periodEdit->setText(QStringLiteral("5) OR (1=1"));
    // The period tick is already on, so the first click turns it off and the second turns it on
    // again with the new text. The rejected text takes the whole filter away: all three rows show
    // although the employee tick is still set.
    page->periodTick->click();
    page->periodTick->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "'5) OR (1=1' is not a whole number");
    EXPECT_EQ(shownRows(), 3);

    page->periodEdit->setText(QStringLiteral("6"));
    // setChecked emits no clicked signal, so applyTicks is called directly. One row, (6, 1), shows
    // that the period tick stayed on through the rejected value.
    page->employeeTick->setChecked(false);
    page->applyTicks();
    EXPECT_EQ(shownRows(), 1);
    dialog->pageTabs->setCurrentIndex(JournalDialog::TaxCodesPage);
    for (QCheckBox *tick :
         {page->periodTick, page->employeeTick, page->accountTick, page->codeTick})
        EXPECT_FALSE(tick->isChecked());
    EXPECT_FALSE(fixture.data->transactions.filtered());
    EXPECT_EQ(shownRows(), 3);
}

TEST_F(HistoryPageTest, RedigeerAsksTheLoginButTheTaxCodesDoNot)
{
    int asked = 0;
    bool accept = false;
    // Replaces the login question with a counter whose answer the test controls.
    dialog->confirmLogin = [&](Table &) {
        ++asked;
        return accept;
    };
    page->editHistory();
    EXPECT_FALSE(page->gridModel->editable());
    // The white style is expected even after the refused login, so the colour does not tell
    // whether the grid can be edited.
    EXPECT_TRUE(page->historyGrid->styleSheet().contains("white"));
    accept = true;
    page->editHistory();
    EXPECT_TRUE(page->gridModel->editable());
    EXPECT_EQ(asked, 2);

    EXPECT_FALSE(dialog->taxCodesPage->gridModel->editable());
    dialog->taxCodesPage->editCodes();
    EXPECT_TRUE(dialog->taxCodesPage->gridModel->editable());
    EXPECT_TRUE(dialog->taxCodesPage->codesGrid->styleSheet().contains("white"));
    // accept is still true here, so a login asked for the tax codes would have passed unnoticed;
    // only the unchanged count shows that none was asked.
    EXPECT_EQ(asked, 2);
}

TEST_F(HistoryPageTest, OptionsItemsShowTheirPanelCentred)
{
    const struct {
        const char *item;
        QWidget *panel;
    } cases[] = {{"Merge Company", page->mergePanel},
                 {"Bring SDL payments into account", page->sdlPaymentsPanel},
                 {"Create SDL zero amounts", page->sdlZeroPanel},
                 {"Create UIF zero amounts", page->uifZeroPanel}};
    for (const auto &test : cases) {
        EXPECT_FALSE(test.panel->isVisible());
        // A caption that matches no action triggers nothing, and the visibility assertion below
        // then stops the test with that caption.
        for (QAction *action : dialog->optionsMenu->actions())
            if (action->text() == QLatin1String(test.item))
                action->trigger();
        ASSERT_TRUE(test.panel->isVisible()) << test.item;
        // QRect::center() rounds to whole pixels, for example 49 for a width of 100 and 50 for
        // 101, hence the tolerance of 2. geometry() is relative to the panel's parent, so the
        // comparison needs panels that lie directly in the dialog.
        const QPoint offCentre = test.panel->geometry().center() - dialog->rect().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << test.item;
    }
}

TEST_F(HistoryPageTest, APeriodCommandClearsThePeriodTickAndKeepsTheOthers)
{
    page->periodEdit->setText(QStringLiteral("5"));
    page->employeeEdit->setText(QStringLiteral("1"));
    page->periodTick->click();
    page->employeeTick->click();
    QMenu *deletions = menuEntry(dialog->optionsMenu, "Delete a Period - Filter First")->menu();

    // A No to the first question must leave both the ticks and the single row (5, 1) as they were.
    fixture.prompt.queueAnswer(Answer::No);
    menuEntry(deletions, "Delete Whole Period")->trigger();
    EXPECT_TRUE(page->periodTick->isChecked());
    EXPECT_EQ(shownRows(), 1);

    // The deletion asks more than once, so its answers are queued before the entry is triggered.
    for (int question = 0; question < 3; ++question)
        fixture.prompt.queueAnswer(Answer::Yes);
    menuEntry(deletions, "Delete Whole Period")->trigger();
    EXPECT_FALSE(page->periodTick->isChecked());
    EXPECT_TRUE(page->employeeTick->isChecked());
    // Employee 1's row of period 6 is what the other tick shows now.
    EXPECT_EQ(shownRows(), 1);
    EXPECT_EQ(fixture.data->transactions.field("Periode").asInteger(), 6);
    // The two rows left are (5, 2) and (6, 1). The deletion took only the row that both ticks
    // showed, not employee 2's row of the same period.
    page->employeeTick->click();
    EXPECT_EQ(shownRows(), 2);
}

TEST_F(HistoryPageTest, AnExportPerEmployeeShowsTheWholeHistoryWithTheTicksKept)
{
    page->employeeEdit->setText(QStringLiteral("1"));
    page->employeeTick->click();
    EXPECT_EQ(shownRows(), 2);
    menuEntry(page->exportMenu, "Export SDL per employee")->trigger();
    EXPECT_EQ(opener.opened,
              QStringList({QDir(fixture.payrollFolder).filePath("SDLPerEmployee.csv")}));
    EXPECT_EQ(fixture.prompt.texts().last(), "Filename: SDLPerEmployee.csv");
    // After the export the tick and the grid disagree on purpose: the tick is on, yet all three
    // rows show.
    EXPECT_TRUE(page->employeeTick->isChecked());
    EXPECT_EQ(shownRows(), 3);

    // The first click turns the tick off, the second turns it on and filters again to employee 1's
    // two rows.
    page->employeeTick->click();
    page->employeeTick->click();
    EXPECT_EQ(shownRows(), 2);
}

} // namespace
} // namespace velder
