// An employee's confidential records: "Ontslag" and the debit and credit
// notes print.
#include "employees/personnel/confidential_records.h"

#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/report/report_gui.h"
#include "support/payroll_fixture.h"
#include "support/pdf_reader.h"
#include "support/refused_inserts.h"
#include "support/table_rows.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ConfidentialRecordsTest : public ::testing::Test {
protected:
    ConfidentialRecordsTest()
    {
        data.employees.open();
        for (int employee : {1, 2}) {
            addRow(QStringLiteral("WAARSKU"), employee, "Opmerking", QStringLiteral("Late"));
            addRow(QStringLiteral("AANPRYS"), employee, "Prys", QStringLiteral("Neat"));
            addNote(employee, QStringLiteral("Rude to client %1").arg(employee),
                    QStringLiteral("Stayed late %1").arg(employee));
        }
        addNote(1, {}, QStringLiteral("Helped a colleague"));
    }

    void addRow(const QString &table, int employee, const char *field, const QString &text)
    {
        auto rows = fixture.openTable(table);
        rows->append();
        rows->field("KlokNr").setInteger(employee);
        rows->field("Datum").setDate(QDate(2026, 3, 4));
        rows->field(QString::fromLatin1(field)).setString(text);
        rows->post();
    }

    void addNote(int employee, const QString &debit, const QString &credit)
    {
        auto notes = fixture.openTable(QStringLiteral("PERSOPM"));
        notes->append();
        notes->field("KlokNr").setInteger(employee);
        notes->field("Datum").setDate(QDate(2026, 3, 5));
        notes->field("Debiete").setString(debit);
        notes->field("Krediete").setString(credit);
        notes->post();
    }

    // "WAARSKU n AANPRYS n PERSOPM n" of the employee.
    QString recordsOf(int employee)
    {
        QStringList counts;
        for (const char *table : {"WAARSKU", "AANPRYS", "PERSOPM"}) {
            Query rows(*fixture.databases);
            rows.setDatabaseFolder(fixture.payrollFolder);
            rows.setSql(QStringLiteral("SELECT COUNT(*) AS n FROM {db}.%1 WHERE KlokNr = :n")
                            .arg(QString::fromLatin1(table)));
            rows.bind(QStringLiteral(":n"), employee);
            rows.open();
            counts << QString::fromLatin1(table) << rows.value(QStringLiteral("n")).toString();
        }
        return counts.join(u' ');
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
};

TEST_F(ConfidentialRecordsTest, RemovalAfterTwoYesAnswersTakesOnlyThatEmployeesRecords)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.session->english = true;

    EXPECT_TRUE(removeConfidentialRecords(data, 1));

    EXPECT_EQ(recordsOf(1), "WAARSKU 0 AANPRYS 0 PERSOPM 0");
    EXPECT_EQ(recordsOf(2), "WAARSKU 1 AANPRYS 1 PERSOPM 1");
    const auto &shown = fixture.prompt.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Employee is being removed - remove all records on this page ?");
    EXPECT_EQ(shown[1].text, "FINAL WARNING - remove all records on this page ?");
    EXPECT_EQ(shown[1].buttons, Buttons::YesNo);
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(ConfidentialRecordsTest, AnEmployeeWithoutRecordsIsAskedBothAndNothingChanges)
{
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_TRUE(removeConfidentialRecords(data, 5));

    EXPECT_EQ(fixture.prompt.texts(),
              (QStringList{"Werknemer word ontslaan - verwyder alle rekords op die blad ?",
                           "LAASTE WAARSKYWING - verwyder alle rekords op die blad ?"}));
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

TEST_F(ConfidentialRecordsTest, ARemovalThatFailsKeepsEveryRecord)
{
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    // The notes, the last to go, cannot be deleted.
    refuseRowChanges(*fixture.databases, fixture.payrollFolder, QStringLiteral("PERSOPM"),
                     QStringLiteral("DELETE"));
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(removeConfidentialRecords(data, 1), Error);
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

TEST_F(ConfidentialRecordsTest, DebitsOfTheCurrentEmployeeOnlyAnsweringNo)
{
    fixture.session->english = true;
    data.employees.locate({QStringLiteral("Nommer")}, {1});
    fixture.prompt.queueAnswer(Answer::No);

    const Report debits = askedBehaviourNotes(data, BehaviourNotes::Debits);

    EXPECT_EQ(fixture.prompt.shown().at(0).text, "Print all ?");
    EXPECT_EQ(fixture.prompt.shown().at(0).question, QuestionKind::Information);
    EXPECT_EQ(debits.rows,
              QList<QStringList>({{"1", "Adams J"}, {"2026/03/05", "Rude to client 1"}}));
    const QString path = QDir(fixture.root.path()).filePath(QStringLiteral("debits.pdf"));
    writeReportPdf(debits, path);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Notes about unacceptable behavious")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rude to client 1")));
    EXPECT_FALSE(text.contains(QStringLiteral("Rude to client 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("Stayed late")));
}

TEST_F(ConfidentialRecordsTest, CreditsOfEveryoneAnsweringYesInAfrikaans)
{
    fixture.prompt.queueAnswer(Answer::Yes);

    const Report credits = askedBehaviourNotes(data, BehaviourNotes::Credits);

    EXPECT_EQ(credits.definition.title, "Krediete");
    EXPECT_EQ(credits.rows, QList<QStringList>({{"1", "Adams J"},
                                                {"2026/03/05", "Stayed late 1"},
                                                {"2026/03/05", "Helped a colleague"},
                                                {"2", "Botha P"},
                                                {"2026/03/05", "Stayed late 2"}}));
}

TEST(ConfidentialRecordsAccess, OnlyLevelsFourAndFiveReadThem)
{
    for (int level : {1, 2, 3, 4, 5})
        EXPECT_EQ(confidentialRecordsReadable(level), level >= 4) << level;
}

} // namespace
} // namespace velder
