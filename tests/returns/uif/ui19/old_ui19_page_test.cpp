// The page "Old UI19a Report" of the journal dialog: its tab stays hidden,
// "Gebruik datums" enables the dates, and "Druk UI19 vorms" fills the text
// columns after showing each period's history filter.
#include "returns/journal/journal_dialog.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "returns/uif/ui19/old_ui19_page_gui.h"
#include "returns/uif/ui19_payroll.h"
#include "support/uif_dialog_harness.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the old UI19 page through its widgets, from ticking the date box to reading the text
// columns that the button fills. The payroll is built on the harness's own fixture and filled
// before the dialog opens, so both work on the same data. The calculation behind the button is
// tested without widgets in the tests of runOldUi19.
TEST(OldUi19PageTest, HiddenPageFillsItsColumnsFromTheChosenDates)
{
    UifDialogHarness harness;
    Ui19Payroll payroll(harness.fixture);
    payroll.editRow(QStringLiteral("FIRMA"), {"FirmaNaam", payroll.firmName()},
                    {{"BetaalPeriode", "Maandeliks"},
                     {"BWspan", ""},
                     {"EWspan", "ZZZ"},
                     {"BKlok", 1},
                     {"EKlok", 1}});
    // The single contribution of 120.00 gives the same averages as a year's run: 120 x 100 / 365 x
    // 30.5 = 1002.74.
    payroll.post(1, {12, "120.00", "0", 2});
    harness.open();
    OldUi19Page *page = harness.dialog->oldUi19Page;
    QTabWidget *tabs = harness.dialog->uifTabs;
    EXPECT_EQ(tabs->tabText(tabs->indexOf(page)), "Old UI19a Report");
    // The page can be driven although its tab is hidden, because its widgets exist and react all
    // the same.
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(page)));

    EXPECT_FALSE(page->beginDateEdit->isEnabled());
    page->useDatesCheckBox->setChecked(true);
    EXPECT_TRUE(page->beginDateEdit->isEnabled());
    EXPECT_TRUE(page->endDateEdit->isEnabled());
    page->beginDateEdit->setDate(QDate(2026, 1, 1));
    page->endDateEdit->setDate(QDate(2026, 12, 31));
    page->dismissalReasonEdit->setText(QStringLiteral("Resigned"));

    // The click runs the handler to its end, so the prompt and the columns can be checked at once.
    page->printFormsButton->click();

    EXPECT_EQ(harness.fixture.prompt.texts(),
              QStringList{"(Periode <= 3) AND (Periode >= 1) AND (Klok = 1)"});
    EXPECT_EQ(page->earningsText->toPlainText(), "     1002.74");
    EXPECT_EQ(page->contributionsText->toPlainText(), "       20.05");
    EXPECT_EQ(page->frequencyText->toPlainText(), "Maandeliks");
    EXPECT_EQ(page->reasonsText->toPlainText(), "Resigned");
    // The ceiling appears on the declaration page, not on this one.
    EXPECT_EQ(harness.dialog->uifDeclaration->ceilingEdit->text(), "17712");

    page->useDatesCheckBox->setChecked(false);
    EXPECT_FALSE(page->endDateEdit->isEnabled());
}

} // namespace
} // namespace velder
