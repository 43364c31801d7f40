// The pay sheet's ways into the current period's reports, the account prints
// and the pay-data exports.
#include "payrun/pay_sheet_form_support.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Replaces the pay sheet's report hooks with lambdas that write a line into one shared list, then
// triggers menu entries and clicks buttons and compares that list with the expected lines. Each
// test sets its hooks before opening the form, so no real report runs through them. The order of
// the lines is checked along with their content, which ties each caption or button to its enum
// value, account or item name.
class PaySheetReports : public PaySheetFormFixture {
protected:
    QMenu *reportsMenu(PaySheetForm &shown)
    {
        for (QMenu *menu : shown.findChildren<QMenu *>())
            if (menu->title() == QStringLiteral("Verslae slegs vir huidige periode"))
                return menu;
        return nullptr;
    }
    // Matches the whole caption exactly and gives null when no action carries it.
    QAction *entry(QMenu *menu, const QString &caption)
    {
        for (QAction *action : menu->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }

    QStringList ran;
};

TEST_F(PaySheetReports, TheMenuEntriesRunTheirReports)
{
    hooks.currentPeriodList = [this](QWidget *, CurrentPeriodList list) {
        ran.append(QStringLiteral("list %1").arg(int(list)));
    };
    hooks.contributions = [this](QWidget *) { ran.append(QStringLiteral("contributions")); };
    hooks.payDataExport = [this](QWidget *, PayDataExport file, const IssuedItemNames &names) {
        ran.append(QStringLiteral("export %1 %2").arg(int(file)).arg(names.clothing[0]));
    };
    PaySheetForm &shown = openForm();
    QMenu *menu = reportsMenu(shown);
    // Stops here when the menu is missing, since the lines below dereference it.
    ASSERT_TRUE(menu);
    QStringList captions;
    for (QAction *action : menu->actions())
        captions.append(action->text());
    EXPECT_EQ(captions,
              (QStringList{"Opsies - kies eers en voltooi", "Sigblad verdienstes",
                           "Sigblad aftrekkings", "Hoeveelhede 1-5", "Hoeveelhede 6 -10",
                           "Skuld Balanse", "Rekening nommer 12 - WVF", "Rekening nommer 13",
                           "Bydraers verslae Rek13 tot 20", "Vaardigheidsheffing",
                           "Export Wages to Excel", "Export ETI list to Excel"}));
    EXPECT_FALSE(entry(menu, "Vaardigheidsheffing")->isEnabled());
    for (const char *caption : {"Sigblad verdienstes", "Rekening nommer 13",
                                "Bydraers verslae Rek13 tot 20", "Export ETI list to Excel"})
        entry(menu, QString::fromLatin1(caption))->trigger();
    // The list number counts from the menu's second entry: "Sigblad verdienstes" gives 0 and
    // "Rekening nommer 13", six entries further down, gives 6.
    EXPECT_EQ(ran, (QStringList{"list 0", "list 6", "contributions", "export 1 Oorpak"}));
}

TEST_F(PaySheetReports, PagesPassTheirAccountAndItemNames)
{
    hooks.accountDetails = [this](QWidget *, const QString &account) {
        ran.append(QStringLiteral("details ") + account);
    };
    // The callback handed over as third argument is left unnamed and never called, so only the
    // account is recorded.
    hooks.accountSummary = [this](QWidget *, const QString &account,
                                  const std::function<bool()> &) {
        ran.append(QStringLiteral("summary ") + account);
    };
    hooks.payDataExport = [this](QWidget *, PayDataExport file, const IssuedItemNames &names) {
        ran.append(QStringLiteral("export %1 %2").arg(int(file)).arg(names.tools[0]));
    };
    PaySheetForm &shown = openForm();
    // findText gives -1 when "Loan" is not in the box, which would clear the selection and fail
    // the two account lines below.
    shown.accountPrintBox->setCurrentIndex(shown.accountPrintBox->findText("Loan"));
    for (const char *button :
         {"accountDetailsButton", "accountSummaryButton", "clothingExportButton",
          "toolsExportButton", "evaluationExportButton"})
        shown.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    // The three export buttons differ only in the file number, 2 to 4; the first tool name reaches
    // the hook from each of them.
    EXPECT_EQ(ran, (QStringList{"details Loan", "summary Loan", "export 2 Snoeisk\u00EAr",
                                "export 3 Snoeisk\u00EAr", "export 4 Snoeisk\u00EAr"}));
    // This button is checked through the prompt's last message, as it leads to a notice and not to
    // a hook.
    shown.findChild<QPushButton *>(QStringLiteral("reconciliationButton"))->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              "UIF SDL PAYE Reconsiliation: this function is not available yet.");
}

} // namespace
} // namespace velder
