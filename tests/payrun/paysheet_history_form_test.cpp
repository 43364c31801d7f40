// The pay-sheet history form offscreen: its menus run their commands after
// their questions, and closing puts the company's dates back.
#include "payrun/paysheet_history_form.h"

#include "platform/report/report.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives a real history form through its menu actions, with scripted answers in place of dialogs.
// The fixture seeds two periods, a company record and one posted pay sheet in period 1; the form
// then writes its own dates into that shared company record while open. Reports land in a list and
// documents in a recording opener, so the test reads results there and in the tables.
class PaysheetHistoryFormTest : public ::testing::Test {
protected:
    PaysheetHistoryFormTest()
    {
        data.Tablemagt.open();
        data.Table6.open();
        appendPeriod(data.Table6, 1, QDate(2026, 3, 1), QDate(2026, 3, 31), "JA");
        appendPeriod(data.Table6, 2, QDate(2026, 4, 1), QDate(2026, 4, 30));
        data.Tablemagt.edit();
        // A date outside both periods, so finding it again after closing can't be confused with a
        // date taken from a period.
        data.Tablemagt.field("BPerDatum").setDate(QDate(2020, 1, 1));
        data.Tablemagt.field("Periode").setInteger(2);
        data.Tablemagt.post();
        auto posted = fixture.openTable("Bstaat1");
        posted->append();
        posted->field("Periode").setInteger(1);
        posted->field("Nommer").setInteger(1);
        posted->field("Naam").setString(QStringLiteral("Adams J"));
        posted->field("Betaal").setString(QStringLiteral("Betaal"));
        posted->field("Bedr1").setMoney(rands("5000.00"));
        posted->field("Totverd").setMoney(rands("5000.00"));
        posted->post();
    }

    // Finds the action by its exact caption. FAIL returns only from this helper, so the calling
    // test carries on after a missing caption.
    void trigger(TFormPaysheet &form, const QString &caption)
    {
        for (QAction *action : form.findChildren<QAction *>())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        FAIL() << "no " << caption.toStdString();
    }

    PayrollFixture fixture;
    // Bound to the fixture's data, so it must stay declared after fixture.
    TFormdata &data = *fixture.data;
    RecordingDocumentOpener opener;
    QList<Report> reports;
};

TEST_F(PaysheetHistoryFormTest, MenusAskFirstAndClosingRestoresTheCompanysDates)
{
    TFormPaysheet form(data, opener, nullptr,
                       [this](const Report &report) { reports.append(report); });
    EXPECT_EQ(form.windowTitle(), "Paysheet History");
    EXPECT_EQ(data.Tablemagt.field("BPerDatum").asDate(), QDate(2026, 3, 1));

    // Answers are queued before the trigger because the question is asked while the action runs.
    fixture.prompt.queueAnswer(Answer::No);
    trigger(form, "Print Report");
    EXPECT_TRUE(reports.isEmpty());
    fixture.prompt.queueAnswer(Answer::Yes);
    trigger(form, "Print Report");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].rows.size(), 1);

    fixture.prompt.queueAnswer(Answer::Yes);
    trigger(form, "Export to Excel");
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].endsWith("/Paysheet_Export.csv"));
    EXPECT_TRUE(QFile::exists(opener.opened[0]));

    fixture.prompt.queueInput(QStringLiteral("0000"));
    trigger(form, "Rebuild History from Paysheets");
    // The code's input is second to last, since the error message follows it.
    EXPECT_TRUE(fixture.prompt.shown()[fixture.prompt.shown().size() - 2].masked);
    EXPECT_EQ(fixture.prompt.texts().last(), "Invalid code!");

    form.PeriodLookup->setCurrentIndex(0);
    // setCurrentIndex doesn't emit activated, which Qt keeps for the user's own choice, so it is
    // emitted by hand.
    emit form.PeriodLookup->activated(0);
    form.CheckBox1->click();
    EXPECT_EQ(data.Tablemagt.field("EPerDatum").asDate(), QDate(2026, 3, 31));
    trigger(form, "Exit");
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(data.Tablemagt.field("BPerDatum").asDate(), QDate(2020, 1, 1));
    // Period 2 again, matching the company's Periode, although period 1 was chosen above.
    EXPECT_EQ(data.Table6.field("Periodenr").asInteger(), 2);
}

} // namespace
} // namespace velder
