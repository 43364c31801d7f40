// The payment history written again from the posted pay sheets: the rows of
// one paid sheet, what a sheet not paid or a negative deduction gives, the
// doubling of a second run, and the authorization code that guards it.
#include "payrun/history/history_rebuild.h"

#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class HistoryRebuildTest : public ::testing::Test {
protected:
    HistoryRebuildTest()
    {
        fixture.data->company.open();
        auto periods = fixture.openTable("PERIODES");
        appendPeriod(*periods, 2, QDate(2026, 4, 1), QDate(2026, 4, 30), "JA");
        // Employee 1 is 66 at the end of the 2027 tax year, employee 2 is 40.
        auto masters = fixture.openTable("AANSTEL");
        for (const auto &[number, birth] :
             {std::pair{1, QDate(1960, 6, 1)}, std::pair{2, QDate(1986, 6, 1)}}) {
            EXPECT_TRUE(masters->locate({"Nommer"}, {number}));
            masters->edit();
            masters->field("Geboortedatum").setDate(birth);
            masters->post();
        }
    }

    // A posted sheet of period 2 with basic pay, the medical contribution,
    // PAYE, UIF and SDL.
    void addPostedSheet(int number, const QString &paid, const char *thirdDeduction = "0.00")
    {
        auto posted = fixture.openTable("Bstaat1");
        posted->append();
        posted->field("Periode").setInteger(2);
        posted->field("Nommer").setInteger(number);
        posted->field("Betaal").setString(paid);
        posted->field("Bedr1").setMoney(rands("5000.00"));
        posted->field("Kode01").setString(QStringLiteral("3601"));
        posted->field("Bedr4").setMoney(rands("800.00"));
        posted->field("Kode04").setString(QStringLiteral("3810"));
        posted->field("Bedrag1").setMoney(rands("350.00"));
        posted->field("Bedrag2").setMoney(rands("58.00"));
        posted->field("Bedrag3").setMoney(rands(thirdDeduction));
        posted->field("SDLAmount").setMoney(rands("58.00"));
        posted->field("Medcapped").setMoney(rands("300.00"));
        posted->post();
    }

    void rebuild()
    {
        fixture.data->allPaymentHistory.open();
        const auto progress = fixture.prompt.progress();
        rebuildPaymentHistory(*fixture.data, fixture.data->allPaymentHistory, *progress);
    }

    QStringList history()
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(fixture.payrollFolder);
        query.setSql(QStringLiteral("SELECT Periode, Klok, Rekening, Datum, Verwysing, Kode, "
                                    "printf('%.2f', Debiet / 10000.0), "
                                    "printf('%.2f', Krediet / 10000.0), Bygewerk "
                                    "FROM {db}.Trsaksie ORDER BY Nr"));
        query.open();
        return joinedRows(query);
    }

    PayrollFixture fixture;
};

QString historyRow(int number, int account, const char *code, const char *debit, const char *credit)
{
    return QStringLiteral("2|%1|%2|2026-04-30|Generated |%3|%4|%5|%6")
        .arg(number)
        .arg(account)
        .arg(QString::fromLatin1(code), QString::fromLatin1(debit), QString::fromLatin1(credit),
             PayrollFixture::UserName);
}

TEST_F(HistoryRebuildTest, PaidSheetGivesAccountsOneToTwentyTwo)
{
    addPostedSheet(1, "Betaal");
    addPostedSheet(2, "Betaal", "-20.00");
    addPostedSheet(5, "Betaal nie");
    rebuild();
    const QStringList sheet1 = {
        historyRow(1, 1, "3601", "0.00", "5000.00"), historyRow(1, 4, "3810", "0.00", "800.00"),
        historyRow(1, 11, "", "350.00", "0.00"),     historyRow(1, 12, "", "58.00", "0.00"),
        historyRow(1, 21, "4142", "58.00", "0.00"),  historyRow(1, 22, "4493", "800.00", "0.00")};
    const QStringList sheet2 = {
        historyRow(2, 1, "3601", "0.00", "5000.00"), historyRow(2, 4, "3810", "0.00", "800.00"),
        historyRow(2, 11, "", "350.00", "0.00"),     historyRow(2, 12, "", "58.00", "0.00"),
        historyRow(2, 13, "", "0.00", "20.00"),      historyRow(2, 21, "4142", "58.00", "0.00"),
        historyRow(2, 22, "4474", "800.00", "0.00")};
    EXPECT_EQ(history(), sheet1 + sheet2);
    EXPECT_EQ(fixture.prompt.progresses()[0]->steps, 3);

    rebuild();
    EXPECT_EQ(history(), sheet1 + sheet2 + sheet1 + sheet2);
}

TEST_F(HistoryRebuildTest, CodeGuardsTheRebuild)
{
    addPostedSheet(1, "Betaal");
    fixture.data->allPaymentHistory.open();
    const struct {
        const char *name;
        const RebuildCommandTexts &texts;
        std::optional<QString> typed;
        bool warned;
    } cases[] = {
        {"history form, wrong code", HistoryFormRebuild, QStringLiteral("1234"), true},
        {"history form, cancelled", HistoryFormRebuild, std::nullopt, false},
        {"pay sheet, wrong code", PaySheetRebuild, QStringLiteral("0000"), true},
        {"pay sheet, cancelled", PaySheetRebuild, std::nullopt, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt &prompt = fixture.prompt;
        const std::size_t before = prompt.shown().size();
        prompt.queueInput(c.typed);
        EXPECT_FALSE(runHistoryRebuild(*fixture.data, fixture.data->allPaymentHistory, c.texts));
        ASSERT_EQ(prompt.shown().size(), before + (c.warned ? 2 : 1));
        EXPECT_EQ(prompt.shown()[before].text, c.texts.codePrompt);
        EXPECT_EQ(prompt.shown()[before].caption, "Authorization Code");
        EXPECT_TRUE(prompt.shown()[before].masked);
        if (c.warned) {
            EXPECT_EQ(prompt.shown().back().text, "Invalid code!");
        }
        EXPECT_TRUE(history().isEmpty());
    }

    fixture.prompt.queueInput(QStringLiteral("1357"));
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(
        runHistoryRebuild(*fixture.data, fixture.data->allPaymentHistory, HistoryFormRebuild));
    EXPECT_EQ(fixture.prompt.texts().mid(fixture.prompt.texts().size() - 3),
              (QStringList{HistoryFormRebuild.accepted, HistoryFormRebuild.question,
                           HistoryFormRebuild.complete}));
    EXPECT_EQ(fixture.prompt.defaultAnswerOf(HistoryFormRebuild.question), Answer::No);
    EXPECT_EQ(history().size(), 6);
}

} // namespace
} // namespace velder
