// The UIF declaration file written from a payroll: its bytes against lines
// typed from the file's record layouts, the UIF reference checked for the
// name and the references, the identity and the codes the UIF knows, each
// fault with its line in "FOUTE.TXT" and its verdict (a rejected file is not
// written), the totals of a processed month, and the account-type codes.
#include "platform/money/rounding.h"
#include "platform/text/cp1252.h"
#include "returns/journal/certificate_settings.h"
#include "returns/sars/fields/error_log.h"
#include "returns/uif/declaration/uif_account_type.h"
#include "returns/uif/declaration/uif_declaration_file.h"
#include "returns/uif/uif_processing.h"
#include "support/money_text.h"
#include "support/period_rows.h"
#include "support/uif_declaration_payroll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString PayMonth = QStringLiteral("202703");

// A fresh payroll per run. The session's language isn't changed here, so the faults come out in
// Afrikaans unless a test turns English on before write().
struct DeclarationRun {
    DeclarationRun() { fillUifDeclarationPayroll(fixture); }

    // The suffix "003" becomes the extension of the file and is also stored in the payroll's
    // certificate settings.
    UifDeclarationFile write(const QString &payMonth = PayMonth)
    {
        return writeUifDeclaration(*fixture.session, *fixture.data, payMonth,
                                   QStringLiteral("003"));
    }
    // Undecoded, so that the line ends and the one-byte "ë" count in the comparison. If the file
    // can't be opened the test fails and goes on with empty bytes.
    QByteArray bytesOf(const QString &path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    QString inFolder(const QString &name) const
    {
        return QDir(fixture.payrollFolder).filePath(name);
    }
    QStringList faults() const { return readAnsiLines(inFolder(ErrorLog::FileName)); }
    // Opens the company table anew at each call, to read the count as the writer stored it.
    qint64 companyCount()
    {
        return fixture.openTable(QStringLiteral("FIRMA"))->field("Aantal").asInteger();
    }

    PayrollFixture fixture;
};

// One field of the written file: the line's number and the field's, from 0.
QString fieldOf(const QString &path, int line, int field)
{
    return readAnsiLines(path).at(line).split(u',').at(field);
}

// The UIEM line adds up the two UIWK lines: 5000.00 + 700.00 = 5700.00, 5000.00 + 0.00 = 5000.00,
// 100.00 + 0.00 = 100.00, and the count 2. The reference has nine digits with a leading zero in
// the lines but eight in the file name. Identity numbers and dates stand without quotes, and an
// empty field has nothing between its commas.
TEST(UifDeclarationFileTest, GoldenFileOfTwoDeclaredEmployees)
{
    DeclarationRun run;
    const UifDeclarationFile file = run.write();

    const QByteArray expected =
        "\"UICR\",\"U2\",\"E03\",\"098765436\",\"LIVE\",\"Anna Smit\",\"0215551234\","
        "\"salaris@plaas.co.za\",202703\r\n"
        "\"UIWK\",\"098765436\",7501015800089,,\"1\",\"Adams\",\"John Peter\",19750101,20200301,,"
        "01,,5000.00,5000.00,100.00,250655,62123456789,01\r\n"
        "\"UIWK\",\"098765436\",8203155800081,\"P9876543\",\"2\",\"Botha\",\"Dani\xEBl\",19820315,"
        "20210601,20270320,06,01,700.00,0.00,0.00,632005,1020304050,02\r\n"
        "\"UIEM\",\"098765436\",7123456789,5700.00,5000.00,100.00,2,\"salaris@plaas.co.za\"\r\n";
    EXPECT_EQ(file.path, run.inFolder(QStringLiteral("98765436.003")));
    EXPECT_EQ(run.bytesOf(file.path), expected);
    // This file has commas already, so its copy is the same byte for byte.
    EXPECT_EQ(run.bytesOf(run.inFolder(UifReportCopyName)), expected);
    EXPECT_EQ(run.faults(), QStringList());
    EXPECT_FALSE(file.rejected);
    EXPECT_EQ(file.referenceFault, "");
    EXPECT_EQ(file.employees, 2);
    // The totals and the count of the UIEM line are stored in the company's row too.
    auto company = run.fixture.openTable(QStringLiteral("FIRMA"));
    EXPECT_EQ(company->field("TBBB").asMoney(), rands("5700.00"));
    EXPECT_EQ(company->field("TBUIF").asMoney(), rands("5000.00"));
    EXPECT_EQ(company->field("TUIF2").asMoney(), rands("100.00"));
    EXPECT_EQ(run.companyCount(), 2);
    // The suffix is remembered with the payroll's settings once the file is written.
    EXPECT_EQ(readCertificateSettings(run.fixture.payrollFolder).uifSuffix, "003");
}

TEST(UifDeclarationFileTest, NoRegisteredEmployeeWritesTheEmployerLinesOnly)
{
    DeclarationRun run;
    // With these three unregistered nobody is left to declare.
    for (int number : {1, 2, 5})
        setEmployeeValues(run.fixture, number, {{"WVF", "Ongeregistreer"}});
    const UifDeclarationFile file = run.write();
    const QStringList lines = readAnsiLines(file.path);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"UICR\",")));
    // The totals are written as 0.00 and the count as 0, not left empty.
    EXPECT_EQ(lines[1], "\"UIEM\",\"098765436\",7123456789,0.00,0.00,0.00,0,"
                        "\"salaris@plaas.co.za\"");
    EXPECT_EQ(file.employees, 0);
    EXPECT_EQ(run.companyCount(), 0);
    // A month without employees is a valid declaration, not a fault.
    EXPECT_FALSE(file.rejected);
}

// The reference as the UIF gives it, with its check digit; anything else
// stops the file with the message naming it.
TEST(UifDeclarationFileTest, UifReferenceIsCheckedNeverPaddedOrCut)
{
    const struct {
        const char *uifNumber;
        // Eight digits: the slash and the outer blanks go, and seven digits get a zero in front,
        // so "2648757" becomes "02648757.003".
        const char *fileName;  // "" for none
        // Nine characters at most. A valid number gets leading zeros, "2648757" giving
        // "002648757"; a faulty one is written as typed but cut at nine, so "U9876543/6" ends at
        // its slash. An empty one leaves the field without quotes.
        const char *reference; // as the lines carry it
        const char *fault;     // "" for none
    } cases[] = {
        {"9876543/6", "98765436.003", "\"098765436\"", ""},
        {" 098765436 ", "98765436.003", "\"098765436\"", ""},
        {"2648757", "02648757.003", "\"002648757\"", ""},
        {"123456/7", "", "\"123456/7\"",
         "The UIF reference number \"123456/7\" is not valid: its check digit is wrong."},
        {"", "", "",
         "The company has no UIF reference number. Enter the number the UIF gave, "
         "not the SARS U number."},
        {"U9876543/6", "", "\"U9876543/\"",
         "The UIF reference number \"U9876543/6\" may hold only digits, with a \"/\" before "
         "the check digit."},
        {"12345", "", "\"12345\"",
         "The UIF reference number \"12345\" has too few digits: the UIF gives 8, the last a "
         "check digit."},
        {"198765436", "", "\"198765436\"",
         "The UIF reference number \"198765436\" has too many digits: the UIF gives 8, the "
         "last a check digit."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.uifNumber);
        DeclarationRun run;
        // The messages about the reference are compared in English, though the log puts its
        // Afrikaans "Verwerp agv WVF verwysingsnommer" before them.
        run.fixture.session->english = true;
        setCompanyValues(run.fixture, {{"WVFNommer", c.uifNumber}});
        const UifDeclarationFile file = run.write();
        // The fields are read from the copy because it is written for a rejected declaration as
        // well, when there is no declaration file to read.
        const QString copy = run.inFolder(UifReportCopyName);
        // A rejected reference leaves the path empty, and the name of an empty path is empty too.
        EXPECT_EQ(QFileInfo(file.path).fileName(), c.fileName);
        EXPECT_EQ(fieldOf(copy, 0, 3), c.reference); // UICR
        EXPECT_EQ(fieldOf(copy, 1, 1), c.reference); // UIWK
        EXPECT_EQ(fieldOf(copy, 3, 1), c.reference); // UIEM
        EXPECT_EQ(file.referenceFault, c.fault);
        EXPECT_EQ(file.rejected, *c.fault != 0);
        const QStringList written =
            *c.fileName ? QStringList{QString::fromLatin1(c.fileName)} : QStringList();
        // Lists the folder instead of asking for one path, so a file under a wrong or shortened
        // name would be found as well.
        EXPECT_EQ(QDir(run.fixture.payrollFolder).entryList({QStringLiteral("*.003")}), written);
        // The fault is logged once for the whole file, although the reference stands in every
        // line.
        const QStringList faults =
            *c.fault
                ? QStringList{"Verwerp agv WVF verwysingsnommer - " + QString::fromLatin1(c.fault)}
                : QStringList();
        EXPECT_EQ(run.faults(), faults);
    }
}

// Employee 2 has a passport as well as his identity number.
TEST(UifDeclarationFileTest, IdentityIsTheIdNumberOrElseTheOtherNumberNeverZeros)
{
    // The two numbers on the payroll, the two fields they must become, and the fault. The Luhn sum
    // tells the identity numbers apart: 8203155800081 adds up to 40, a multiple of ten, while
    // 8203155800082 gives 41.
    const struct {
        const char *name;
        const char *idNumber;
        const char *passport;
        // Left empty for a number that fails its check, so a wrong one is never declared; a good
        // one is written as bare digits, "820315 5800 08-1" becoming 8203155800081.
        const char *idField;
        const char *passportField;
        // A passport alone is enough, but it doesn't make up for a wrong identity number: that
        // still rejects the file, although the passport is written.
        const char *fault; // "" for none
    } cases[] = {
        {"identity number with separators", "820315 5800 08-1", "P9876543", "8203155800081",
         "\"P9876543\"", ""},
        {"passport only", "", "P9876543", "", "\"P9876543\"", ""},
        {"neither", "", "", "", "",
         "Verwerp agv ID nommer of paspoortnr - Geen ID nommer of paspoortnommer nie/Botha P/2"},
        {"identity number with a wrong check digit", "8203155800082", "P9876543", "",
         "\"P9876543\"", "Verwerp agv ID nommer - Ongeldige ID nommer 8203155800082/Botha P/2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DeclarationRun run;
        setEmployeeValues(run.fixture, 2, {{"ID nommer", c.idNumber}, {"Paspoortno", c.passport}});
        const UifDeclarationFile file = run.write();
        const QString copy = run.inFolder(UifReportCopyName);
        EXPECT_EQ(fieldOf(copy, 2, 2), c.idField);
        EXPECT_EQ(fieldOf(copy, 2, 3), c.passportField);
        EXPECT_EQ(run.faults(),
                  *c.fault ? QStringList{QString::fromLatin1(c.fault)} : QStringList());
        EXPECT_EQ(file.rejected, *c.fault != 0);
        EXPECT_EQ(QFile::exists(file.path), *c.fault == 0);
    }
}

// Employee 1 contributes; employee 2 does not.
TEST(UifDeclarationFileTest, StatusAndReasonCodesAreTheUifsOwn)
{
    const struct {
        const char *name;
        int employee;
        const char *field;
        // The code is the two digits in front: "07 = Seisoenwerker" is reported as code 07.
        const char *value;
        // Column 10 is the status, column 11 the reason for not contributing.
        int column;
        // Empty in every row: an unknown code is left out of the line, not passed on, and a
        // contributor's reason is dropped without a fault.
        const char *written;
        const char *fault; // "" for none
    } cases[] = {
        {"a contributor's reason stays empty", 1, "UIFRedekode",
         "06 = Geen inkomste betaal vir die tydperk", 11, "", ""},
        {"a non-contributor without a reason", 2, "UIFRedekode", "00 = Bydraer", 11, "",
         "Verwerp agv UIF Redekode - Geen UIF bydrae nie: die redekode 01 tot 06 ontbreek/Botha "
         "P/2"},
        {"a reason the UIF does not know", 2, "UIFRedekode", "07 = Seisoenwerker", 11, "",
         "Verwerp agv UIF Redekode - Onbekende kode 07/Botha P/2"},
        {"a status the UIF does not know", 2, "Diensstatus", "18 = Commissioning Parental", 10, "",
         "Verwerp agv Diensstatus - Onbekende kode 18/Botha P/2"},
        {"no status", 1, "Diensstatus", "", 10, "",
         "Verwerp agv Diensstatus - Geen diensstatus nie/Adams J/1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DeclarationRun run;
        setEmployeeValues(run.fixture, c.employee, {{c.field, c.value}});
        const UifDeclarationFile file = run.write();
        EXPECT_EQ(fieldOf(run.inFolder(UifReportCopyName), c.employee, c.column), c.written);
        // Compares the whole log, so each case must give its own fault and no other.
        EXPECT_EQ(run.faults(),
                  *c.fault ? QStringList{QString::fromLatin1(c.fault)} : QStringList());
        EXPECT_EQ(file.rejected, *c.fault != 0);
        EXPECT_EQ(QFile::exists(file.path), *c.fault == 0);
    }
}

TEST(UifDeclarationFileTest, EachFaultIsLoggedAndDecidesTheVerdict)
{
    using Change = std::function<void(PayrollFixture &)>;
    // Makes a change that sets one employee's fields. The number and the values are captured by
    // copy, because the function is run later, when the arguments it was made from are gone.
    const auto employee = [](int number, const FieldValues &values) -> Change {
        return [number, values](PayrollFixture &fixture) {
            setEmployeeValues(fixture, number, values);
        };
    };
    const struct {
        const char *name;
        Change change;
        // Passed on as it is, so the text "More than one month" reaches the writer where digits
        // are expected; it is rejected and the field stays empty.
        const char *payMonth;
        const char *fault; // "" for none
        // Not every fault rejects. An empty surname, a blank in the account number and a removed
        // double quote only warn, and the file is written; an empty Indikator, a month that isn't
        // a number and a missing dismissal date stop it.
        bool rejected;
        int line;
        int field;
        // An empty value stands without quotes, so nothing is expected between the commas; O"Neil
        // keeps its field's quotes and loses its own, giving "ONeil". The date 30 December 1899
        // counts as no date, the same as an empty one.
        const char *written;
    } cases[] = {
        {"empty Indikator",
         [](PayrollFixture &fixture) {
             setCreatorValues(fixture, {{"Indikator", ""}});
         },
         "202703",
         "Verwerp agv Indikator - Verpligte veld is leeg of begin met 'n spasie/Adams J/0", true, 0,
         4, ""},
        {"more than one month", [](PayrollFixture &) {}, "More than one month",
         "Verwerp agv alfakarakters - Verwerp agv Betaalmaand - Numeriese veld maar bevat alfa "
         "karakters/Adams J",
         true, 0, 8, ""},
        {"empty surname", employee(1, {{"Handelsnaam", ""}}), "202703",
         "Van - Verpligte veld is leeg of begin met 'n spasie/Adams J/1", false, 1, 5, ""},
        {"account number with a blank", employee(1, {{"Bankrekeningnr", "1234 5678"}}), "202703",
         "Bank rekeningnommer - Numeriese veld maar bevat alfa karakters", false, 1, 16, ""},
        {"inactive without a dismissal date", employee(2, {{"Datum ontslag", QVariant()}}),
         "202703",
         "Verwerp agv Ontslagdatum - Verpligte veld is leeg of begin met 'n spasie/Botha P/2", true,
         2, 9, ""},
        {"inactive with the zero date", employee(2, {{"Datum ontslag", QDate(1899, 12, 30)}}),
         "202703",
         "Verwerp agv Ontslagdatum - Verpligte veld is leeg of begin met 'n spasie/Botha P/2", true,
         2, 9, ""},
        {"surname with a double quote", employee(1, {{"Handelsnaam", "O\"Neil"}}), "202703",
         "Van - Ongeldige karakter verwyder/Adams J/1", false, 1, 5, "\"ONeil\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DeclarationRun run;
        c.change(run.fixture);
        const UifDeclarationFile file = run.write(QString::fromLatin1(c.payMonth));
        const QStringList expected =
            *c.fault ? QStringList{QString::fromLatin1(c.fault)} : QStringList();
        EXPECT_EQ(run.faults(), expected);
        EXPECT_EQ(file.rejected, c.rejected);
        EXPECT_EQ(QFile::exists(file.path), !c.rejected);
        // Read from the copy, since the rejected cases leave no declaration file behind.
        EXPECT_EQ(fieldOf(run.inFolder(UifReportCopyName), c.line, c.field), c.written);
    }
}

// A month processed from the history: the contributor, the non-contributor
// who left in it (with his reason), the one excluded by hand and the one
// who left before it; the employer line adds up the employee lines.
TEST(UifDeclarationFileTest, ProcessedMonthDeclaresEveryoneEmployedAndTotalsAddUp)
{
    DeclarationRun run;
    PayrollFixture &fixture = run.fixture;
    setCompanyValues(fixture,
                     {{"BPeriode", 1}, {"EPeriode", 1}, {"EPerDatum", QDate(2027, 3, 31)}});
    auto accounts = fixture.openTable(QStringLiteral("REKENING"));
    // ASSERT, because the values below go into the row this finds.
    ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {12}));
    setRowValues(*accounts, {{"Plafon", "17712.00"}});
    appendPeriod(*fixture.openTable(QStringLiteral("PERIODES")), 1, QDate(2027, 3, 1),
                 QDate(2027, 3, 31));
    // One month's postings. Employee 1 is paid 5000.00 and has 50.00 on account 12, half of the
    // 100.00 the file declares for him. Employee 2 has 700.00 but nothing on account 12, so only
    // his first amount is filled and the other two stay 0.00.
    const struct {
        int employee;
        int account;
        const char *debit, *credit;
    } history[] = {{1, 1, "0", "5000.00"}, {1, 12, "50.00", "0"}, {2, 1, "0", "700.00"}};
    auto rows = fixture.openTable(QStringLiteral("Trsaksie"));
    for (const auto &row : history)
        appendRowValues(*rows, {{"Klok", row.employee},
                                {"Periode", 1},
                                {"Rekening", row.account},
                                {"Debiet", row.debit},
                                {"Krediet", row.credit}});
    // The service dates decide who belongs to March 2027. Employee 2 leaves on the 20th, within
    // the month, and is declared with that date; employee 5 left on 31 December 2026 and must not
    // appear.
    auto service = fixture.openTable(QStringLiteral("Ontslag"));
    appendRowValues(*service, {{"Nommer", 1}, {"Indiensdatum", QDate(2020, 3, 1)}});
    appendRowValues(
        *service,
        {{"Nommer", 2}, {"Indiensdatum", QDate(2021, 6, 1)}, {"Ontslagdatum", QDate(2027, 3, 20)}});
    appendRowValues(*service, {{"Nommer", 5},
                               {"Indiensdatum", QDate(2019, 1, 1)},
                               {"Ontslagdatum", QDate(2026, 12, 31)}});
    // With the flag set to false, what keeps employee 5 out is that he left before the month, not
    // an exclusion by hand.
    setEmployeeValues(fixture, 5, {{"Bklere5", false}, {"Diensstatus", "06 = Resigned"}});
    setEmployeeValues(fixture, 7, {{"Bklere5", true}}); // an independent contractor
    // A fixed day just after the month, so the result doesn't depend on when the test is run.
    fixture.session->clock = [] { return QDateTime(QDate(2027, 4, 2), QTime(8, 0)); };

    // The processing has to come before the write, as the file declares the amounts it works out.
    const UifProcessingResult processed = processUifHistory(*fixture.session, *fixture.data, false);
    const UifDeclarationFile file = run.write();

    const QStringList lines = readAnsiLines(file.path);
    // ASSERT, since the lines are taken by number below: the UICR line, two employees and the UIEM
    // line.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"UIWK\",\"098765436\",7501015800089,")));
    EXPECT_TRUE(
        lines[2].endsWith(QStringLiteral("20270320,06,01,700.00,0.00,0.00,632005,1020304050,02")));
    Money sums[3];
    // Adds up columns 12 to 14 of both employee lines as they stand in the file: 5000.00 + 700.00,
    // 5000.00 + 0.00 and 100.00 + 0.00.
    for (int line = 1; line <= 2; ++line)
        for (int amount = 0; amount < 3; ++amount)
            sums[amount] += *Money::parse(lines[line].split(u',').at(12 + amount));
    const QStringList employer = lines[3].split(u',');
    // Fields 3 to 6 of the UIEM line are the three totals and the number of employees.
    EXPECT_EQ(employer.mid(3, 4), (QStringList{centsText(sums[0]), centsText(sums[1]),
                                               centsText(sums[2]), QStringLiteral("2")}));
    // The same totals against typed amounts, because lines and totals that were wrong in the same
    // way would still agree with each other.
    EXPECT_EQ(employer.mid(3, 3), (QStringList{"5700.00", "5000.00", "100.00"}));
    // The totals the processing returns must match the file's as well, so both have counted the
    // same people.
    EXPECT_EQ(processed.totals.gross, sums[0]);
    EXPECT_EQ(processed.totals.subject, sums[1]);
    EXPECT_EQ(processed.totals.contributions, sums[2]);
    EXPECT_EQ(run.faults(), QStringList());
}

TEST(UifDeclarationFileTest, AccountTypeWordsGiveTheirCodes)
{
    // The whole wording counts, not a word within it: "BOND account" gives 04 but "Bond" alone
    // gives nothing, and "Cheque savings" doesn't pass as savings. Words that aren't known, and an
    // empty type, give an empty code and no default.
    const struct {
        const char *type;
        const char *code;
    } cases[] = {
        {"Lopende", "01"},      {"SAVINGS", "02"}, {"Transmission", "03"},
        {"BOND account", "04"}, {"Bond", ""},      {"Transavings", "02"},
        {"Cheque savings", ""}, {"Aandele", "06"}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(uifAccountTypeCode(QString::fromLatin1(c.type)), c.code) << c.type;
}

} // namespace
} // namespace velder
