// Accepting the new ETI for a selection, and zeroing it below the minimum wage.
#include "incentives/eti_fixture.h"
#include "incentives/etiposting/eti_acceptance.h"
#include "platform/error.h"
#include "setup/reference/eti_month_template.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// Months 3 to 5 of every employee: ETI 1, ETI_m <employee>.<month>; the
// summary's ETI_m 100 + month.
class EtiAcceptTest : public testing::Test {
protected:
    // The rows are written before the tables are opened. seedEtiMonths supplies the twelve summary
    // rows that the loop below goes through.
    void SetUp() override
    {
        seedEtiMonths(*eti.fixture.databases, eti.fixture.payrollFolder, DatabaseKind::Payroll);
        // The new ETI differs for each employee and month, so a value taken from the wrong row
        // would show: employee 5 in month 4 has 5.4, which is 54000 units.
        for (int employee : {1, 2, 5})
            for (int month = 3; month <= 5; ++month)
                eti.addRow(QStringLiteral("ETIReport"),
                           {{"No", QString::number(employee)},
                            {"Month", QString::number(month)},
                            {"ETI", "1"},
                            {"ETI_m", QStringLiteral("%1.%2").arg(employee).arg(month)}});
        auto summary = eti.fixture.openTable(QStringLiteral("ETIMaand"));
        for (summary->first(); !summary->eof(); summary->next()) {
            summary->edit();
            // Adding the month number as single units makes each summary amount unique: R100 is
            // 1000000 units, so April holds 1000004.
            summary->field("ETI_m").setMoney(
                rands("100") + Money::fromUnits(summary->field("Nommer").asInteger()));
            summary->post();
        }
        eti.open();
    }

    QStringList posted()
    {
        return eti.lines(QStringLiteral(
            "SELECT No || ':' || Month || '=' || ETI AS v FROM {db}.ETIReport ORDER BY No, Month"));
    }
    QStringList summary()
    {
        // ETI_per may still be empty, and without ifnull such a month would lose its whole line.
        return eti.lines(QStringLiteral(
            "SELECT Nommer || '=' || ifnull(ETI_per, '') AS v FROM {db}.ETIMaand ORDER BY Nommer"));
    }

    EtiFixture eti;
};

TEST_F(EtiAcceptTest, OnlyTheChosenEmployeeMonthAndSummaryMonthTakeTheNewEti)
{
    // The expected lists are the state before the call with one line changed in each, so comparing
    // the full lists also proves that the other rows were left alone.
    QStringList rows = posted();
    QStringList months = summary();
    // Twelve rows in order of month number put April at index 3, which is changed below.
    ASSERT_EQ(months.size(), 12);
    rows[posted().indexOf(QStringLiteral("5:4=10000"))] = QStringLiteral("5:4=54000");
    months[3] = QStringLiteral("4=1000004");

    // The boxes are from month, to month, from employee and to employee; here both ranges hold a
    // single value.
    acceptNewEti(eti.data, {"4", "4", "5", "5"});

    EXPECT_EQ(posted(), rows);
    EXPECT_EQ(summary(), months);
}

TEST_F(EtiAcceptTest, ABoxWithoutAWholeNumberChangesNoRow)
{
    const QStringList rows = posted();
    const QStringList months = summary();

    // The bad box is the third one, after two valid months. All the boxes have to be read before
    // the first row is written, or this call could leave part of its work behind.
    EXPECT_THROW(acceptNewEti(eti.data, {"3", "5", "x", "5"}), Error);

    EXPECT_EQ(posted(), rows);
    EXPECT_EQ(summary(), months);
}

// A minimum wage as typed in, set against the gross of one employee.
struct WageCase {
    const char *name;
    const char *minimumWage;
    const char *grossOfEmployee2; // month 1
    // In rands; the test converts it to units before comparing it with the stored amount.
    const char *etiLeft;          // ETI_m of that month afterwards; nullptr: an error
    bool noted;
};

// The comparison is strict: 4067 against 4067 keeps its ETI and 4000 loses it. With a minimum of 0
// a gross of 0 is kept as well, while -10 is below it and is zeroed.
const WageCase WageCases[] = {
    {"BelowTheMinimum", "4067.00", "4000", "0", true},
    {"AtTheMinimum", "4067.00", "4067", "250", false},
    {"ZeroMinimumKeepsZeroGross", "0", "0", "250", false},
    {"ZeroMinimumZeroesNegativeGross", "0", "-10", "0", true},
    {"NoAmount", "abc", "4000", nullptr, false},
};

class EtiMinimumWageTest : public testing::TestWithParam<WageCase> {};

TEST_P(EtiMinimumWageTest, EtiGoesBelowTheMinimumWage)
{
    const WageCase &test = GetParam();
    EtiFixture eti;
    // Employee 1 earns more than each minimum in the table, so its ETI_m of R300, 3000000 units,
    // must come through unchanged.
    eti.addRow(QStringLiteral("ETIReport"),
               {{"No", "1"}, {"Month", "1"}, {"Gross_m", "5000"}, {"ETI_m", "300"}});
    eti.addRow(QStringLiteral("ETIReport"),
               {{"No", "2"},
                {"Month", "1"},
                {"Gross_m", QString::fromLatin1(test.grossOfEmployee2)},
                {"ETI_m", "250"}});
    eti.open();
    const QString query =
        QStringLiteral("SELECT No || '=' || ETI_m AS v FROM {db}.ETIReport ORDER BY No");
    const QStringList before = eti.lines(query);

    // This branch has to return before the end of the test, where etiLeft is converted and must
    // not be null. An amount that cannot be read changes no row.
    if (!test.etiLeft) {
        EXPECT_THROW(zeroBelowMinimumWage(eti.data, QString::fromLatin1(test.minimumWage)), Error);
        EXPECT_EQ(eti.lines(query), before);
        return;
    }
    const QStringList lines = zeroBelowMinimumWage(eti.data, QString::fromLatin1(test.minimumWage));

    EXPECT_EQ(eti.lines(query),
              (QStringList{"1=3000000", QStringLiteral("2=%1").arg(rands(test.etiLeft).units())}));
    // One line is returned for each employee whose ETI was zeroed; an untouched employee gives
    // none.
    EXPECT_EQ(lines, test.noted ? QStringList{"2, Botha P's Gross_m was under the minimum wage."}
                                : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Wages, EtiMinimumWageTest, testing::ValuesIn(WageCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
