// The monthly reconciliation over the small payroll of recon_rows.h, with
// employee 9 no longer on the pay sheet.
#include "platform/error.h"
#include "recon_rows.h"
#include "returns/recon/recon_checks.h"
#include "returns/recon/recon_export.h"
#include "returns/recon/recon_post.h"
#include "returns/recon/reconciliation.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The fixture the rows are added to, made before them.
struct OwnPayroll {
    PayrollFixture owned;
};

class ReconPayroll : private OwnPayroll, public ReconRows {
public:
    ReconPayroll() : ReconRows(owned) {}

    Money total(int row, const char *field)
    {
        auto map = fixture.openTable(MonthMapTable);
        map->setRecNo(row);
        return map->field(QString::fromLatin1(field)).asMoney();
    }

    ReconFigures reconcile() { return velder::reconcile(*fixture.session, *monthMap); }
};

TEST(Reconciliation, MonthTotalsByAccountAndCode)
{
    ReconPayroll payroll;
    payroll.history({1, 1, 11, "4102", "100.00"});
    payroll.history({1, 1, 11, "4101", "50.00"});
    payroll.history({2, 1, 12, "4141", "10.00"});
    payroll.history({3, 2, 12, "4141", "0", "4.00"});
    payroll.history({3, 2, 21, "4142", "7.00"});
    payroll.history({4, 1, 11, "4102", "1000.00"});

    const ReconFigures figures = payroll.reconcile();

    const struct {
        int row;
        const char *field;
        const char *total;
    } cases[] = {
        {0, "Rek11Tot", "150.00"}, {0, "Tot4101", "150.00"}, {0, "Rek12Tot", "0.00"},
        {1, "Rek11Tot", "0.00"},   {1, "Rek12Tot", "6.00"},  {1, "Tot4141", "6.00"},
        {1, "Rek21Tot", "7.00"},   {1, "Tot4142", "7.00"},   {2, "Rek11Tot", "1000.00"},
        {3, "Tot4101", "0.00"},    {11, "Tot4101", "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(payroll.total(c.row, c.field), rands(c.total)) << c.row << " " << c.field;
    EXPECT_EQ(figures.account11, rands("1150.00"));
    EXPECT_EQ(figures.coded4101, rands("1150.00"));
    EXPECT_EQ(figures.account12, rands("6.00"));
    EXPECT_EQ(figures.coded4141, rands("6.00"));
    EXPECT_EQ(figures.account21, rands("7.00"));
    EXPECT_EQ(figures.coded4142, rands("7.00"));
}

// The last period, posted, is counted once: by the month that holds it, or,
// when no month holds it, by the first month not reached; never again by the
// other months not reached.
TEST(Reconciliation, AYearWhoseLastPeriodIsPostedReconciles)
{
    const QList<std::pair<int, int>> maps[] = {{{1, 1}, {2, 3}, {4, 4}}, {{1, 1}, {2, 3}}};
    for (const auto &months : maps) {
        ReconPayroll payroll;
        payroll.setMonths(months);
        payroll.insert(QStringLiteral("UPDATE {db}.PERIODES SET Opdateer = 'JA'"), {});
        for (int period = 1; period <= 4; ++period)
            payroll.history({period, 1, 11, "4102", "250.00"});
        payroll.certificate(1, "4102", "1000.00");

        const ReconFigures figures = payroll.reconcile();

        EXPECT_EQ(figures.account11, rands("1000.00")) << months.size();
        EXPECT_EQ(figures.coded4101, figures.certificatePaye) << months.size();
        EXPECT_EQ(payroll.total(2, "Tot4101"), rands("250.00")) << months.size();
        EXPECT_EQ(payroll.total(3, "Tot4101"), rands("0.00")) << months.size();
        EXPECT_TRUE(postReconciliation(*payroll.fixture.session, figures,
                                       {2026, "FEB", "Plaas", QDateTime::currentDateTime()}));
        EXPECT_TRUE(figures.notReflected.contains(
            "Verskil tussen Rekening 11 en die op sertifikate =           0.00"));
    }
}

// March takes ETI month 3, January month 1 and February month 2; April has
// no ETI month; a month numbered 13 is named and left out.
TEST(Reconciliation, EtiTotalsFollowTheEtiMonths)
{
    ReconPayroll payroll;
    for (const auto &[month, first, last] :
         {std::tuple{3, 1, 1}, std::tuple{1, 2, 2}, std::tuple{2, 3, 3}, std::tuple{13, 1, 4}})
        payroll.insert(
            QStringLiteral("INSERT INTO {db}.ETIMaand (Nommer, BPer, EPer) VALUES (:a, :b, :c)"),
            {month, first, last});
    payroll.history({1, 1, 24, "4118", "30.00"});
    payroll.history({2, 1, 24, "4118", "20.00"});
    payroll.history({3, 2, 24, "4118", "10.00"});

    const ReconFigures figures = payroll.reconcile();

    const struct {
        int row;
        const char *eti;
    } cases[] = {{0, "30.00"}, {1, "0.00"}, {9, "0.00"}, {10, "20.00"}, {11, "10.00"}};
    for (const auto &c : cases) {
        EXPECT_EQ(payroll.total(c.row, "Rek24Tot"), rands(c.eti)) << c.row;
        EXPECT_EQ(payroll.total(c.row, "Tot4118"), rands(c.eti)) << c.row;
    }
    EXPECT_EQ(figures.account24, rands("60.00"));
    EXPECT_EQ(figures.coded4118, rands("60.00"));
    EXPECT_EQ(payroll.fixture.prompt.texts(),
              QStringList{"The ETI month numbered 13 is not a month from 1 to 12; its row is left "
                          "out of the reconciliation."});
}

TEST(Reconciliation, CertificateFiguresComeFromThePaySheetsEmployees)
{
    ReconPayroll payroll;
    for (const auto &[employee, code, amount] :
         {std::tuple{1, "4101", "100.00"}, std::tuple{1, "4102", "900.00"},
          std::tuple{2, "4141", "50.00"}, std::tuple{2, "4142", "20.00"},
          std::tuple{9, "4101", "5000.00"}})
        payroll.insert(
            QStringLiteral("INSERT INTO {db}.Tax (Nommer, Kode, Bedrag) VALUES (:a, :b, :c)"),
            {employee, QString::fromLatin1(code), rands(amount).units()});
    payroll.insert(QStringLiteral("INSERT INTO {db}.ETIReport (No, StartPer, EndPer, Minimum) "
                                  "VALUES (1, 1, 2, :a)"),
                   {rands("5.00").units()});
    payroll.history({1, 1, 24, "4118", "30.00"});
    payroll.history({2, 1, 24, "4118", "20.00"});
    payroll.history({3, 1, 24, "4118", "40.00"});

    const ReconFigures figures = payroll.reconcile();

    EXPECT_EQ(boxText(figures.certificatePaye), "       1000.00");
    EXPECT_EQ(figures.certificateUif, rands("50.00"));
    EXPECT_EQ(figures.certificateSdl, rands("20.00"));
    EXPECT_EQ(figures.certificateEti, rands("50.00"));
    EXPECT_EQ(figures.certificates, 2);
    auto eti = payroll.fixture.openTable(QStringLiteral("ETIReport"));
    EXPECT_EQ(eti->field("Minimum").asMoney(), rands("5.00"));
}

TEST(Reconciliation, AmountsOfEmployeesOffThePaySheetAreListed)
{
    ReconPayroll payroll;
    payroll.history({1, 9, 11, "4102", "123.45"});
    payroll.history({1, 1, 11, "4102", "200.00"});
    payroll.history({1, 9, 24, "4118", "0.0040"});
    payroll.history({2, 9, 24, "4118", "0.0090"});
    payroll.insert(
        QStringLiteral("INSERT INTO {db}.Tax (Nommer, Kode, Bedrag) VALUES (1, '4102', :a)"),
        {rands("200.00").units()});

    const QStringList lines = payroll.reconcile().notReflected;

    const QStringList paye = {
        "-----------------------------PAYE-----------------------------------------",
        "PAYE not reflected on IRP Certificates are listed below",
        "9 = R        123.45",
        "Totaal hierbo gelys het geen betaalleggers = : R        123.45",
        "Verskil tussen Rekening 11 en die op sertifikate =           0.00",
        "-----------------------------PAYE END-------------------------------------",
        "",
        "",
        "",
    };
    EXPECT_EQ(lines.mid(0, paye.size()), paye);
    const qsizetype eti =
        lines.indexOf("-----------------------------ETI------------------------------------------");
    ASSERT_GE(eti, 0);
    EXPECT_EQ(lines.mid(eti + 1, 2),
              (QStringList{"ETI not reflected on IRP Certificates are listed below",
                           "Totaal hierbo gelys het geen betaalleggers = : R          0.01"}));
}

TEST(ReconChecks, SequenceMissingPeriodsAndUncodedAccounts)
{
    const QStringList rowThree = {
        "Error at row 3:", "The Period Numbers are not in the correct order.",
        "Make sure each row's StartPeriod is exactly one greater",
        "than the previous row's EndPeriod.",
        "Also check that EndPeriod is not smaller than StartPeriod."};
    const struct {
        QList<std::pair<int, int>> months;
        ReconCheck outcome;
    } sequences[] = {
        {{{1, 4}, {5, 8}, {10, 12}}, {{}, rowThree}},
        {{{1, 4}, {5, 8}, {9, 12}}, {"All period numbers are in perfect sequential order.", {}}},
        {{{4, 1}}, {{}, QStringList{"Error at row 1:"} + rowThree.mid(1)}},
    };
    for (const auto &c : sequences) {
        ReconPayroll payroll;
        payroll.setMonths(c.months);
        EXPECT_EQ(checkPeriodSequence(*payroll.monthMap), c.outcome);
    }

    ReconPayroll payroll;
    Session &session = *payroll.fixture.session;
    payroll.history({1, 1, 11, "4102", "10.00"});
    payroll.history({2, 2, 21, "4142", "1.00"});
    EXPECT_EQ(checkMissingPeriods(session), (ReconCheck{"No missing period numbers", {}}));
    EXPECT_EQ(checkUncodedAccounts(session), (ReconCheck{"Every account has a code", {}}));

    payroll.insert(QStringLiteral("INSERT INTO {db}.Trsaksie (Klok, Rekening, Kode) VALUES (7, 1, "
                                  "'3601'), (5, 1, '3601')"),
                   {});
    payroll.history({3, 2, 12, "", "5.00"});
    payroll.history({3, 2, 13, "", "5.00"});
    EXPECT_EQ(checkMissingPeriods(session).panel,
              QStringList{"There is a period number missing. To add the period number go to "
                          "Payment History and fill in the missing period number next to the "
                          "Person 5, 7. It is recommend to run this again to make sure there are "
                          "no more missing period numbers."});
    EXPECT_EQ(checkUncodedAccounts(session).panel,
              (QStringList{"LIST OF ACCOUNTS THAT ARE NOT CODED",
                           "FORMAT : PERIODE, EMPLOYEE, ACCOUNT", "3,2,12"}));
}

TEST(ReconExport, LinesAreSavedOnlyToANewFileAndThenOpened)
{
    ReconPayroll payroll;
    payroll.history({1, 1, 11, "4102", "100.00"});
    const ReconFigures figures = payroll.reconcile();
    const QStringList lines = reconCsvLines(*payroll.monthMap, figures, "1", "1");
    EXPECT_EQ(lines.mid(0, 4),
              (QStringList{"Begin Periode,1,Eind Periode,1",
                           "Maand,Begin Periode,Eind Periode,Rek11Tot,Tot4101,Rek12Tot,Tot4141,"
                           "Rek21Tot,Tot4142,Rek24Tot,Tot4118",
                           "Mar / Mrt,1,1,100.00,100.00,0.00,0.00,0.00,0.00,0.00,0.00",
                           "Apr,2,3,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"}));
    ASSERT_EQ(lines.size(), 2 + 12 + 13);
    EXPECT_EQ(lines[14], "Rekening 11,        100.00");
    EXPECT_EQ(lines[15], "Aantal sertifikate,             2");
    EXPECT_EQ(lines[23], "UIF kode 4141 op sertifikate,           0.00");

    const QString path = QDir(payroll.fixture.payrollFolder).filePath("Rekonsiliasie.csv");
    RecordingDocumentOpener opener;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    prompt.queueFile(std::nullopt);
    exportReconCsv(prompt, opener, payroll.fixture.payrollFolder, lines);
    EXPECT_TRUE(opener.opened.isEmpty());

    prompt.queueFile(path);
    exportReconCsv(prompt, opener, payroll.fixture.payrollFolder, lines);
    EXPECT_EQ(opener.opened, QStringList{path});
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("Begin Periode,1,Eind Periode,1\r\nMaand,"));

    prompt.queueFile(path);
    exportReconCsv(prompt, opener, payroll.fixture.payrollFolder, {"Anders"});
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_EQ(prompt.texts().last(), "File already exists. Cannot overwrite.");
}

class ReconPostingTest : public ::testing::Test {
protected:
    QStringList rows() { return reconDetailRows(fixture); }

    PayrollFixture fixture;
};

TEST_F(ReconPostingTest, TestsInOrderThenFourRows)
{
    ReconFigures agreeing;
    agreeing.account12 = agreeing.coded4141 = rands("100.00");
    agreeing.certificateUif = rands("200.00");
    agreeing.coded4142 = agreeing.certificateSdl = rands("30.00");
    agreeing.coded4101 = rands("1010.00");
    agreeing.certificatePaye = rands("1000.00");
    agreeing.coded4118 = agreeing.certificateEti = rands("40.00");
    const auto with = [&agreeing](Money ReconFigures::*figure, const char *amount) {
        ReconFigures changed = agreeing;
        changed.*figure = rands(amount);
        return changed;
    };
    const struct {
        const char *name;
        ReconFigures figures;
        QString returnName;
        QString shown;
        bool posts;
    } cases[] = {
        {"no return",
         with(&ReconFigures::coded4141, "0"),
         {},
         "Please select a Return First.",
         false},
        {"UIF: account against coded", with(&ReconFigures::coded4141, "110.01"), "FEB",
         "UIF does not Reconcile. Reconcile First.", false},
        {"SDL before PAYE", with(&ReconFigures::certificateSdl, "40.01"), "FEB",
         "SDL does not Reconcile. Reconcile First.", false},
        {"PAYE by 10.01", with(&ReconFigures::coded4101, "1010.01"), "FEB",
         "PAYE does not Reconcile. Reconcile First.", false},
        {"ETI", with(&ReconFigures::coded4118, "29.99"), "FEB",
         "ETI does not Reconcile. Reconcile First.", false},
        {"PAYE by 10.00 posts", agreeing, "AUG", "Done", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PayrollFixture fresh;
        const bool posted = postReconciliation(*fresh.session, c.figures,
                                               {2026, c.returnName, QStringLiteral("Plaas"),
                                                QDateTime(QDate(2026, 3, 2), QTime(9, 0))});
        EXPECT_EQ(posted, c.posts);
        EXPECT_EQ(fresh.prompt.texts(), QStringList{c.shown});
    }
    postReconciliation(*fixture.session, agreeing,
                       {2026, "AUG", "Plaas", QDateTime(QDate(2026, 3, 2), QTime(9, 0))});
    EXPECT_EQ(
        rows(),
        (QStringList{"2026|AUG|UIF|100.00|200.00|Plaas", "2026|AUG|SDL|30.00|30.00|Plaas",
                     "2026|AUG|ETI|40.00|40.00|Plaas", "2026|AUG|PAYE|1010.00|1000.00|Plaas"}));
}

TEST_F(ReconPostingTest, AFailureAfterTwoRowsLeavesTheTableAsItWas)
{
    Query trigger(*fixture.databases);
    trigger.setDatabaseFolder(fixture.programFolder);
    trigger.setSql(
        QStringLiteral("CREATE TRIGGER {db}.refuse_eti BEFORE INSERT ON Recon_Detail "
                       "WHEN NEW.Code = 'ETI' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    trigger.execute();

    try {
        postReconciliation(*fixture.session, ReconFigures{},
                           {2026, "FEB", "Plaas", QDateTime::currentDateTime()});
        ADD_FAILURE() << "the posting went on";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("refused")))
            << error.message().toStdString();
    }
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
} // namespace velder
