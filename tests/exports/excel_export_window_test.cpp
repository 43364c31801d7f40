// "Export To Excel" offscreen: its panels and captions, the frame an export
// runs in (and leaves when it fails), the month exports held back while the
// month map is not set up, and the company totals' sum.
#include "data/data_module.h"
#include "exports/excel_export.h"
#include "exports/excel_export_window.h"
#include "exports/export_workbook.h"
#include "payrolls/month_map_rows.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ExportWindow : public ::testing::Test {
protected:
    std::unique_ptr<ExcelExportWindow> open(ExportWindowHooks hooks = {})
    {
        auto window =
            std::make_unique<ExcelExportWindow>(*fixture.session, *fixture.data, opener,
                                                std::move(hooks), QStringLiteral("Plaas"), nullptr);
        window->show();
        return window;
    }

    static QString panelShown(ExcelExportWindow &window)
    {
        QStringList shown;
        for (QWidget *panel : {window.progressPanel, window.periodPanel, window.buttonPanel})
            if (panel->isVisible())
                shown.append(panel->objectName());
        return shown.join(u',');
    }

    PayrollFixture fixture;
    RecordingDocumentOpener opener;
};

TEST_F(ExportWindow, ShowsItsHeadingsAndGoesToThePeriodsAndBack)
{
    auto window = open();
    EXPECT_EQ(window->windowTitle(), u"Export To Excel");
    EXPECT_EQ(window->uneditedHeading->text(), u"PAYSHEET HISTORY UNEDITED");
    EXPECT_EQ(window->correctedHeading->text(), u"PAYSHEET DATA  AFTER  ANY CORRECTIONS");
    EXPECT_EQ(window->width(), 552);
    EXPECT_EQ(window->height(), 180);
    EXPECT_EQ(panelShown(*window), u"buttonPanel");
    EXPECT_EQ(window->state().exportPayrollName, u"Plaas");

    window->summaryOfEarningsButton->click();
    EXPECT_EQ(window->state().exportKind, 2);
    EXPECT_EQ(panelShown(*window), u"periodPanel");
    window->cancelButton->click();
    EXPECT_EQ(window->state().exportKind, 0);
    EXPECT_EQ(panelShown(*window), u"buttonPanel");

    window->summaryPerPeriodButton->click();
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Summary Per Period: this function is not available yet."});
}

TEST_F(ExportWindow, AnExportRunsInTheProgressFrameThatCannotBeClosed)
{
    QString during;
    int heightDuring = 0;
    ExportWindowHooks hooks;
    ExcelExportWindow *shown = nullptr;
    hooks.summaryOfEarnings = [&](ExportRun &run) {
        during = panelShown(*shown);
        heightDuring = shown->height();
        shown->close();
        shown->reject();
        run.progress.setMaximum(3);
        run.progress.step();
    };
    auto window = open(hooks);
    shown = window.get();
    window->summaryOfEarningsButton->click();
    window->exportButton->click();
    EXPECT_EQ(during, u"progressPanel");
    EXPECT_EQ(heightDuring, 105);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(panelShown(*window), u"buttonPanel");
    EXPECT_EQ(window->height(), 180);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(ExportWindow, AFailedExportShowsWhyAndGivesTheButtonsBack)
{
    const QString blocked = QDir(fixture.payrollFolder).filePath(QStringLiteral("Exports"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ExportWindowHooks hooks;
    hooks.summaryPerPeriod = [](ExportRun &run) {
        saveAndOpen(ExportWorkbook(QStringLiteral("Excel Summary")), run.session.payrollFolder,
                    run.opener);
    };
    auto window = open(hooks);
    window->summaryPerPeriodButton->click();

    ASSERT_EQ(fixture.prompt.texts().size(), 1);
    EXPECT_TRUE(fixture.prompt.texts().front().contains(QDir::toNativeSeparators(blocked)));
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(panelShown(*window), u"buttonPanel");
    EXPECT_EQ(window->height(), 180);
    EXPECT_FALSE(window->exporting());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ExportWindow, MonthExportsAreOffUntilTheMonthMapHoldsItsTwelveMonths)
{
    const auto monthButtons = [](ExcelExportWindow &window) {
        return QList<bool>{window.twelveMonthAnalysisButton->isEnabled(),
                           window.coidaReportButton->isEnabled(),
                           window.summaryPerMonthButton->isEnabled()};
    };
    {
        auto window = open();
        EXPECT_EQ(monthButtons(*window), (QList<bool>{false, false, false}));
        EXPECT_TRUE(window->monthMapNotice->isVisible());
        EXPECT_TRUE(window->monthMapNotice->text().contains(u"0 of 12 months"));
        EXPECT_TRUE(window->summaryPerPeriodButton->isEnabled());
    }
    fillEmptyMonthMap(*fixture.databases, fixture.payrollFolder);
    auto window = open();
    EXPECT_EQ(monthButtons(*window), (QList<bool>{true, true, true}));
    EXPECT_FALSE(window->monthMapNotice->isVisible());
}

TEST(GrandTotalRow, AddsTheTwelveMonthsAnEmptyOneAsNothing)
{
    GrandTotalRow row{QStringLiteral("1"), QStringLiteral("Salary")};
    row.months[0] = *Money::parse(u"10.00"); // March
    row.months[2] = *Money::parse(u"5.00");  // May
    EXPECT_EQ(row.Total(), *Money::parse(u"15.00"));
    EXPECT_EQ(GrandTotalRow().Total(), Money());
    EXPECT_EQ(ExcelExport::MonthHeadings.size(), 12);
    EXPECT_EQ(ExcelExport::MonthHeadings.front(), u"MAR");
    EXPECT_EQ(ExcelExport::MonthHeadings.back(), u"FEB");
}

} // namespace
} // namespace velder
