// The employees' ETI month marks: the copy to the following month and the
// marking of employees without an ID number.
#include "incentives/eti_fixture.h"
#include "incentives/etiform/eti_month_marks.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// Each employee's marks as "Jan..Dec": T true, F false, - empty.
QStringList marks(EtiFixture &eti)
{
    // Each month field becomes one CASE expression giving a single character, and the SQL || joins
    // them, so an employee reads as its number, a space and twelve characters. NULL is tested
    // first because a NULL condition would otherwise fall through to ELSE and an empty mark would
    // read as F.
    QStringList fields;
    for (const QString &field : MonthMarkFields)
        fields.append(
            QStringLiteral("CASE WHEN \"%1\" IS NULL THEN '-' WHEN \"%1\" THEN 'T' ELSE 'F' END")
                .arg(field));
    return eti.lines(
        QStringLiteral("SELECT Nommer || ' ' || %1 AS v FROM {db}.AANSTEL ORDER BY Nommer")
            .arg(fields.join(QStringLiteral(" || "))));
}

// One copy from month to month with the state expected afterwards. The line above the table gives
// the marks every case starts from.
struct CopyCase {
    const char *name;
    int from;
    int to;
    // Expected lines of marks() in order of employee number, all three employees included, so that
    // a change to the wrong row shows too.
    QStringList after;
    int messages;
};

// Before: 1 "TT---------F", 2 "-T---------T", 5 all empty.
const CopyCase CopyCases[] = {
    {"JanuaryToFebruary", 1, 2, {"1 TT---------F", "2 -----------T", "5 ------------"}, 0},
    {"JanuaryToMarch", 1, 3, {"1 TT---------F", "2 -T---------T", "5 ------------"}, 3},
    {"DecemberToJanuary", 12, 1, {"1 FT---------F", "2 TT---------T", "5 ------------"}, 0},
    {"DecemberToMarch", 12, 3, {"1 TT---------F", "2 -T---------T", "5 ------------"}, 0},
};

class EtiMarkCopyTest : public testing::TestWithParam<CopyCase> {};

TEST_P(EtiMarkCopyTest, TheMarkGoesToTheFollowingMonthOnly)
{
    // Tool1 is the first character of a line, Tool2 the second and Bklere2 the twelfth, so these
    // five settings give the starting marks of employees 1 and 2, while 5 stays empty.
    const CopyCase &test = GetParam();
    EtiFixture eti;
    eti.setEmployee(1, QStringLiteral("Tool1"), QStringLiteral("True"));
    eti.setEmployee(1, QStringLiteral("Tool2"), QStringLiteral("True"));
    eti.setEmployee(1, QStringLiteral("Bklere2"), QStringLiteral("False"));
    eti.setEmployee(2, QStringLiteral("Tool2"), QStringLiteral("True"));
    eti.setEmployee(2, QStringLiteral("Bklere2"), QStringLiteral("True"));
    eti.open();
    // Queued before the call, so that a question put during the copy finds its answer.
    eti.fixture.prompt.queueAnswer(Answer::Yes);

    copyMonthMarks(*eti.fixture.session, eti.data, test.from, test.to);

    // An empty mark is copied like any other: from January to February employee 2 loses its T,
    // because its January is empty. From December to January employee 1 takes over F and employee
    // 2 takes over T.
    EXPECT_EQ(marks(eti), test.after);
    // January to March is refused once for each of the three employees, hence 3. December to March
    // leaves the marks alone too, but without a message.
    EXPECT_EQ(eti.fixture.prompt.count(ShownKind::Inform), test.messages);
    if (test.messages) {
        EXPECT_EQ(eti.fixture.prompt.texts().last(), NotAFollowingMonth);
    }
}

INSTANTIATE_TEST_SUITE_P(Months, EtiMarkCopyTest, testing::ValuesIn(CopyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EtiMarks, WorkersWithoutIdAreMarkedForEveryMonthAndNoMarkIsCleared)
{
    EtiFixture eti;
    eti.setEmployee(1, QStringLiteral("ID nommer"), QStringLiteral("8001015009087"));
    eti.setEmployee(1, QStringLiteral("Tool3"), QStringLiteral("True"));
    eti.setEmployee(5, QStringLiteral("Tool3"), QStringLiteral("False"));
    eti.open();

    // Employee 1 has an ID number and keeps its marks, the T of Tool3 included. Employees 2 and 5
    // get twelve T's, and for 5 that replaces an explicit F.
    disableEtiWithoutId(*eti.fixture.session, eti.data);

    EXPECT_EQ(marks(eti), (QStringList{"1 --T---------", "2 TTTTTTTTTTTT", "5 TTTTTTTTTTTT"}));
}

TEST(EtiMarks, ResetEmptiesEveryMarkAfterItsQuestion)
{
    EtiFixture eti;
    eti.setEmployee(2, QStringLiteral("Tool5"), QStringLiteral("True"));
    eti.setEmployee(5, QStringLiteral("BKlere1"), QStringLiteral("False"));
    eti.open();
    const QStringList before = marks(eti);
    eti.fixture.prompt.queueAnswer(Answer::No);
    resetMonthMarks(*eti.fixture.session, eti.data);
    // After No even the F of employee 5 is still there; the later Yes turns T and F alike into
    // empty, not into F.
    EXPECT_EQ(marks(eti), before);

    eti.fixture.prompt.queueAnswer(Answer::Yes);
    resetMonthMarks(*eti.fixture.session, eti.data);

    EXPECT_EQ(marks(eti), (QStringList{"1 ------------", "2 ------------", "5 ------------"}));
}

} // namespace
