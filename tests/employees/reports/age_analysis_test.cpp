// The age analysis: the age groups with halves to even and crossed bounds,
// who counts as male and who is counted at all, and the window over the
// payroll's employees with a bound that is no whole number.
#include "employees/reports/age_analysis.h"
#include "employees/reports/age_analysis_form.h"
#include "platform/error.h"
#include "support/payroll_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(AgeAnalysisTest, AgeGroupsRoundHalvesToEven)
{
    struct Case {
        double age;
        int lower;
        int upper;
        int group;
    };
    const Case cases[] = {
        {29.4, 30, 50, 1}, {29.5, 30, 50, 2}, {30.5, 30, 50, 2}, {50.5, 30, 50, 2},
        {50.6, 30, 50, 3}, {40, 50, 30, 3},   {20, 50, 30, 1},   {30, 50, 30, 1},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(testing::Message() << item.age << " with " << item.lower << "-" << item.upper);
        EXPECT_EQ(ageGroup(item.age, item.lower, item.upper), item.group);
    }
}

TEST(AgeAnalysisTest, CountsActiveEmployeesByGender)
{
    const AgeCounts counts = countAgeGroups(
        {
            {"Aktief", "Manlik", 25},
            {"Aktief", "manlik", 25},
            {"Aktief", "", 40},
            {"Aktief", "Vroulik", 60},
            {"Onaktief", "Manlik", 40},
            {"aktief", "Manlik", 40},
        },
        30, 50);
    EXPECT_EQ(counts.male, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(counts.female, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(counts.total(), 4);

    const AgeCounts none = countAgeGroups({{"Onaktief", "Manlik", 40}}, 30, 50);
    EXPECT_EQ(none.total(), 0);
}

class AgeAnalysisFormTest : public ::testing::Test {
protected:
    AgeAnalysisFormTest()
    {
        fixture.addEmployee({3, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("250.00")});
        // The company's tax year ends on 28 February 2027.
        describe(1, "Manlik", QDate(2006, 6, 1)); // 20 years old
        describe(2, "", QDate(1986, 6, 1));       // 40
        describe(3, "Manlik", QDate(1956, 6, 1)); // 70
        describe(5, "Manlik", QDate(1986, 6, 1)); // inactive
        fixture.data->employees.open();
    }

    void describe(int number, const char *gender, const QDate &born)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->findKey({number}));
        master->edit();
        master->field("Geslag").setString(QString::fromLatin1(gender));
        master->field("Geboortedatum").setDate(born);
        master->post();
    }

    static QStringList boxes(const AgeAnalysisForm &window)
    {
        QStringList texts;
        for (int group = 0; group < 3; ++group)
            texts << window.male[group]->text() << window.female[group]->text()
                  << window.subTot[group]->text();
        return texts << window.totMale->text() << window.totFemale->text() << window.total->text();
    }

    PayrollFixture fixture;
};

TEST_F(AgeAnalysisFormTest, BoundThatIsNoWholeNumberCountsNothing)
{
    AgeAnalysisForm window(*fixture.session, *fixture.data);
    window.lowerAgeEdit->setText(QStringLiteral("3x"));
    window.summarizeButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"'3x' is not a whole number"});
    EXPECT_EQ(boxes(window), QStringList(12, QStringLiteral("0")));

    // After a summary, a refused bound leaves its figures standing.
    window.lowerAgeEdit->setText(QStringLiteral("30"));
    window.summarizeButton->click();
    const QStringList counted = boxes(window);
    window.upperAgeEdit->setText(QStringLiteral("50.5"));
    window.summarizeButton->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "'50.5' is not a whole number");
    EXPECT_EQ(boxes(window), counted);
    EXPECT_NE(counted, QStringList(12, QStringLiteral("0")));
}

TEST_F(AgeAnalysisFormTest, DefaultsCountTheActiveEmployees)
{
    AgeAnalysisForm window(*fixture.session, *fixture.data);
    EXPECT_EQ(window.lowerAgeEdit->text(), "30");
    EXPECT_EQ(window.upperAgeEdit->text(), "50");
    fixture.data->employees.last();
    window.summarizeButton->click();
    EXPECT_EQ(boxes(window),
              (QStringList{"1", "0", "1", "0", "1", "1", "1", "0", "1", "2", "1", "3"}));
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Done!"});
    EXPECT_EQ(fixture.data->employees.field("Nommer").asInteger(), 1); // back at the first row
    window.show();
    EXPECT_TRUE(window.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("age_analysis.png"))));
}

} // namespace
} // namespace velder
