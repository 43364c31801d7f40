// The employment equity list read back, and "Equity Report" on the export
// window with its "Select Periods" dialog: Cancel and an empty period end it.
#include "data/data_module.h"
#include "exports/equity_list.h"
#include "exports/excel_export.h"
#include "exports/excel_export_window.h"
#include "exports/select_periods_dialog.h"
#include "platform/prompt/prompt.h"
#include "support/master_rows.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

struct SilentProgress : Progress {
    int maximum = 0;
    int steps = 0;
    void setMaximum(int value) override { maximum = value; }
    void step() override { ++steps; }
    void setLabel(const QString &) override {}
};

class EquityList : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.data->periods.open();
        for (int period = 3; period <= 5; ++period)
            appendPeriod(fixture.data->periods, period, QDate(2026, 3, 1).addDays(7 * period),
                         QDate(2026, 3, 7).addDays(7 * period));
        fixture.data->periods.close();
        fixture.data->employees.open();
        const struct {
            int number;
            const char *gender;
        } genders[] = {{1, "Manlik"}, {2, "Vroulik"}, {5, "Onbekend"}};
        for (const auto &[number, stored] : genders) {
            Table &master = masterRowOf(*fixture.data, number);
            master.edit();
            master.field("Geslag").setString(QString::fromLatin1(stored));
            master.field("Designation").setString(QStringLiteral("African"));
            master.field("Disabled").setBool(number == 2);
            master.post();
        }
        fixture.data->employees.close();
        auto employment = fixture.openTable(QStringLiteral("Ontslag"));
        const auto engage = [&](int number, QDate in, QDate out) {
            employment->append();
            employment->field("Nommer").setInteger(number);
            employment->field("Indiensdatum").setDate(in);
            if (out.isValid())
                employment->field("Ontslagdatum").setDate(out);
            employment->post();
        };
        engage(1, QDate(2019, 1, 7), QDate(2022, 6, 30));
        engage(1, QDate(2024, 2, 1), {});
        history = fixture.openTable(QStringLiteral("Trsaksie"));
        pay(1, 3, 1, "30.00", "300.00");
        pay(1, 4, 1, "32.50", "325.00");
        pay(1, 4, 2, "0", "50.00");
        pay(1, 6, 1, "99.00", "999.00"); // after the range
        pay(2, 5, 2, "0", "80.00");
    }

    void pay(int employee, int period, int account, const char *rate, const char *credit)
    {
        history->append();
        history->field("Klok").setInteger(employee);
        history->field("Periode").setInteger(period);
        history->field("Rekening").setInteger(account);
        history->field("Tarief").setMoney(*Money::parse(QString::fromLatin1(rate)));
        history->field("Krediet").setMoney(*Money::parse(QString::fromLatin1(credit)));
        history->post();
    }

    QJsonObject written(const PeriodChoice &choice)
    {
        const ExportWorkbook book = employmentEquityList(*fixture.data, choice, progress);
        const QString path = folder.filePath(QStringLiteral("equity.xlsx"));
        book.workbook().save(path);
        return readWorkbook(path);
    }

    static QJsonObject cell(const QJsonObject &book, const char *name)
    {
        return book[u"cells"].toObject()[QLatin1String(name)].toObject();
    }
    static QString text(const QJsonObject &book, const char *name)
    {
        return cell(book, name)[u"value"].toString();
    }

    PayrollFixture fixture;
    std::unique_ptr<Table> history;
    SilentProgress progress;
    QTemporaryDir folder;
};

TEST_F(EquityList, ListsEveryEmployeeWithHisDatesAndWhatTheTickedAccountsPaid)
{
    PeriodChoice choice{3, 5, {}};
    choice.accounts[0] = choice.accounts[1] = true;
    const QJsonObject book = written(choice);
    const QString range =
        shortDateText(QDate(2026, 3, 22)) + u" - "_qs + shortDateText(QDate(2026, 4, 11));

    EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray{QStringLiteral("EMPLOYMENT EQUITY")});
    EXPECT_EQ(text(book, "A1"), u"EMPLOYMENT EQUITY");
    QStringList titles;
    for (char column = 'A'; column <= 'M'; ++column)
        titles.append(text(book, QByteArray(1, column).append('2').constData()));
    EXPECT_EQ(titles,
              (QStringList{"NO", "NAME", "SURNAME", "LEVEL", "JOB DESCRIPTION", "DATE IN SERVICE",
                           "DISMISSAL DATE", "APPOINTMENT", "GENDER", "RACE", "DISABILITY",
                           u"RATE P/H "_qs + range, u"TOTAL "_qs + range}));
    // Employee 1: the second employment row's dates, the last account-1 rate.
    EXPECT_EQ(text(book, "A3"), u"1");
    EXPECT_EQ(text(book, "F3"), shortDateText(QDate(2024, 2, 1)));
    EXPECT_EQ(text(book, "G3"), u"");
    EXPECT_EQ(text(book, "H3"), u"True");
    EXPECT_EQ(text(book, "I3"), u"Male");
    EXPECT_EQ(text(book, "J3"), u"African");
    EXPECT_EQ(text(book, "K3"), u"False");
    EXPECT_EQ(cell(book, "L3")[u"value"].toDouble(), 32.5);
    EXPECT_EQ(cell(book, "M3")[u"value"].toDouble(), 675.0);
    EXPECT_EQ(text(book, "I4"), u"Female");
    EXPECT_EQ(text(book, "K4"), u"True");
    EXPECT_TRUE(cell(book, "L4")[u"value"].isNull() || cell(book, "L4")[u"value"].isUndefined());
    EXPECT_EQ(cell(book, "M4")[u"value"].toDouble(), 80.0);
    // Employee 5: inactive, no gender known, no history.
    EXPECT_EQ(text(book, "H5"), u"False");
    EXPECT_EQ(text(book, "I5"), u"");
    EXPECT_EQ(cell(book, "M5")[u"value"].toDouble(), 0.0);
    EXPECT_EQ(text(book, "F5"), u"");
    for (const char *amount : {"L3", "M3", "M5"})
        EXPECT_EQ(cell(book, amount)[u"format"].toString(), u"# ##0.00;-# ##0.00") << amount;
    for (const char *edged : {"A3", "F5", "M5"})
        EXPECT_TRUE(cell(book, edged)[u"bordered"].toBool()) << edged;
    EXPECT_FALSE(cell(book, "A2")[u"bordered"].toBool());
    EXPECT_EQ(progress.maximum, 3 + 3);
    EXPECT_EQ(progress.steps, progress.maximum);
}

TEST_F(EquityList, TheTicksChooseTheRateAndTheTotal)
{
    const struct {
        const char *ticked;
        bool rateShown;
        double total;
    } cases[] = {{"", false, 0.0}, {"2", false, 50.0}, {"1", true, 625.0}};
    for (const auto &[ticked, rateShown, total] : cases) {
        PeriodChoice choice{3, 5, {}};
        for (const char *account = ticked; *account; ++account)
            choice.accounts[size_t(*account - '1')] = true;
        const QJsonObject book = written(choice);
        const QJsonValue rate = cell(book, "L3")[u"value"];
        EXPECT_EQ(rate.isDouble(), rateShown) << ticked;
        EXPECT_EQ(cell(book, "M3")[u"value"].toDouble(), total) << ticked;
    }
    EXPECT_EQ(equityChoiceProblem(PeriodChoice{3, std::nullopt, {}}),
              u"Choose the first and last period."_qs);
    EXPECT_EQ(equityChoiceProblem(PeriodChoice{3, 5, {}}), std::nullopt);
}

TEST_F(EquityList, TheExportWindowAsksForThePeriodsAndClosesAfterAFinishedList)
{
    RecordingDocumentOpener opener;
    ExportWindowHooks hooks;
    hooks.equityReport = exportEquityReport;
    ExcelExportWindow window(*fixture.session, *fixture.data, opener, hooks, QStringLiteral("Lone"),
                             nullptr);
    window.show();
    const auto answer = [&window](const std::function<void(SelectPeriodsDialog &)> &with) {
        QTimer::singleShot(0, [with] {
            if (auto *dialog =
                    dynamic_cast<SelectPeriodsDialog *>(QApplication::activeModalWidget()))
                with(*dialog);
        });
        window.equityReportButton->click();
    };
    // Both periods chosen, then Cancel: no workbook, the window stays.
    answer([](SelectPeriodsDialog &dialog) {
        dialog.fromPeriodBox->setCurrentIndex(dialog.fromPeriodBox->findData(3));
        dialog.toPeriodBox->setCurrentIndex(dialog.toPeriodBox->findData(5));
        dialog.cancelButton->click();
    });
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
    // The choice is kept; an empty end refuses with its message.
    answer([](SelectPeriodsDialog &dialog) {
        dialog.toPeriodBox->setCurrentIndex(0);
        dialog.exportButton->click();
    });
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Choose the first and last period."});
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(window.isVisible());
    answer([](SelectPeriodsDialog &dialog) {
        EXPECT_EQ(dialog.fromPeriodBox->currentData().toInt(), 3);
        dialog.toPeriodBox->setCurrentIndex(dialog.toPeriodBox->findData(5));
        dialog.accountBoxes[0]->setChecked(true);
        dialog.exportButton->click();
    });
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened.front().endsWith(u".xlsx"));
    EXPECT_TRUE(window.state().periodChoice.accounts[0]);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace velder
