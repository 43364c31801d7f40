// The ETI's check of the service records: the first fault stops it and is
// shown; it deletes nothing.
#include "incentives/eti_fixture.h"
#include "incentives/etiposting/eti_service_check.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

struct RecordCase {
    const char *name;
    // An empty string stands for a date that is not filled in. The order matters: the checks
    // compare each period with its neighbours.
    QList<std::pair<const char *, const char *>> periods; // start, end of employee 2
    const char *fault;                                    // nullptr: sound
};

// Each faulty case breaks one rule. An open period is allowed only as the last, a start may not
// precede the previous end, and 1949-12-31 is one day too early. In the sound case the second
// period starts the day after the first ends.
const RecordCase RecordCases[] = {
    {"OpenPeriodThatIsNotTheLast",
     {{"2020-01-01", ""}, {"2021-01-01", ""}},
     "Missing dismissal date for employee 2"},
    {"EndWithoutStart",
     {{"", "2020-12-31"}, {"2021-01-01", ""}},
     "Missing employment start date for employee 2"},
    {"StartBeforeThePreviousEnd",
     {{"2020-01-01", "2020-12-31"}, {"2020-06-01", ""}},
     "Employment start date is before previous dismissal date for employee 2"},
    {"RowWithoutDates",
     {{"2020-01-01", "2020-12-31"}, {"", ""}},
     "Service period without dates for employee 2"},
    {"StartBefore1950", {{"1949-12-31", ""}}, "Employment start date before 1950 for employee 2"},
    {"Sound", {{"2020-01-01", "2020-12-31"}, {"2021-01-01", ""}}, nullptr},
};

class EtiServiceCheckTest : public testing::TestWithParam<RecordCase> {};

TEST_P(EtiServiceCheckTest, FirstFaultIsShownAndNothingDeleted)
{
    const RecordCase &test = GetParam();
    EtiFixture eti;
    for (const auto &[start, end] : test.periods)
        eti.addRow(QStringLiteral("Ontslag"),
                   {{"Nommer", "2"}, {"Indiensdatum", start}, {"Ontslagdatum", end}});
    eti.open();

    // The return value is true only when no fault was found.
    EXPECT_EQ(checkServiceRecords(*eti.fixture.session, eti.data), test.fault == nullptr);

    // Comparing the whole list also proves that a fault is shown just once and that sound records
    // show nothing.
    EXPECT_EQ(eti.fixture.prompt.texts(),
              test.fault ? QStringList{QString::fromLatin1(test.fault)} : QStringList{});
    // The count must match what was inserted, even for the row without dates.
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT COUNT(*) AS v FROM {db}.Ontslag")),
              QStringList{QString::number(test.periods.size())});
    // After a fault the employees dataset stays on the employee concerned, here 2; after a sound
    // check it stands on employee 1.
    EXPECT_EQ(eti.data.employees.field("Nommer").asInteger(), test.fault ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Records, EtiServiceCheckTest, testing::ValuesIn(RecordCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
