// The UIF declaration file written from a payroll: its bytes against lines
// typed from the file's record layouts, the UIF number in the name and the
// references, each fault with its line in "FOUTE.TXT" and its verdict, and
// the account-type codes.
#include "platform/text/cp1252.h"
#include "returns/journal/certificate_settings.h"
#include "returns/sars/error_log.h"
#include "returns/uif/uif_account_type.h"
#include "returns/uif/uif_declaration_file.h"
#include "support/uif_declaration_payroll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Fills a fixture payroll, writes its UIF declaration and reads the results back from disk: the
// declaration, its report copy, the fault log and the company's employee count. DeclarationRun
// holds the fixture, so each run gets its own payroll, and a test changes records after the fill
// and before write(). One case compares whole bytes; the others pick single fields with fieldOf(),
// which counts lines and fields from 0. A rejected declaration is still written, so its fields can
// be read together with the verdict. The account-type codes are checked without a payroll.
const QString PayMonth = QStringLiteral("202703");

// Construction fills the payroll, so a test that needs other values must set them between
// construction and write(). Each instance has its own fixture, which keeps one table case's
// changes out of the next.
struct DeclarationRun {
    DeclarationRun() { fillUifDeclarationPayroll(fixture); }

    // The suffix is fixed at "003": it becomes the file extension and is afterwards found in the
    // certificate settings. The pay month is passed as text, since one case hands over words
    // instead of a year and month.
    UifDeclarationFile write(const QString &payMonth = PayMonth)
    {
        return writeUifDeclaration(*fixture.session, *fixture.data, payMonth,
                                   QStringLiteral("003"));
    }
    QByteArray bytesOf(const QString &path) const
    {
        // Raw bytes are read, so line ends and single-byte accented letters are compared as they
        // lie on disk. The check is EXPECT because ASSERT cannot be used in a function that
        // returns a value; a file that fails to open gives empty bytes.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    QString inFolder(const QString &name) const
    {
        return QDir(fixture.payrollFolder).filePath(name);
    }
    QStringList faults() const { return readAnsiLines(inFolder(ErrorLog::FileName)); }
    // Reads "Aantal" from a newly opened company table, so it shows what the run stored and not a
    // value held from before it.
    qint64 companyCount()
    {
        return fixture.openTable(QStringLiteral("FIRMA"))->field("Aantal").asInteger();
    }

    PayrollFixture fixture;
};

// One field of the written file: the line's number and the field's, from 0.
QString fieldOf(const QString &path, int line, int field)
{
    // Splits at each comma, also one inside quotes, so the field numbers hold only while no
    // earlier text field contains a comma. Quotes stay part of the result: a surname comes back as
    // "\"ONeil\"". Both at() calls need an index that exists.
    return readAnsiLines(path).at(line).split(u',').at(field);
}

TEST(UifDeclarationFileTest, GoldenFileOfTwoDeclaredEmployees)
{
    DeclarationRun run;
    const UifDeclarationFile file = run.write();

    // "\xEB" is the single cp1252 byte for the e with diaeresis; the "l" after it is no hex digit
    // and so ends the escape. The first two UIEM amounts are the sums of the employee lines,
    // 5000.00 + 7000.00 = 12000.00 and 5000.00 + 6500.50 = 11500.50, but 230.02 is not the sum of
    // 100.00 and -12.00.
    const QByteArray expected =
        "\"UICR\",\"U2\",\"E03\",987654321,\"LIVE\",\"Anna Smit\",\"0215551234\","
        "\"salaris@plaas.co.za\",202703\r\n"
        "\"UIWK\",987654321,7501015800085,,\"1\",\"Adams\",\"John Peter\",19750101,20200301,,01,,"
        "5000.00,5000.00,100.00,250655,62123456789,01\r\n"
        "\"UIWK\",987654321,8203155800081,\"P9876543\",\"2\",\"Botha\",\"Dani\xEBl\",19820315,"
        "20210601,20270320,06,06,7000.00,6500.50,-12.00,632005,1020304050,02\r\n"
        "\"UIEM\",987654321,7123456789,12000.00,11500.50,230.02,2,\"salaris@plaas.co.za\"\r\n";
    // The name takes the first eight digits of the nine-digit reference 987654321, and the suffix
    // follows as the extension.
    EXPECT_EQ(file.path, run.inFolder(QStringLiteral("98765432.003")));
    EXPECT_EQ(run.bytesOf(file.path), expected);
    EXPECT_EQ(run.bytesOf(run.inFolder(UifReportCopyName)), expected);
    EXPECT_EQ(run.faults(), QStringList());
    EXPECT_FALSE(file.rejected);
    EXPECT_EQ(file.employees, 2);
    EXPECT_EQ(run.companyCount(), 2);
    EXPECT_EQ(readCertificateSettings(run.fixture.payrollFolder).uifSuffix, "003");
}

TEST(UifDeclarationFileTest, NoRegisteredEmployeeWritesTheEmployerLinesOnly)
{
    DeclarationRun run;
    // All three employees must be unregistered for the worker lines to disappear; the header and
    // the closing line are still expected.
    for (int number : {1, 2, 5})
        setEmployeeValues(run.fixture, number, {{"WVF", "Ongeregistreer"}});
    const UifDeclarationFile file = run.write();
    const QStringList lines = readAnsiLines(file.path);
    // ASSERT stops here on a wrong line count, before the list is indexed below.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"UICR\",")));
    // The amounts equal those of the two-employee file while the count is 0, so they do not come
    // from summing the lines written.
    EXPECT_EQ(lines[1], "\"UIEM\",987654321,7123456789,12000.00,11500.50,230.02,0,"
                        "\"salaris@plaas.co.za\"");
    EXPECT_EQ(file.employees, 0);
    EXPECT_EQ(run.companyCount(), 0);
    EXPECT_FALSE(file.rejected);
}

TEST(UifDeclarationFileTest, UifNumberGivesTheFileNameAndTheReferences)
{
    // Non-digits are dropped and the rest is padded with zeros on the left: "123456" gives
    // "00123456" for the name and "000123456" for the reference. An ID number is cleaned the same
    // way, and an empty one becomes thirteen zeros.
    const struct {
        const char *uifNumber;
        const char *idNumber;
        const char *fileName;
        const char *reference;
        const char *idField;
    } cases[] = {
        {"A12345678", "7501015800085", "12345678.003", "012345678", "7501015800085"},
        {"123456", "7501015800085", "00123456.003", "000123456", "7501015800085"},
        {"12-345 678", "750101 5800 08-5", "12345678.003", "012345678", "7501015800085"},
        {"12345678", "", "12345678.003", "012345678", "0000000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.uifNumber);
        DeclarationRun run;
        setCompanyValues(run.fixture, {{"WVFNommer", c.uifNumber}});
        setEmployeeValues(run.fixture, 1, {{"ID nommer", c.idNumber}});
        const UifDeclarationFile file = run.write();
        EXPECT_EQ(QFileInfo(file.path).fileName(), c.fileName);
        EXPECT_EQ(fieldOf(file.path, 0, 3), c.reference); // UICR
        EXPECT_EQ(fieldOf(file.path, 1, 1), c.reference); // UIWK
        EXPECT_EQ(fieldOf(file.path, 1, 2), c.idField);
        // The closing line has index 3 because both declared employees keep their lines at 1 and
        // 2.
        EXPECT_EQ(fieldOf(file.path, 3, 1), c.reference); // UIEM
    }
}

TEST(UifDeclarationFileTest, EachFaultIsLoggedAndDecidesTheVerdict)
{
    using Change = std::function<void(PayrollFixture &)>;
    // Builds a change to one employee for the table below. The inner lambda copies number and
    // values, because it runs after this call has returned and its parameters are gone.
    const auto employee = [](int number, const FieldValues &values) -> Change {
        return [number, values](PayrollFixture &fixture) {
            setEmployeeValues(fixture, number, values);
        };
    };
    // The last three columns name a field by line and position and give its expected text, so {0,
    // 4} is the one that reads "LIVE" in a good file. A faulty value is left empty, except that a
    // double quote is only removed from the surname. In these rows the faults that reject the file
    // begin with "Verwerp agv". "00 = Bydraer" and an empty reason both give an empty field 11,
    // but only the empty one is logged.
    const struct {
        const char *name;
        Change change;
        const char *payMonth;
        const char *fault; // "" for none
        bool rejected;
        int line;
        int field;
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
        {"contributor", employee(1, {{"UIFRedekode", "00 = Bydraer"}}), "202703", "", false, 1, 11,
         ""},
        {"empty reason code", employee(1, {{"UIFRedekode", ""}}), "202703",
         "UIF Redekode - Verpligte veld is leeg of begin met 'n spasie/Adams J/1", false, 1, 11,
         ""},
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
        // An empty fault text must become an empty list; a list holding one empty string would not
        // equal a log without lines.
        const QStringList expected =
            *c.fault ? QStringList{QString::fromLatin1(c.fault)} : QStringList();
        EXPECT_EQ(run.faults(), expected);
        EXPECT_EQ(file.rejected, c.rejected);
        EXPECT_EQ(fieldOf(file.path, c.line, c.field), c.written);
    }
}

TEST(UifDeclarationFileTest, AccountTypeWordsGiveTheirCodes)
{
    // Similar words can differ: "BOND account" gives 04 but "Bond" alone gives nothing, and
    // "Transavings" gives 02 while "Cheque savings" gives nothing. A type without a code yields
    // empty text.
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
