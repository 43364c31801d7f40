// The employee records dialog's steps over every employee of the master:
// utilisation, the leave totals "A" and "B", the consolidation and "Ontslag".
#include "employees/personnel/personnel_records.h"

#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "support/master_rows.h"
#include "support/payroll_fixture.h"
#include "support/refused_inserts.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

struct LeaveRow {
    int employee;
    QDate begin, end;
    double earned, paid, unpaid, sick, compassionate, absent;
};

class PersonnelRecordsTest : public ::testing::Test {
protected:
    PersonnelRecordsTest()
    {
        data.company.open();
        data.employees.open();
        Table &company = data.company;
        company.first();
        company.edit();
        company.field("BPerDatum").setDate(QDate(2024, 3, 1));
        company.field("EPerDatum").setDate(QDate(2024, 3, 31));
        company.post();
    }

    void addLeave(const LeaveRow &row)
    {
        auto leave = fixture.openTable(QStringLiteral("LEAVE"));
        leave->append();
        leave->field("KlokNr").setInteger(row.employee);
        if (row.begin.isValid())
            leave->field("BDatum").setDate(row.begin);
        if (row.end.isValid())
            leave->field("EDatum").setDate(row.end);
        leave->field("Inkrement").setFloat(row.earned);
        leave->field("BV").setFloat(row.paid);
        leave->field("OV").setFloat(row.unpaid);
        leave->field("SV").setFloat(row.sick);
        leave->field("MV").setFloat(row.compassionate);
        leave->field("ASV").setFloat(row.absent);
        leave->post();
    }

    // Employee 1: a row exactly over the dates, one that straddles the
    // begin date and one without dates.  Employee 2 has no rows.
    void addMarchLeave()
    {
        addLeave({1, QDate(2024, 3, 1), QDate(2024, 3, 31), 1.25, 2, 0.5, 1, 3, 0.25});
        addLeave({1, QDate(2024, 2, 25), QDate(2024, 3, 3), 5, 4, 0, 0, 0, 0});
        addLeave({1, {}, {}, 7, 0, 0, 1, 0, 1});
    }

    Table &masterOf(int employee) { return masterRowOf(data, employee); }

    void setMaster(int employee, const char *field, double value)
    {
        setMasterFigure(data, employee, field, value);
    }

    // The master's leave totals "Verlofopgehoop BV OV SV MV ASV".
    QString totalsOf(int employee)
    {
        Table &master = masterOf(employee);
        QStringList values;
        for (const char *field : {"Verlofopgehoop", "BV", "OV", "SV", "MV", "ASV"})
            values << QString::number(master.field(QString::fromLatin1(field)).asFloat());
        return values.join(' ');
    }

    // Each leave row of the employee as "begin|end|Inkrement|BV|OV|SV|MV|ASV|reason".
    QStringList leaveOf(int employee)
    {
        Query rows(*fixture.databases);
        rows.setDatabaseFolder(fixture.payrollFolder);
        rows.setSql(QStringLiteral("SELECT BDatum, EDatum, Inkrement, BV, OV, SV, MV, ASV, "
                                   "VerlofRede FROM {db}.LEAVE WHERE KlokNr = :n "
                                   "ORDER BY BDatum, Inkrement"));
        rows.bind(QStringLiteral(":n"), employee);
        rows.open();
        return joinedRows(rows);
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
};

TEST_F(PersonnelRecordsTest, UtilisationIsTheDutiesMinutesInHoursForEveryEmployee)
{
    auto duties = fixture.openTable(QStringLiteral("PLIGTE"));
    for (const auto &[frequency, minutes] : {std::pair{3, 20}, std::pair{2, 15}}) {
        duties->append();
        duties->field("KlokNr").setInteger(1);
        duties->field("Freq").setFloat(frequency);
        duties->field("Minute").setFloat(minutes);
        duties->post();
    }
    setMaster(1, "Werksure", 45);
    setMaster(2, "Benutting", 7); // no duties: back to 0

    calculateScheduledUtilisation(data);

    EXPECT_DOUBLE_EQ(masterOf(1).field("Benutting").asFloat(), 1.5);
    EXPECT_NEAR(masterOf(1).field("Pers").asFloat(), 3.33, 0.005);
    EXPECT_DOUBLE_EQ(masterOf(2).field("Benutting").asFloat(), 0);
}

TEST_F(PersonnelRecordsTest, CalculatorACountsRowsWhollyBetweenTheDatesAndBCountsEveryRow)
{
    addMarchLeave();
    setMaster(2, "BV", 9);

    calculateLeaveTotals(data, LeaveRowsCounted::BetweenDates);
    EXPECT_EQ(totalsOf(1), "1.25 2 0.5 1 3 0.25");
    EXPECT_EQ(totalsOf(2), "0 0 0 0 0 0");

    calculateLeaveTotals(data, LeaveRowsCounted::All);
    EXPECT_EQ(totalsOf(1), "13.25 6 0.5 2 3 1.25");
    EXPECT_EQ(totalsOf(2), "0 0 0 0 0 0");
}

TEST_F(PersonnelRecordsTest, AFailureLeavesEveryEmployeesFiguresAsTheyWere)
{
    addMarchLeave();
    auto duties = fixture.openTable(QStringLiteral("PLIGTE"));
    duties->append();
    duties->field("KlokNr").setInteger(1);
    duties->field("Freq").setFloat(1);
    duties->field("Minute").setFloat(60);
    duties->post();
    // The last employee's row cannot be written.
    refuseRowChanges(*fixture.databases, fixture.payrollFolder, QStringLiteral("AANSTEL"),
                     QStringLiteral("UPDATE"), QStringLiteral("WHEN NEW.Nommer = 5"));
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);

    EXPECT_THROW(calculateScheduledUtilisation(data), Error);
    EXPECT_THROW(calculateLeaveTotals(data, LeaveRowsCounted::All), Error);
    EXPECT_THROW(calculateLeaveTotals(data, LeaveRowsCounted::BetweenDates), Error);

    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

TEST_F(PersonnelRecordsTest, ConsolidationLeavesOneGeneratedRowPerEmployeeAndRunsTheSameTwice)
{
    const struct {
        bool english;
        QString reason;
    } cases[] = {{false, QStringLiteral("Gekonsolideer")}, {true, QStringLiteral("Consolidated")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        Query clear(*fixture.databases);
        clear.setDatabaseFolder(fixture.payrollFolder);
        clear.setSql(QStringLiteral("DELETE FROM {db}.LEAVE"));
        clear.execute();
        addMarchLeave();
        fixture.session->english = c.english;
        const QStringList expected = {"||7|0|0|1|0|1|", "2024-02-25|2024-03-03|5|4|0|0|0|0|",
                                      "2024-03-01|2024-03-31|1.25|2|0.5|1|3|0.25|" + c.reason};
        for (int run = 1; run <= 2; ++run) {
            fixture.prompt.queueAnswer(Answer::Yes);
            EXPECT_TRUE(consolidateEveryonesLeave(data));
            EXPECT_EQ(leaveOf(1), expected) << "run " << run;
            for (int without : {2, 5})
                EXPECT_EQ(leaveOf(without),
                          QStringList{"2024-03-01|2024-03-31|0|0|0|0|0|0|" + c.reason})
                    << "run " << run;
        }
        EXPECT_EQ(fixture.prompt.texts().last(),
                  c.english ? "Consolidate leave between dates ?"
                            : "Konsolideer verlof met datum soos ingelees ?");
        EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    }
}

TEST_F(PersonnelRecordsTest, ConsolidationChangesNothingOnNoOrOnAFailure)
{
    addMarchLeave();
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);

    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(consolidateEveryonesLeave(data));
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);

    // The last employee's generated row cannot be written.
    refuseInserts(*fixture.databases, fixture.payrollFolder, QStringLiteral("LEAVE"),
                  QStringLiteral("WHEN NEW.KlokNr = 5"));
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(consolidateEveryonesLeave(data), Error);
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

TEST_F(PersonnelRecordsTest, DatesMissingOrTheWrongWayRoundAreRefusedBeforeAnyChange)
{
    addMarchLeave();
    const struct {
        QDate begin, end;
    } cases[] = {
        {{}, QDate(2024, 3, 31)}, {QDate(2024, 3, 1), {}}, {QDate(2024, 4, 1), QDate(2024, 3, 31)}};
    for (const auto &c : cases) {
        Table &company = data.company;
        company.first();
        company.edit();
        company.field("BPerDatum").setDate(c.begin);
        company.field("EPerDatum").setDate(c.end);
        company.post();
        const QStringList withDates = everyRowOf(fixture, DatabaseKind::Payroll);

        EXPECT_THROW(calculateLeaveTotals(data, LeaveRowsCounted::BetweenDates), Error);
        EXPECT_THROW(consolidateEveryonesLeave(data), Error);

        EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), withDates);
    }
    EXPECT_TRUE(fixture.prompt.shown().empty()); // not even the question
    fixture.session->english = true;
    try {
        consolidateEveryonesLeave(data);
        FAIL() << "no refusal";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  "Enter the begin date and the end date, the begin date before the end date.");
    }
}

class EmployeeRecordsRemoval : public PersonnelRecordsTest {
protected:
    EmployeeRecordsRemoval()
    {
        for (int number : {3, 4}) {
            fixture.addEmployee({number, QStringLiteral("Worker %1").arg(number),
                                 QStringLiteral("Aktief"), QStringLiteral("Boord"),
                                 QStringLiteral("100.00")});
            for (const QString &table : Tables) {
                auto rows = fixture.openTable(table);
                for (int copy = 0; copy < 2; ++copy) {
                    rows->append();
                    rows->field("KlokNr").setInteger(number);
                    rows->post();
                }
            }
        }
    }

    // The employee's rows in each records table, "VORDER 2 KURSUSSE 2 ..".
    QString recordsOf(int employee)
    {
        QStringList counts;
        for (const QString &table : Tables) {
            Query rows(*fixture.databases);
            rows.setDatabaseFolder(fixture.payrollFolder);
            rows.setSql(
                QStringLiteral("SELECT COUNT(*) AS n FROM {db}.%1 WHERE KlokNr = :n").arg(table));
            rows.bind(QStringLiteral(":n"), employee);
            rows.open();
            counts << table << rows.value(QStringLiteral("n")).toString();
        }
        return counts.join(' ');
    }

    const QStringList Tables = {QStringLiteral("VORDER"), QStringLiteral("KURSUSSE"),
                                QStringLiteral("LEAVE"), QStringLiteral("PLIGTE")};
};

TEST_F(EmployeeRecordsRemoval, TwoYesRemoveHisRecordsOnlyAndKeepHisMasterRecord)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_TRUE(removeEmployeeRecords(data, 3));

    EXPECT_EQ(recordsOf(3), "VORDER 0 KURSUSSE 0 LEAVE 0 PLIGTE 0");
    EXPECT_EQ(recordsOf(4), "VORDER 2 KURSUSSE 2 LEAVE 2 PLIGTE 2");
    EXPECT_EQ(masterOf(3).field("Nommer").asInteger(), 3);
    const auto &shown = fixture.prompt.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Werknemer word ontslaan - verwyder alle rekords op die blad ?");
    EXPECT_EQ(shown[1].text, "LAASTE WAARSKYWING - verwyder alle rekords op die blad ?");
    EXPECT_EQ(shown[1].question, QuestionKind::Warning);
    EXPECT_EQ(shown[1].buttons, Buttons::YesNo);
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(EmployeeRecordsRemoval, NoAtEitherQuestionOrAFailureChangesNothing)
{
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(removeEmployeeRecords(data, 3));
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(removeEmployeeRecords(data, 3));
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);

    // The duties, the last to go, cannot be deleted.
    refuseRowChanges(*fixture.databases, fixture.payrollFolder, QStringLiteral("PLIGTE"),
                     QStringLiteral("DELETE"));
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(removeEmployeeRecords(data, 3), Error);
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

} // namespace
} // namespace velder
