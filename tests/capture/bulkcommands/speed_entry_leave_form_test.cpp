// The speed-entry form's leave tab as a clerk uses it: the grid rearranged
// for opening balances, the custom dates, "Post to Leave File" under the
// "Betaal" filter, and the leave grid's menu.
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_form.h"
#include "capture/speedentry/speed_entry_settings.h"
#include "capture/speedentry/speed_entry_tabs.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "setup/payroll_settings_files.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

class SpeedEntryLeaveTab : public testing::Test {
protected:
    void SetUp() override
    {
        payroll.session.speedEntryPage = 1;
        form = std::make_unique<SpeedEntryForm>(payroll.session, payroll.data, opener);
        form->show();
        form->tabPages->setCurrentIndex(LeaveTab);
    }

    // The leave grid's visible columns, each as its title.
    QStringList shownTitles()
    {
        RecordGridWidget *grid = form->grid("leaveGrid");
        QStringList titles;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                titles.append(grid->model()->headerData(column, Qt::Horizontal).toString());
        return titles;
    }

    QAction *leaveEntry(const QString &caption)
    {
        for (QAction *action : form->menuOf("leaveGrid")->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }

    SpeedEntryPayroll payroll;
    RecordingDocumentOpener opener;
    std::unique_ptr<SpeedEntryForm> form;
};

TEST_F(SpeedEntryLeaveTab, OpeningBalancesPostUnderTheBetaalFilterAndDropIt)
{
    EXPECT_EQ(shownTitles(), (QStringList{"Number", "Name", "AWOL", "PL", "UL", "SL", "CL",
                                          "Remarks", "Balance"}));
    EXPECT_FALSE(form->customBeginEdit->isVisible());
    form->openingBalancesCheck->click();
    EXPECT_EQ(shownTitles(), (QStringList{"Number", "Name", "Opening Balance"}));
    form->customDatesCheck->click();
    EXPECT_TRUE(form->customBeginEdit->isVisible());
    EXPECT_EQ(form->customEndEdit->date(), QDate(2025, 3, 15));
    form->customBeginEdit->setDate(QDate(2025, 3, 1));

    payroll.store(1, {{"Verlofink", "12.5"}});
    form->payStatusCheck->click(); // "Betaal": employees 1, 2 and 4
    ASSERT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 4}));
    payroll.prompt.queueAnswer(Answer::Yes);
    form->findChild<QPushButton *>("postToLeaveFileButton")->click();
    EXPECT_EQ(payroll.prompt.texts(),
              (QStringList{"Post opening balances with coustom dates?", "Done"}));
    auto leave = payroll.payroll.fixture.openTable(QStringLiteral("LEAVE"));
    leave->first();
    EXPECT_EQ(leave->recordCount(), 1);
    EXPECT_EQ(leave->field("KlokNr").asInteger(), 1);
    EXPECT_EQ(leave->field("BDatum").asDate(), QDate(2025, 3, 1));
    EXPECT_EQ(leave->field("EDatum").asDate(), QDate(2025, 3, 15));
    EXPECT_EQ(leave->field("Inkrement").asFloat(), 12.5);
    EXPECT_FALSE(form->payStatusCheck->isChecked());
    EXPECT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 3, 4, 5}));

    form->openingBalancesCheck->click();
    EXPECT_EQ(shownTitles().size(), 9);
}

TEST_F(SpeedEntryLeaveTab, TheMenuOffersResetAndExportOnly)
{
    EXPECT_TRUE(leaveEntry("Reset page")->isEnabled());
    EXPECT_TRUE(leaveEntry("Export to Excel")->isEnabled());
    EXPECT_FALSE(leaveEntry("Determine absence")->isEnabled());
    EXPECT_FALSE(leaveEntry("Determine leave increment - 1hr for every 17 hrs")->isEnabled());
    payroll.store(2, {{"SV", "1"}});
    payroll.prompt.queueAnswer(Answer::Yes);
    leaveEntry("Reset page")->trigger();
    EXPECT_EQ(payroll.stored("SV"), (QList<QString>{"", "", "", "", ""}));
    leaveEntry("Export to Excel")->trigger();
    EXPECT_EQ(payroll.prompt.texts().last(), "Filename: Verlof.csv");
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST_F(SpeedEntryLeaveTab, TheFactorIsVerwerkIniOwnDeeltal)
{
    EXPECT_EQ(form->leaveFactorEdit->text(), "9");
    inFolder(payroll.session.payrollFolder, QStringLiteral("RESET.INI"))
        .writeString(QStringLiteral("RESET"), QStringLiteral("DEELTAL"), QStringLiteral("8"));
    form.reset();
    form = std::make_unique<SpeedEntryForm>(payroll.session, payroll.data, opener);
    form->show();
    EXPECT_EQ(form->leaveFactorEdit->text(), "9");
    inFolder(payroll.session.payrollFolder, SpeedEntrySettingsFile)
        .writeString(QStringLiteral("RESET"), QStringLiteral("DEELTAL"), QStringLiteral("1.0"));
    form.reset();
    form = std::make_unique<SpeedEntryForm>(payroll.session, payroll.data, opener);
    form->show();
    EXPECT_EQ(form->leaveFactorEdit->text(), "1.0");
}

} // namespace
} // namespace velder
