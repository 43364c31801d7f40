// The SARS e-filing file run over a small payroll: its refusals, the
// employer record, the certificate numbers, the references' lines, the
// trailer, the group copies, a file that cannot be written and a tax year of
// the periods that end in it, and the ETI months of its tax period.
#include "platform/error.h"
#include "returns/certificates/certificate_amounts.h"
#include "returns/certificates/certificate_processing.h"
#include "returns/journal/tax_period.h"
#include "returns/sars/employer_record.h"
#include "returns/sars/sars_file_run.h"
#include "sars_file_fixture.h"
#include "setup/reference/sars_codes.h"
#include "support/money_text.h"
#include "support/tax_year_periods.h"

#include <QFile>
#include <gtest/gtest.h>
#include <tuple>

namespace velder {
namespace {

// Drives the file run and reads back what it left: the file, the log, the prompts and the payroll
// tables. A run that stops is recognised by the absence of the file, of the creator's date and of
// the employees' IRP5 numbers. GoogleTest builds the fixture anew for each test, so these marks
// start out empty.
class SarsFileRunTest : public ::testing::Test, protected SarsFileFixture {
protected:
    QString filePath() const { return QDir(fixture.payrollFolder).filePath("IRP5.26F"); }

    bool run(const QString &period = QStringLiteral("202602"),
             const QString &fileName = QStringLiteral("IRP5.26F"))
    {
        // Each call makes a new run object, but returnState belongs to the test and carries over
        // from one run to the next, and from the certificate processing to the file run.
        SarsFileRun sarsFile(*fixture.session, *fixture.data, returnState);
        return sarsFile.run({fileName, period, DefaultMinimumWage});
    }

    // Answers the question and runs.
    bool runConfirmed(const QString &period = QStringLiteral("202602"))
    {
        // The answer has to be waiting before the run starts, because the question is asked inside
        // it.
        fixture.prompt.queueAnswer(Answer::Yes);
        return run(period);
    }

    QStringList fileLines() const { return readAnsiLines(filePath()); }

    QDate creatorDate()
    {
        // Not valid until a run has written its file, which makes it a mark of completion for the
        // tests of refusals.
        return fixture.openTable(QStringLiteral("Skepper"))->field("Datum").asDate();
    }

    ReturnState returnState;
};

TEST_F(SarsFileRunTest, RefusalsWriteNothing)
{
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(run());
    // The question is the sole prompt: after No the run ends without a further message.
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Generate SARS file - Are you sure ?"});

    // The period and file name cases keep a valid number, so each row has one thing wrong.
    // "01000000" has eight digits and is still refused, with the same message as a number with
    // letters or one that is too short.
    const struct {
        const char *period;
        const char *fileName;
        const char *irp5No;
        const char *message;
    } cases[] = {
        {"", "IRP5.26F", "01000001",
         "No reconciliation period has been selected - see combobox above"},
        {"202602", " ", "01000001", "Fill in the IRP5 Filename first"},
        {"202602", "IRP5.26F", "01000000", "Die nommer MOET uit 8 syfers bestaan, bv 00000001"},
        {"202602", "IRP5.26F", "01ABC001", "Die nommer MOET uit 8 syfers bestaan, bv 00000001"},
        {"202602", "IRP5.26F", "01", "Die nommer MOET uit 8 syfers bestaan, bv 00000001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        setCompany({{"IRP5NO", c.irp5No}});
        // With the question answered Yes, the refusal comes from the case's value and not from the
        // answer.
        fixture.prompt.queueAnswer(Answer::Yes);
        EXPECT_FALSE(run(QString::fromLatin1(c.period), QString::fromLatin1(c.fileName)));
        EXPECT_EQ(fixture.prompt.texts().last(), QString::fromLatin1(c.message));
        EXPECT_FALSE(QFile::exists(filePath()));
        EXPECT_FALSE(creatorDate().isValid());
        // Employee 1 stands for the rest: he would be the first to receive a number.
        EXPECT_TRUE(masterField(1, "IRP5").isEmpty());
    }
}

TEST_F(SarsFileRunTest, EmployerRecordIsTheTableWrittenByHand)
{
    ErrorLog log(fixture.payrollFolder);
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    auto creator = fixture.openTable(QStringLiteral("Skepper"));
    const EmployerRecord record =
        writeEmployerRecord(*company, *creator, QStringLiteral("202602"), log, false);
    // Closed first, because logLines reads the file from disk.
    log.close();
    EXPECT_EQ(record.line,
              "2010,\"Velder Toets\",2015,\"TEST\",2020,7230767891,2022,\"L230767891\","
              "2024,\"U230767891\",2025,\"Jan\",2036,\"Jan\",2038,\"Manager\","
              "2026,\"0123456789\",2040,\"0821234567\",2027,\"info@velder.co.za\","
              "2028,\"Velder Lone\",2029,\"Velder Lone\",2030,2026,2031,202602,2082,\"01110\","
              "2037,\"N\",2061,\"1\",2062,\"Park\",2063,\"12\",2064,\"Main Road\","
              "2065,\"Centurion\",2066,\"Pretoria\",2080,0157,2081,\"ZA\",9999");
    // The 25 field codes from 2010 to 2081 add up to 51062, and the closing 9999 brings the sum to
    // 61061. Values do not count.
    EXPECT_EQ(record.codeSum, 61061);
    // The PAYE number 7230767891, the period 202602 and six zeros make 22 digits; a certificate's
    // eight-digit number later brings them to 30.
    EXPECT_EQ(record.certificateBase, "7230767891202602000000");
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(SarsFileRunTest, EmployerFindingsAreLoggedAndTheFieldKept)
{
    // Three empty fields with two outcomes: a missing city is a finding, while missing SDL and UIF
    // references are simply left out of the record and the log.
    setCompany({{"Adreslyn4", ""}, {"SDLRefNo", ""}, {"UIFRefNo", ""}});
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    // Differs from the fixture's number in the last digit alone, 2 for 1, which is enough to make
    // it invalid.
    company->field("LBSnommer").setFloat(7230767892.0);
    company->post();
    ErrorLog log(fixture.payrollFolder);
    auto creator = fixture.openTable(QStringLiteral("Skepper"));
    const EmployerRecord record =
        writeEmployerRecord(*company, *creator, QStringLiteral("202602"), log, false);
    log.close();
    const QStringList codes = recordCodes(record.line);
    EXPECT_FALSE(codes.contains("2066"));
    EXPECT_FALSE(codes.contains("2022"));
    EXPECT_FALSE(codes.contains("2024"));
    // An invalid value is still written, so the finding is reported beside the field and does not
    // remove it.
    EXPECT_TRUE(recordFields(record.line).contains("2020,7230767892"));
    EXPECT_FALSE(record.sdlReference);
    EXPECT_FALSE(record.uifReference);
    // The whole log is compared, so a line for 2022 or 2024 would fail here as well as a change of
    // order.
    EXPECT_EQ(logLines(), (QStringList{"2020 - PAYE REFERENCE NUMBER OF EMPLOYER IS INVALID",
                                       "2066 - Verpligte veld / Employer Physical Address: City / "
                                       "Town/Company or Employer Information"}));
}

TEST_F(SarsFileRunTest, CertificatesAreNumberedFromTheStartingNumber)
{
    setCompany({{"IRP5NO", "01000001"}});
    // The period's year is the tax year, not the calendar year: 202608 is August of tax year 2026,
    // which is August 2025.
    EXPECT_TRUE(runConfirmed(QStringLiteral("202608")));
    EXPECT_TRUE(returnState.augustReturn);
    // The fixture set this to 2026/02/28, so the run itself moved the end of the tax period back.
    EXPECT_EQ(fixture.openTable(QStringLiteral("Skepper"))->field("FindatumLaaste").asDate(),
              QDate(2025, 8, 31));
    EXPECT_EQ(creatorDate(), fixture.session->now().date());
    EXPECT_EQ(fixture.prompt.texts().last(), "Done");
    const QStringList lines = fileLines();
    // The employer record, three employees and the trailer.
    ASSERT_EQ(lines.size(), 5);
    const QStringList numbers = {"01000001", "01000002", "01000003"};
    for (int row = 0; row < 3; ++row) {
        const QString field = recordFields(lines.at(row + 1)).first();
        EXPECT_EQ(field, "3010,\"7230767891202608000000" + numbers.at(row) + "\"");
        // The empty form 3010,"" has seven characters, which leaves 30 for the certificate number:
        // 22 of the base and 8 of its own.
        EXPECT_EQ(field.size(), QString("3010,\"\"").size() + 30);
        EXPECT_EQ(masterField(PayrollFixture::standardEmployees().at(row).number, "IRP5"),
                  numbers.at(row));
        // Six of the fixture's monthly periods, March to August 2025, end by the new end date.
        EXPECT_EQ(masterField(PayrollFixture::standardEmployees().at(row).number, "Betaalper"),
                  "6");
    }
    // The starting number is not moved on, so a second run gives the same employees the same
    // numbers again.
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("IRP5NO").asString(), "01000001");
    for (const QString &line : lines)
        EXPECT_TRUE(line.endsWith(",9999"));
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counted in the raw bytes: five line ends for five lines means that the trailer has one too.
    EXPECT_EQ(file.readAll().count("\r\n"), 5);
}

TEST_F(SarsFileRunTest, ReferencesDecideTheLevyLines)
{
    // Each employee gets a UIF line, 4141, and an SDL line, 4142, so that a line missing from the
    // file can be put down to the reference.
    for (int number : {1, 2, 5}) {
        addTaxLine(number, "4141", 4, "10.00");
        addTaxLine(number, "4142", 4, "20.00");
    }
    const struct {
        const char *field;
        const char *employerCode;
        const char *lineCode;
    } cases[] = {{"SDLRefNo", "2022", "4142"}, {"UIFRefNo", "2024", "4141"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // Both references are put back before one is cleared. Otherwise the second case would run
        // with neither, and would not show which reference governs which line.
        setCompany({{"SDLRefNo", "L230767891"}, {"UIFRefNo", "U230767891"}});
        setCompany({{c.field, ""}});
        ASSERT_TRUE(runConfirmed());
        // Clearing a reference has to remove two things: the employer's own field and the
        // employees' amounts that belong to it.
        for (const QString &line : fileLines()) {
            const QStringList codes = recordCodes(line);
            EXPECT_FALSE(codes.contains(QString::fromLatin1(c.employerCode)));
            EXPECT_FALSE(codes.contains(QString::fromLatin1(c.lineCode)));
        }
    }
}

TEST_F(SarsFileRunTest, TrailerCountsTheFileItself)
{
    addTaxLine(1, "3601", 1, "1234.56");
    addTaxLine(1, "4102", 4, "100.10");
    addTaxLine(2, "3601", 1, "999.99");
    {
        // Without his pay-sheet row employee 5 gets no record, though his master remains: four
        // lines are left instead of five. The block closes the table before the run.
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {5}));
        paySheet->deleteRecord();
    }
    ASSERT_TRUE(runConfirmed());
    QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 4);
    const QStringList trailer = recordFields(lines.takeLast());
    qint64 codeSum = 0;
    Money amountTotal;
    for (const QString &line : lines) {
        // recordFields drops the closing 9999, but the trailer's sum includes it for each record.
        codeSum += 9999;
        for (const QString &field : recordFields(line)) {
            codeSum += field.left(4).toLongLong();
            const int code = field.left(4).toInt();
            // Codes 3601 to 4149 and those from 7002 on carry amounts. 4150 lies just outside
            // because it holds a reason code such as 02, which must not be added up.
            if (line != lines.first() && ((code >= 3601 && code <= 4149) || code >= 7002))
                amountTotal += *Money::parse(field.mid(5));
        }
    }
    // 6010 counts the employer and two employees, not the trailer, which takeLast removed before
    // the sums were made.
    EXPECT_EQ(trailer, (QStringList{"6010,3", "6020," + QString::number(codeSum),
                                    "6030," + amountTotal.toString(2)}));
    // Income is cut to whole rands and not rounded, 1234.56 to 1234 and 999.99 to 999, while the
    // tax keeps its cents. The total adds the amounts as written in the file, not as stored.
    EXPECT_EQ(trailer.last(), "6030,2333.10"); // 1234 + 100.10 + 999

    // The tax lines of employees 1 and 2 are still there, but without pay-sheet rows nobody gets a
    // record. The code sum is then the employer record's own 61061.
    fixture.openTable(QStringLiteral("BSTAAT"))->emptyTable();
    ASSERT_TRUE(runConfirmed());
    lines = fileLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(recordFields(lines.last()), (QStringList{"6010,1", "6020,61061", "6030,0.00"}));
}

// Employee 1 pays medical scheme contributions and was given no credit,
// employee 2 was given a credit without contributions: the certificate
// processing gives 1 a credit of 0.00 and lists 2, whose certificate and file
// line carry no credit.
TEST_F(SarsFileRunTest, MedicalCreditStandsBesideMedicalContributionsOnly)
{
    seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
    auto service = fixture.openTable(QStringLiteral("Ontslag"));
    auto history = fixture.openTable(QStringLiteral("Trsaksie"));
    for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
        service->append();
        service->field("Nommer").setInteger(employee.number);
        service->field("Indiensdatum").setDate(QDate(2020, 1, 1));
        service->post();
    }
    // Pay stands on the credit side, contributions and the medical credit on the debit side.
    // Employee 5 has no rows at all.
    const struct {
        int number;
        int account;
        const char *code;
        const char *credit;
        const char *debit;
    } rows[] = {{1, 1, "3601", "10000.00", "0"},
                {1, 13, "4005", "0", "1500.00"},
                {2, 1, "3601", "10000.00", "0"},
                {2, 23, "4116", "0", "752.00"}};
    for (const auto &row : rows) {
        history->append();
        history->field("Periode").setInteger(1);
        history->field("Klok").setInteger(row.number);
        history->field("Rekening").setInteger(row.account);
        history->field("Kode").setString(QString::fromLatin1(row.code));
        history->field("Krediet").setMoney(*Money::parse(QString::fromLatin1(row.credit)));
        history->field("Debiet").setMoney(*Money::parse(QString::fromLatin1(row.debit)));
        history->post();
    }
    // Queued ahead because the processing asks its questions while it runs.
    for (int question = 0; question < 3; ++question)
        fixture.prompt.queueAnswer(Answer::Yes);
    CertificateProcessing processing(*fixture.session, *fixture.data, returnState);
    // The finding on employee 2 makes the outcome Faulted, yet the tax lines are written, as the
    // checks below show.
    EXPECT_EQ(processing.run(QStringLiteral("202602")), RunOutcome::Faulted);
    const FixtureEmployee &second = PayrollFixture::standardEmployees().at(1);
    EXPECT_EQ(logLines(), QStringList{creditWithoutContributionsLine(
                              second.name, 2, Money::fromRands(752), false)});
    QStringList medicalLines;
    auto tax = fixture.openTable(QStringLiteral("Tax"));
    // Reads the lines in table order. Employee 2's 752.00 must be gone from the table itself, not
    // just from the file.
    for (tax->first(); !tax->eof(); tax->next())
        if (tax->field("Kode").asString() == u"4005" || tax->field("Kode").asString() == u"4116")
            medicalLines << QStringLiteral("%1 %2 %3")
                                .arg(tax->field("Nommer").asInteger())
                                .arg(tax->field("Kode").asString(),
                                     tax->field("Bedrag").asMoney().toString(2));
    EXPECT_EQ(medicalLines, (QStringList{"1 4005 1500.00", "1 4116 0.00"}));

    // Has to follow the processing, whose tax lines the file is written from.
    ASSERT_TRUE(runConfirmed());
    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 5);
    const QStringList withContributions = recordFields(lines.at(1));
    // Contributions are written in whole rands and the credit with cents. A credit of 0.00 is a
    // value and is written, unlike a credit that has no line.
    EXPECT_TRUE(withContributions.contains("4005,1500"));
    EXPECT_TRUE(withContributions.contains("4116,0.00"));
    EXPECT_FALSE(recordCodes(lines.at(2)).contains("4116"));
    EXPECT_FALSE(recordCodes(lines.at(3)).contains("4116"));
}

TEST_F(SarsFileRunTest, GroupCopiesHoldTheirGroupsLines)
{
    // One line per group, each for employee 2: groups 1 and 4 go to Tax1, 5 to Tax2, 6 to Tax3, 7
    // and 8 to Tax4. Group 9 is in none of the four.
    const struct {
        int group;
        const char *code;
    } lines[] = {{1, "3601"}, {4, "4102"}, {5, "3810"}, {6, "4001"},
                 {7, "4472"}, {8, "4474"}, {9, "4497"}};
    for (const auto &line : lines)
        addTaxLine(2, line.code, line.group, "1.00");
    // A row left from an earlier run. The comparison of Tax1's codes fails if the run adds to the
    // table without emptying it first.
    auto stale = fixture.openTable(QStringLiteral("Tax1"));
    stale->append();
    stale->field("Kode").setString(QStringLiteral("9999"));
    stale->post();
    ASSERT_TRUE(runConfirmed());
    const struct {
        const char *table;
        QStringList codes;
    } copies[] = {{"Tax1", {"3601", "4102"}},
                  {"Tax2", {"3810"}},
                  {"Tax3", {"4001"}},
                  {"Tax4", {"4472", "4474"}}};
    for (const auto &copy : copies) {
        SCOPED_TRACE(copy.table);
        QStringList codes;
        auto table = fixture.openTable(QString::fromLatin1(copy.table));
        for (table->first(); !table->eof(); table->next()) {
            EXPECT_EQ(table->field("Nommer").asInteger(), 2);
            EXPECT_EQ(table->field("Bedrag").asMoney(), Money::fromRands(1));
            codes << table->field("Kode").asString();
        }
        EXPECT_EQ(codes, copy.codes);
    }
}

TEST_F(SarsFileRunTest, NoFieldIsWrittenEmptyAndEachHasItsSarsType)
{
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
    // Employee 1 becomes an IRP5 with bank details, employee 2 an IRP5 with a zone, and employee 5
    // stays an IT3(a) but with a passport in place of an identity number.
    setTextFields(*master, {{"Certificate", "IRP5"}, {"RedeKode", "00 - Nie van toepassing"}});
    master->edit();
    master->field("AccountType").setInteger(2);
    master->field("HolderRelation").setInteger(1);
    master->post();
    // Relies on the table still standing on employee 1 after the post.
    setTextFields(*master, {{"Bankrekeningnr", "62001234567"},
                            {"Taknommer", "250655"},
                            {"Bank", "FNB"},
                            {"Branchname", "Centurion"},
                            {"AccountHolder", "J Adams"}});
    addTaxLine(1, "4102", 7, "100.00");
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {2}));
    setTextFields(*master, {{"Certificate", "IRP5"}, {"SEZ", "RBI"}});
    addTaxLine(2, "4102", 7, "50.00");
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {5}));
    setTextFields(*master,
                  {{"ID nommer", ""}, {"Paspoortno", "P1234567"}, {"PasspCountry", "ZWE"}});

    ASSERT_TRUE(runConfirmed());
    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 5);
    for (const QString &line : lines) {
        // Two commas in a row would be a code without a value, and would also shift the pairs that
        // a reader takes from the line.
        EXPECT_FALSE(line.contains(QLatin1String(",,"))) << line.toStdString();
        for (const QString &field : recordFields(line))
            EXPECT_GT(field.size(), 5) << field.toStdString();
    }
    const QStringList irp5 = recordFields(lines.at(1));
    const QStringList withZone = recordFields(lines.at(2));
    const QStringList passportOnly = recordFields(lines.at(3));
    // Text is quoted and numbers are bare, whatever they look like: the account number 3241 is
    // text, the branch number 3242 is not.
    for (const char *field :
         {"3015,\"IRP5\"", "3288,1", "3240,2", "3241,\"62001234567\"", "3242,250655", "3246,1"})
        EXPECT_TRUE(irp5.contains(QString::fromLatin1(field))) << field;
    EXPECT_FALSE(recordCodes(lines.at(1)).contains("3264"));
    EXPECT_TRUE(withZone.contains("3264,\"RBI\""));
    EXPECT_TRUE(passportOnly.contains("3015,\"IT3(a)\""));
    EXPECT_TRUE(passportOnly.contains("3070,\"P1234567\""));
    EXPECT_TRUE(passportOnly.contains("4150,02"));
    // With the identity number empty the code itself is left out, rather than written with nothing
    // behind it.
    EXPECT_FALSE(recordCodes(lines.at(3)).contains("3060"));
    EXPECT_FALSE(recordCodes(lines.at(3)).contains("3264"));
}

// What SARS refuses a file for stops the run with the list and no file;
// other findings stay warnings beside a written file.
TEST_F(SarsFileRunTest, FindingsSarsRefusesLeaveNoFile)
{
    // Each row changes one field of employee 5. The refused cases stand before the written ones,
    // because a written file leaves certificate numbers and the creator's date behind, and the
    // checks on refusals expect neither.
    const struct {
        const char *field;
        const char *value;
        const char *line; // in the log
        bool written;
    } cases[] = {
        {"RedeKode", "", "4150 - Verpligte veld want belasting afgetrek is nul/Cloete M", false},
        {"RedeKode", "01 - Ongeldig",
         "4150 - Rede kode 01 word nie vir hierdie sertifikaat "
         "aanvaar nie/Cloete M",
         false},
        {"ID nommer", "80010150O9087", "3060 - Numeriese veld maar bevat alfa karakters/Cloete M",
         false},
        {"ResStreet", "",
         "3214 - Verpligte veld / Employee Address Details - Residential: Street/"
         "Name of Farm/Cloete M/5",
         false},
        {"ResCity", "", "", true}, // the suburb will do
        {"Werktel", "0123456789", "3100 - LBSVERWYSINGSNOMMER IS NIE INGEVUL NIE/Cloete M/5", true},
    };
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {5}));
        // Puts back the field that the previous case changed, so that findings do not add up from
        // case to case.
        setTextFields(*master, CompleteEmployee);
        setTextFields(*master, {{c.field, c.value}});
        // A file from an earlier case would otherwise pass for this one's.
        QFile::remove(filePath());
        EXPECT_EQ(runConfirmed(), c.written);
        EXPECT_EQ(QFile::exists(filePath()), c.written);
        // An empty text means that the case expects no particular line. The log is searched and
        // not compared whole, since other warnings may stand in it.
        if (*c.line) {
            EXPECT_TRUE(logLines().contains(QString::fromLatin1(c.line)))
                << logLines().join(u'\n').toStdString();
        }
        if (c.written)
            continue;
        EXPECT_EQ(fixture.prompt.texts().last(), RefusedFileText);
        EXPECT_TRUE(masterField(1, "IRP5").isEmpty());
        EXPECT_FALSE(creatorDate().isValid());
        // The group copies are not filled either, so a refusal comes before these tables are
        // touched.
        EXPECT_TRUE(fixture.openTable(QStringLiteral("Tax1"))->isEmpty());
    }
}

TEST_F(SarsFileRunTest, FileThatCannotBeWrittenLeavesNothing)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    // The folder "missing" does not exist, so the file cannot be opened for writing.
    const QString path = QDir(fixture.payrollFolder).filePath("missing/IRP5.26F");
    SarsFileRun sarsFile(*fixture.session, *fixture.data, returnState);
    // The failure reaches the caller as an Error and not as a false result. The checks below show
    // that numbers and date are not posted ahead of the file.
    EXPECT_THROW(sarsFile.run({path, QStringLiteral("202602"), DefaultMinimumWage}), Error);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(masterField(1, "IRP5").isEmpty());
    EXPECT_FALSE(creatorDate().isValid());
}

// A file for a tax year the payroll holds no posted period of (its twelve
// months are tax year 2026's) writes nothing; one whose year lacks months
// names them and is written.
TEST_F(SarsFileRunTest, ATaxYearThePayrollHoldsNothingOfWritesNoFile)
{
    // Moves the certificates to a year for which the fixture has no periods, as its twelve end on
    // 2026/02/28.
    setCertificateTaxYear(fixture, 2027);
    EXPECT_FALSE(runConfirmed(QStringLiteral("202702")));
    EXPECT_EQ(fixture.prompt.texts().last(),
              "This payroll holds no posted period of tax year 2027 (2026/03/01 to 2027/02/28): "
              "its posted periods are in tax year 2026. Choose the tax year of its periods on the "
              "Tax Period page, or make tax year 2027's certificates in the payroll that holds "
              "its periods. No SARS file was written.");
    EXPECT_FALSE(QFile::exists(filePath()));
    EXPECT_TRUE(masterField(1, "IRP5").isEmpty());
    EXPECT_FALSE(creatorDate().isValid());

    setCertificateTaxYear(fixture, 2026);
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    // Period 5 is July 2025 and period 12 February 2026, the two gaps the message names. NEE takes
    // away their posted mark while the rows stay.
    for (int number : {5, 12}) {
        ASSERT_TRUE(periods->findKey({number}));
        periods->edit();
        periods->field("Opdateer").setString(QStringLiteral("NEE"));
        periods->post();
    }
    EXPECT_TRUE(runConfirmed());
    // Searched among all prompts, because this is a warning and the run goes on after it.
    EXPECT_TRUE(fixture.prompt.texts().contains(
        "This payroll holds no posted period of tax year 2026 for 2025/07/01 to 2025/07/31, "
        "2026/02/01 to 2026/02/28: the certificates hold only the periods it posted."))
        << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(filePath()));
}

// The ETI months of the employee's certificate are the tax period's: a month
// of the year before, as the year end carries it into the new payroll, is
// that year's.
TEST_F(SarsFileRunTest, EtiMonthsAreTheTaxPeriodsOwn)
{
    // The fixture's employees have ETI set to N, so employee 1 is switched on here.
    setMaster(1, {{"ETI", "Y"}});
    auto service = fixture.openTable(QStringLiteral("Ontslag"));
    service->append();
    service->field("Nommer").setInteger(1);
    service->field("Indiensdatum").setDate(QDate(2024, 1, 1));
    service->post();
    auto eti = fixture.openTable(QStringLiteral("ETIReport"));
    // March ends inside the tax period and is written. April ends in 2024 and is left out,
    // although its month number fits. May has no end date and is kept.
    const struct {
        int month;
        QDate periodEnd;
    } months[] = {{3, QDate(2025, 3, 31)}, {4, QDate(2024, 4, 30)}, {5, QDate()}};
    for (const auto &month : months) {
        eti->append();
        eti->field("No").setInteger(1);
        eti->field("Month").setInteger(month.month);
        eti->field("PerEndDate").setDate(month.periodEnd);
        eti->field("ETI").setMoney(rands("1000.00"));
        eti->post();
    }

    ASSERT_TRUE(runConfirmed()) << fixture.prompt.texts().join(u'\n').toStdString();
    QStringList written;
    // Code 7006 occurs once per month in the record, so its fields are collected in order: 03 and
    // 05, without 04.
    for (const QString &field : recordFields(fileLines().at(1)))
        if (field.startsWith(QLatin1String("7006,")))
            written.append(field);
    EXPECT_EQ(written, (QStringList{"7006,03", "7006,05"}));
}

// The next tax year's first period posted in the payroll before its year end:
// the certificates and the file of tax year 2027 hold the pay and the tax of
// the year's own periods only.
class SarsFileTaxYearTest : public SarsFileRunTest,
                            public testing::WithParamInterface<FrequencyYear> {};

TEST_P(SarsFileTaxYearTest, HoldsOnlyThePeriodsEndingInTheTaxYear)
{
    const FrequencyYear &year = GetParam();
    seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
    setCompany({{"BetaalPeriode", year.frequency}});
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    company->field("Belastingjaar").setFloat(2027);
    company->post();
    setCertificateTaxYear(fixture, 2027);
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    // Clears the fixture's twelve months of tax year 2026 before the periods of the tested
    // frequency are put in.
    periods->emptyTable();
    appendYearPeriods(*periods, year, year.lastOfYear + 1, year.lastOfYear + 1);
    auto service = fixture.openTable(QStringLiteral("Ontslag"));
    for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
        service->append();
        service->field("Nommer").setInteger(employee.number);
        service->field("Indiensdatum").setDate(QDate(2020, 1, 1));
        service->post();
    }
    auto history = fixture.openTable(QStringLiteral("Trsaksie"));
    // The amounts tell the periods apart: 10000 and 20000 make the expected 30000 with tax of
    // 3000. Counting the last row as well would give 70000 and 7000.
    const struct {
        int period;
        const char *pay;
        const char *paye;
    } rows[] = {{1, "10000.00", "1000.00"},
                {year.lastOfYear, "20000.00", "2000.00"},
                {year.lastOfYear + 1, "40000.00", "4000.00"}}; // tax year 2028's
    for (const auto &row : rows)
        for (const auto &[account, code, credit, debit] :
             {std::tuple{1, "3601", row.pay, "0"}, std::tuple{11, "4102", "0", row.paye}}) {
            // Each row gives two postings for employee 1: the pay as a credit on account 1 and the
            // tax as a debit on account 11.
            history->append();
            history->field("Periode").setInteger(row.period);
            history->field("Klok").setInteger(1);
            history->field("Rekening").setInteger(account);
            history->field("Kode").setString(QString::fromLatin1(code));
            history->field("Krediet").setMoney(*Money::parse(QString::fromLatin1(credit)));
            history->field("Debiet").setMoney(*Money::parse(QString::fromLatin1(debit)));
            history->post();
        }
    for (int question = 0; question < 3; ++question)
        fixture.prompt.queueAnswer(Answer::Yes);
    // The outcome is not checked here; the file below shows whether the right periods were added
    // up.
    CertificateProcessing(*fixture.session, *fixture.data, returnState)
        .run(QStringLiteral("202702"));

    ASSERT_TRUE(runConfirmed(QStringLiteral("202702"))) << logLines().join(u'\n').toStdString();
    const QStringList lines = fileLines();
    ASSERT_GE(lines.size(), 2);
    const QStringList first = recordFields(lines.at(1));
    // Income and its total 3699 are in whole rands, the tax 4102 and its total 4149 with cents.
    // Each pair is equal because there is one income line and one tax line.
    for (const char *field : {"3601,30000", "3699,30000", "4102,3000.00", "4149,3000.00"})
        EXPECT_TRUE(first.contains(QLatin1String(field)))
            << field << " in " << first.join(u' ').toStdString();
}

// Runs the test once per pay frequency and names each run after it. GoogleTest needs these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Payrolls, SarsFileTaxYearTest, testing::ValuesIn(FrequencyYears),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velder
