// Rules of the company record, the periods, the posted pay sheets and the
// payment-history view of the detail report.
#include "data/recordrules/period_rules.h"
#include "support/money_text.h"

#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// Walks the view from its first record to its last, so it sees what the filter lets through, in
// the view's order. The cursor is left at the end.
QList<qint64> periodsShown(Table &history)
{
    QList<qint64> periods;
    for (history.first(); !history.eof(); history.next())
        periods.append(history.field("Periode").asInteger());
    return periods;
}

} // namespace

TEST(CompanyRules, EmptyTaxTablesBecomeRsaOnSave)
{
    PayrollFixture fixture;
    Table &company = fixture.data->company;
    company.open();
    company.edit();
    // The empty value is filled in while posting, so the field can be read straight after it.
    company.field("BelastingTabelle").clear();
    company.post();
    EXPECT_EQ(company.field("BelastingTabelle").asString(), QStringLiteral("R.S.A."));

    company.edit();
    company.field("BelastingTabelle").setString(QStringLiteral("Namibia"));
    company.post();
    // A name that was already filled in must be kept; reading FIRMA through a separate table shows
    // what was stored.
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("BelastingTabelle").asString(),
              QStringLiteral("Namibia"));
}

TEST(PeriodRules, NewPeriodIsNotPostedAndOneWithoutNumberIsNotStored)
{
    PayrollFixture fixture;
    Table &periods = fixture.data->periods;
    periods.open();
    const int before = periods.recordCount();
    periods.append();
    // The default is set on append, before a period number exists.
    EXPECT_EQ(periods.field("Opdateer").asString(), QStringLiteral("NEE"));
    // No Periodenr was given, so the post is aborted, the new record is dropped without a message
    // and the number of stored periods stays as it was.
    EXPECT_THROW(periods.post(), Abort);
    EXPECT_EQ(periods.state(), DatasetState::Browse);
    EXPECT_EQ(fixture.openTable(QStringLiteral("PERIODES"))->recordCount(), before);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST(PeriodRules, StatutoryTotalIsExactToFourDecimals)
{
    PayrollFixture fixture;
    Table &periods = fixture.data->periods;
    periods.open();
    periods.append();
    periods.field("Periodenr").setInteger(7);
    // 12.3456 + 0.0001 + 100.1111 = 112.4568. Rounding any part to cents first would lose the
    // 0.0001.
    periods.field("PayableUIF").setMoney(rands("12.3456"));
    periods.field("PayableSDL").setMoney(rands("0.0001"));
    periods.field("PAYE").setMoney(rands("100.1111"));
    periods.post();
    ASSERT_TRUE(periods.locate({QStringLiteral("Periodenr")}, {7}));
    EXPECT_EQ(periods.field("Total").asMoney(), rands("112.4568"));
}

TEST(PostedPaySheetRules, FinalTariffIsEarningsPerHourWorked)
{
    PayrollFixture fixture;
    auto posted = fixture.openTable(QStringLiteral("Bstaat1"));
    // Worker 1 earns 1000 in 8 hours, which is 125 an hour. Worker 2 has no hours, so the tariff
    // stays null and nothing is divided by zero.
    for (const auto &[number, hours] : {std::pair{1, 8.0}, std::pair{2, 0.0}}) {
        posted->append();
        posted->field("Periode").setInteger(1);
        posted->field("Nommer").setInteger(number);
        posted->field("Totverd").setMoney(rands("1000"));
        posted->field("UreGewerk").setFloat(hours);
        posted->post();
    }
    Table &view = fixture.data->paymentHistory;
    view.open();
    ASSERT_TRUE(view.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_DOUBLE_EQ(view.field("FinalTariff").asFloat(), 125.0);
    ASSERT_TRUE(view.locate({QStringLiteral("Nommer")}, {2}));
    EXPECT_TRUE(view.field("FinalTariff").isNull());
}

TEST(PaymentHistoryFilter, ShowsOnlyTheDetailReportsPeriodRange)
{
    PayrollFixture fixture;
    auto history = fixture.openTable(QStringLiteral("Trsaksie"));
    for (int period = 1; period <= 5; ++period) {
        history->append();
        history->field("Klok").setInteger(1);
        history->field("Rekening").setInteger(1);
        history->field("Periode").setInteger(period);
        history->post();
    }
    Session &session = *fixture.session;
    // Both ends of the range belong to it: from 2 to 4 shows periods 2, 3 and 4 of the five
    // stored.
    session.detailPeriodFrom = 2;
    session.detailPeriodTo = 4;
    // Setting the session's range changes nothing in the view by itself; this call carries it
    // over, and here it does so before the view is opened.
    applyDetailPeriodFilter(*fixture.data);
    Table &view = fixture.data->reportTransactions;
    view.open();
    EXPECT_EQ(periodsShown(view), (QList<qint64>{2, 3, 4}));

    // a new range applies to the open view as well
    session.detailPeriodFrom = 5;
    // The range may run past the last stored period: of 5 to 9 only period 5 exists.
    session.detailPeriodTo = 9;
    applyDetailPeriodFilter(*fixture.data);
    EXPECT_EQ(periodsShown(view), (QList<qint64>{5}));
}
