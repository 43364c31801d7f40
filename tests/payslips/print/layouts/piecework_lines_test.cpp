// The piecework lines: the running mean of an activity's tariff, the adjusted
// tariff, and each employee's lines and total on his own slip.
#include "payslips/print/layouts/piecework_lines.h"

#include "payslips/print/payslip_payroll.h"

namespace velder {
namespace {

TEST(PieceworkLinesTest, AFurtherLineTakesTheMeanOfTheKeptAndTheNewTariff)
{
    struct Step {
        const char *tariff;
        double adjQty;
        const char *subTotal;
        const char *meanTariff;
        const char *adjTariff;
    };
    const Step steps[] = {{"10.00", 4, "40.00", "10.00", "10.00"},
                          {"12.00", 4, "48.00", "11.00", "11.00"},
                          {"12.00", 2, "24.00", "11.50", "11.20"}};
    QList<PieceworkLine> lines;
    const QHash<QString, int> accounts{{QStringLiteral("Pluk"), 3}};
    for (const Step &step : steps) {
        addBundleLine(lines,
                      {7, QStringLiteral("Pluk"), rands(step.tariff), step.adjQty,
                       rands(step.tariff), step.adjQty, rands(step.subTotal), std::nullopt},
                      accounts);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].Tariff, rands(step.meanTariff));
        EXPECT_EQ(lines[0].AdjTariff, rands(step.adjTariff));
    }
    EXPECT_EQ(lines[0].Qty, 10);
    EXPECT_EQ(lines[0].subtotal, rands("112.00"));
    EXPECT_EQ(lines[0].payAccount, 3);
}

TEST(PieceworkLinesTest, AnActivityWhoseAdjustedQuantityAddsToNothingHasNoAdjustedTariff)
{
    QList<PieceworkLine> lines;
    for (const double adjQty : {2.0, -2.0})
        addBundleLine(lines,
                      {7, QStringLiteral("Snoei"), rands("5.00"), 1, rands("5.00"), adjQty,
                       rands("10.00"), std::nullopt},
                      {});
    EXPECT_EQ(lines[0].AdjTariff, Money());
    EXPECT_FALSE(lines[0].payAccount);
}

class PieceworkSlipTest : public testing::Test {
protected:
    PieceworkSlipTest()
    {
        payroll.addStandardRows();
        auto activities = payroll.fixture.openTable(QStringLiteral("Activities"));
        activities->append();
        activities->field("Activity").setString(QStringLiteral("Pluk"));
        activities->field("Account").setInteger(4);
        activities->post();
    }

    void addBundle(int bundle, bool posted, int period,
                   const QList<std::pair<int, const char *>> &workers)
    {
        auto main = payroll.fixture.openTable(QStringLiteral("PWMain"));
        main->append();
        main->field("No").setInteger(bundle);
        main->field("Posted").setBool(posted);
        main->field("Period").setInteger(period);
        main->field("Activity").setString(QStringLiteral("Pluk"));
        main->post();
        auto detail = payroll.fixture.openTable(QStringLiteral("PWDetail"));
        for (const auto &[worker, subTotal] : workers) {
            detail->append();
            detail->field("BundleNo").setInteger(bundle);
            detail->field("WorkerNo").setInteger(worker);
            detail->field("Qty").setFloat(1);
            detail->field("AdjQty").setFloat(1);
            detail->field("Tariff").setMoney(rands(subTotal));
            detail->field("AdjTariff").setMoney(rands(subTotal));
            detail->field("SubTot").setMoney(rands(subTotal));
            detail->post();
        }
    }

    PayslipPayroll payroll;
};

TEST_F(PieceworkSlipTest, TwoEmployeesWithOneActivityGetRowsAndSlipsOfTheirOwn)
{
    addBundle(1, true, 1, {{1, "31.00"}, {2, "47.00"}});
    addBundle(2, true, 1, {{1, "22.00"}});
    addBundle(3, false, 1, {{1, "900.00"}});
    addBundle(4, true, 2, {{2, "800.00"}});
    // The second worker's quantity of many decimals prints as a clerk writes it.
    auto detail = payroll.fixture.openTable(QStringLiteral("PWDetail"));
    ASSERT_TRUE(detail->locate({QStringLiteral("BundleNo"), QStringLiteral("WorkerNo")}, {1, 2}));
    detail->edit();
    detail->field("Qty").setFloat(7.33333333333333);
    detail->post();

    const QHash<int, QList<PieceworkLine>> lines =
        collectPiecework(*payroll.fixture.data, {1, 2, 5});
    ASSERT_EQ(lines.value(1).size(), 1);
    ASSERT_EQ(lines.value(2).size(), 1);
    EXPECT_FALSE(lines.contains(5));
    EXPECT_EQ(lines.value(1)[0].subtotal, rands("53.00"));
    EXPECT_EQ(lines.value(2)[0].subtotal, rands("47.00"));
    EXPECT_EQ(lines.value(2)[0].payAccount, 4);

    for (const PayslipKind kind : {PayslipKind::A5Piecework, PayslipKind::WithPiecework}) {
        const PositionedDocument document = payroll.prepare(kind);
        ASSERT_EQ(document.layouts.size(), 3) << "one preparation per employee";
        // Amounts carry the local currency symbol, if any.
        const QStringList first = document.layouts[0].blocks[0].visibleTexts();
        const QString second = document.layouts[1].blocks[0].visibleTexts().join(u'|');
        EXPECT_EQ(first.count(QStringLiteral("Pluk")), 1);
        EXPECT_TRUE(first.join(u'|').contains(u"53.00"));
        EXPECT_FALSE(first.join(u'|').contains(u"47.00"));
        EXPECT_TRUE(second.contains(u"47.00"));
        EXPECT_TRUE(second.contains(u"|7.33|")) << second.toStdString();
        EXPECT_FALSE(second.contains(u"7.333"));
        EXPECT_FALSE(second.contains(u"53.00"));
    }
}

} // namespace
} // namespace velder
