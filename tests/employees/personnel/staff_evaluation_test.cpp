// The evaluation calculator over the master, projects and qualities, and the
// removal of one employee's evaluation.
#include "employees/personnel/staff_evaluation.h"

#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "support/master_rows.h"
#include "support/payroll_fixture.h"
#include "support/refused_inserts.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

struct QualityRow {
    double mark, weight;
};

struct ProjectRow {
    QString name;
    int calc;
    double typed, weight;
    QList<QualityRow> qualities;
};

class StaffEvaluationTest : public ::testing::Test {
protected:
    StaffEvaluationTest() { data.employees.open(); }

    void addProject(int employee, const ProjectRow &row)
    {
        auto projects = fixture.openTable(QStringLiteral("PROJEKTE"));
        projects->append();
        projects->field("Persoon").setInteger(employee);
        projects->field("Projek").setString(row.name);
        projects->field("Calc").setInteger(row.calc);
        projects->field("Punt").setFloat(row.typed);
        projects->field("Gewig").setFloat(row.weight);
        projects->post();
        auto qualities = fixture.openTable(QStringLiteral("EIENSKAP"));
        for (const QualityRow &quality : row.qualities) {
            qualities->append();
            qualities->field("Persoon").setInteger(employee);
            qualities->field("Projek").setString(row.name);
            qualities->field("Punt").setFloat(quality.mark);
            qualities->field("Gewig").setFloat(quality.weight);
            qualities->post();
        }
    }

    QStringList rowsOf(const QString &sql, int employee)
    {
        Query rows(*fixture.databases);
        rows.setDatabaseFolder(fixture.payrollFolder);
        rows.setSql(sql);
        rows.bind(QStringLiteral(":n"), employee);
        rows.open();
        return joinedRows(rows);
    }

    // "project|mark" as the grid shows the mark.
    QStringList projectMarksOf(int employee)
    {
        Query rows(*fixture.databases);
        rows.setDatabaseFolder(fixture.payrollFolder);
        rows.setSql(QStringLiteral("SELECT Projek, Punt FROM {db}.PROJEKTE WHERE Persoon = :n "
                                   "ORDER BY Nr"));
        rows.bind(QStringLiteral(":n"), employee);
        rows.open();
        QStringList marks;
        for (rows.first(); !rows.eof(); rows.next())
            marks << rows.value(QStringLiteral("Projek")).toString() + u'|' +
                         QString::number(rows.value(QStringLiteral("Punt")).toDouble(), 'f', 2);
        return marks;
    }

    double employeeMark(int employee)
    {
        return masterRowOf(data, employee).field("Punt").asFloat();
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
};

struct MarkCase {
    const char *what;
    QList<ProjectRow> projects;
    QStringList projectMarks;
    double employee;
};

TEST_F(StaffEvaluationTest, MarksProjectsFromQualitiesAndTheEmployeeFromProjects)
{
    const QList<MarkCase> cases = {
        {"qualities 8 (2) and 5 (1)", {{"Dak", 1, 0, 1, {{8, 2}, {5, 1}}}}, {"Dak|7.00"}, 70},
        {"projects 7 (3) and 9 (1)",
         {{"Dak", 0, 7, 3, {}}, {"Vloer", 0, 9, 1, {}}},
         {"Dak|7.00", "Vloer|9.00"},
         75},
        {"every weight 0", {{"Dak", 1, 4, 0, {{8, 0}, {5, 0}}}}, {"Dak|0.00"}, 0},
        {"typed mark counts, qualities ignored", {{"Dak", 0, 6, 1, {{9, 1}}}}, {"Dak|6.00"}, 60},
        {"calculated without qualities", {{"Dak", 1, 8, 2, {}}}, {"Dak|0.00"}, 0},
        {"no projects", {}, {}, 0},
    };
    // Each case is one employee of its own; one run marks them all.
    for (int at = 0; at < cases.size(); ++at) {
        fixture.addEmployee({10 + at, QStringLiteral("Case %1").arg(at), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("100.00")});
        setMasterFigure(data, 10 + at, "Punt", 55);
        for (const ProjectRow &project : cases[at].projects)
            addProject(10 + at, project);
    }

    calculateEvaluationMarks(*fixture.session, fixture.payrollFolder);

    for (int at = 0; at < cases.size(); ++at) {
        SCOPED_TRACE(cases[at].what);
        EXPECT_EQ(projectMarksOf(10 + at), cases[at].projectMarks);
        EXPECT_NEAR(employeeMark(10 + at), cases[at].employee, 1e-9);
    }
}

class TwoEvaluatedEmployees : public StaffEvaluationTest {
protected:
    TwoEvaluatedEmployees()
    {
        for (int number : {3, 4}) {
            fixture.addEmployee({number, QStringLiteral("Worker %1").arg(number),
                                 QStringLiteral("Aktief"), QStringLiteral("Boord"),
                                 QStringLiteral("100.00")});
            addProject(number, {"Dak", 1, 0, 1, {{8, 2}, {5, 1}}});
            addProject(number, {"Vloer", 0, 6, 1, {{9, 1}}});
        }
    }

    // "projects qualities" of the employee.
    QString evaluationOf(int employee)
    {
        return QStringLiteral("%1 %2")
            .arg(rowsOf(QStringLiteral("SELECT Nr FROM {db}.PROJEKTE WHERE Persoon = :n"), employee)
                     .size())
            .arg(rowsOf(QStringLiteral("SELECT Nr FROM {db}.EIENSKAP WHERE Persoon = :n"), employee)
                     .size());
    }
};

TEST_F(TwoEvaluatedEmployees, TwoYesAnswersDeleteOnlyThatEmployeesProjectsAndQualities)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(removeEvaluation(*fixture.session, fixture.payrollFolder, 3));

    EXPECT_EQ(evaluationOf(3), "0 0");
    EXPECT_EQ(evaluationOf(4), "2 3");
    const auto &shown = fixture.prompt.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Werknemer word ontslaan - verwyder alle rekords op die blad ?");
    EXPECT_EQ(shown[1].text, "LAASTE WAARSKYWING - verwyder alle rekords op die blad ?");
    EXPECT_EQ(shown[1].question, QuestionKind::Warning);
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(TwoEvaluatedEmployees, NoAtTheFinalWarningOrAFailureKeepsEverything)
{
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(removeEvaluation(*fixture.session, fixture.payrollFolder, 3));
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);

    // The projects, deleted after their qualities, cannot be.
    refuseRowChanges(*fixture.databases, fixture.payrollFolder, QStringLiteral("PROJEKTE"),
                     QStringLiteral("DELETE"));
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(removeEvaluation(*fixture.session, fixture.payrollFolder, 3), Error);
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

TEST_F(TwoEvaluatedEmployees, ACalculatorRunThatFailsLeavesEveryMarkAsItWas)
{
    setMasterFigure(data, 1, "Punt", 55);
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    // Employee 1 (no projects) is marked first; employee 3's projects cannot be.
    refuseRowChanges(*fixture.databases, fixture.payrollFolder, QStringLiteral("PROJEKTE"),
                     QStringLiteral("UPDATE"));
    EXPECT_THROW(calculateEvaluationMarks(*fixture.session, fixture.payrollFolder), Error);
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

} // namespace
} // namespace velder
