// The Namibia social security file written from a payroll: its bytes against
// lines typed from the file's record layouts, the faults that reject it (no
// file then) or only warn, and its build: the hand-over file and the UIF
// file of the same payroll id it replaces.
#include "platform/text/cp1252.h"
#include "returns/sars/fields/error_log.h"
#include "returns/uif/declaration/social_security_file.h"
#include "returns/uif/declaration/uif_declaration_build.h"
#include "support/uif_declaration_payroll.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Year and month without a separator, the form the SSCR line ends with; employee 2 leaves on 20
// March 2027, inside this month.
const QString DeclaredMonth = QStringLiteral("202703");
// Forty characters, ten more than the surname field holds, so the golden line shows where the
// writer cuts: "Adams-Van der Merwe-Pretorius-" is exactly 30, its last hyphen included.
const QString Surname40 = QStringLiteral("Adams-Van der Merwe-Pretorius-Oosthuizen");

// One payroll with three people to declare, ready to write on construction. A test changes the
// fixture first and calls write() after, because the writer reads the tables at that moment. Every
// run has its own fixture, so files and faults of one case can't be seen by the next.
struct SocialSecurityRun {
    SocialSecurityRun()
    {
        fillUifDeclarationPayroll(fixture);
        // All nine digits go into the SSCR line, but the SSCC and SSCM lines and the file name
        // carry the first eight, "12345678".
        setCompanyValues(fixture, {{"WVFNommer", "123456789"}});
        setEmployeeValues(fixture, 1, {{"Magneetnr", "SS100001"}, {"Handelsnaam", Surname40}});
        setEmployeeValues(fixture, 2, {{"Magneetnr", "SS100002"}});
        // excluded from the UIF, still declared here; no social security number
        setEmployeeValues(fixture, 5,
                          {{"Aktief", "Aktief"},
                           {"ID nommer", "9001015800085"},
                           {"Handelsnaam", "Cele"},
                           {"Volle voorname", "Sipho"},
                           {"Geboortedatum", QDate(1990, 1, 1)},
                           {"Datum indiens", QDate(2022, 1, 1)},
                           {"Diensstatus", "01 = Aktief"},
                           {"UIFRedekode", "00 = Bydraer"},
                           {"BBB", "3000.00"},
                           {"BUIF", "3000.00"},
                           {"UIF2", "60.00"}});
        // The faults and prompts are compared in English. The prefix "Verwerp agv" and several
        // field names stay Afrikaans in the log even so.
        fixture.session->english = true;
    }

    // The suffix "003" becomes the extension of the written file, as in "12345678.003".
    UifDeclarationFile write(const QString &payMonth = DeclaredMonth)
    {
        return writeSocialSecurityFile(*fixture.session, *fixture.data, payMonth,
                                       QStringLiteral("003"));
    }
    // Raw bytes, not decoded text, so that the CRLF line ends and the one-byte \xEB in "Daniël"
    // are compared too. EXPECT is used because ASSERT can't return from a function that gives a
    // value; a file that won't open fails the test and yields empty bytes.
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

    PayrollFixture fixture;
};

// The SSCM line must add up the three SSCC lines: 5000.00 + 3000.00 + 700.00 = 8700.00, then
// 5000.00 + 3000.00 + 0.00 = 8000.00, then 100.00 + 60.00 + 0.00 = 160.00, and the count 3. Empty
// fields are written with nothing between the separators, not as a pair of quotes.
TEST(SocialSecurityFileTest, GoldenFileOfThreeDeclaredEmployees)
{
    SocialSecurityRun run;
    const UifDeclarationFile file = run.write();

    // The master's order: the active employees 1 and 5, then 2, who has left.
    const QByteArray expected =
        "\"SSCR\"|\"S1\"|\"V01\"|123456789|\"LIVE\"|\"Anna Smit\"|\"0215551234\"|"
        "\"salaris@plaas.co.za\"|202703\r\n"
        "\"SSCC\"|\"12345678\"|\"SS100001\"|0007501015800089||\"Adams-Van der Merwe-Pretorius-\"|"
        "\"John Peter\"|19750101|20200301||01||5000.00|5000.00|100.00|250655|62123456789|01\r\n"
        "\"SSCC\"|\"12345678\"||0009001015800085||\"Cele\"|\"Sipho\"|19900101|20220101||01||"
        "3000.00|3000.00|60.00|||\r\n"
        "\"SSCC\"|\"12345678\"|\"SS100002\"|0008203155800081|\"P9876543\"|\"Botha\"|\"Dani\xEBl\"|"
        "19820315|20210601|20270320|06|01|700.00|0.00|0.00|632005|1020304050|02\r\n"
        "\"SSCM\"|\"12345678\"|7123456789|8700.00|8000.00|160.00|3|\"salaris@plaas.co.za\"\r\n";
    EXPECT_EQ(file.path, run.inFolder(QStringLiteral("12345678.003")));
    EXPECT_EQ(run.bytesOf(file.path), expected);
    // The spreadsheet program's copy: the same fields, joined by commas.
    EXPECT_EQ(run.bytesOf(run.inFolder(SocialSecurityCopyName)),
              QByteArray(expected).replace('|', ','));
    // Only employee 5 lacks a social security number, and that warns without rejecting. The log
    // calls him "Cloete M" although the file says Cele, so the name in a fault isn't taken from
    // the surname and first names set above.
    EXPECT_EQ(run.faults(),
              QStringList{"SS Nommer Employee - Required field is empty or starts with a "
                          "space/Cloete M/5"});
    EXPECT_FALSE(file.rejected);
    EXPECT_EQ(file.employees, 3);
    // The writer also stores its count and totals in the company's row, which is opened here after
    // the write.
    auto company = run.fixture.openTable(QStringLiteral("FIRMA"));
    EXPECT_EQ(company->field("Aantal").asInteger(), 3);
    EXPECT_EQ(company->field("TUIF2").asMoney().toString(2), "160.00");
}

TEST(SocialSecurityFileTest, FaultsAreLoggedAndARejectedFileIsNotWritten)
{
    const struct {
        const char *what;
        // Applied to the fresh payroll before the write, on top of what the constructor set.
        std::function<void(PayrollFixture &)> change;
        QString payMonth;
        // The whole log line. Faults in the company's own fields end in "/0", those of an employee
        // in his number, as "Botha P/2"; the pay month's line has no number at all.
        QString fault;
        bool rejected;
    } cases[] = {
        {"no employer number",
         [](PayrollFixture &f) {
             setCompanyValues(f, {{"WVFNommer", ""}});
         },
         DeclaredMonth,
         "Verwerp agv SS Nommer Employer - Required field is empty or starts with a space/Adams "
         "J/0",
         true},
        {"no indicator",
         [](PayrollFixture &f) {
             setCreatorValues(f, {{"Indikator", ""}});
         },
         DeclaredMonth,
         "Verwerp agv Indikator - Required field is empty or starts with a space/Adams J/0", true},
        {"letters in the pay month", [](PayrollFixture &) {}, QStringLiteral("2027MR"),
         "Aborted - Verwerp agv Betaalmaand - Numeric field that has letters in it/Adams J", true},
        {"left without a dismissal date",
         [](PayrollFixture &f) {
             setEmployeeValues(f, 2, {{"Datum ontslag", QVariant()}});
         },
         DeclaredMonth,
         "Verwerp agv Ontslagdatum - Required field is empty or starts with a space/Botha P/2",
         true},
        {"a separator in the surname",
         [](PayrollFixture &f) {
             setEmployeeValues(f, 2, {{"Handelsnaam", "Bo|tha"}});
         },
         DeclaredMonth, "Van - Invalid character removed/Botha P/2", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SocialSecurityRun run;
        c.change(run.fixture);
        const UifDeclarationFile file = run.write(c.payMonth);
        // Looks for the one line instead of comparing the whole log, because employee 5 has no
        // social security number in these cases either and adds his own warning.
        EXPECT_TRUE(run.faults().contains(c.fault)) << run.faults().join(u'\n').toStdString();
        EXPECT_EQ(file.rejected, c.rejected);
        // Also right for a rejected file whose path is empty, since QFile::exists() is false for
        // an empty name.
        EXPECT_EQ(QFile::exists(file.path), !c.rejected);
        if (!c.rejected) {
            // "Bo|tha" loses its separator and stays one field; left in, it would shift each later
            // field of the line by one.
            EXPECT_TRUE(run.bytesOf(file.path).contains("|\"Botha\"|"));
        }
    }
}

TEST(SocialSecurityFileTest, AnAcceptedBuildHandsOverAndReplacesTheUifFile)
{
    SocialSecurityRun run;
    // Both writers must arrive at the same file name, so the number has to pass the UIF's check as
    // well. The nine digits from the constructor would not, as they are too many; "9876543/6"
    // drops its slash and gives "98765436.003".
    setCompanyValues(run.fixture, {{"WVFNommer", "9876543/6"}});
    const QString path = run.inFolder(QStringLiteral("98765436.003"));
    const auto writeUif = [&run] {
        return writeUifDeclaration(*run.fixture.session, *run.fixture.data, DeclaredMonth,
                                   QStringLiteral("003"));
    };
    // Queued before the call, because the build asks its question while it runs.
    run.fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(buildUifDeclaration(*run.fixture.session, DeclaredMonth, writeUif),
              UifBuildOutcome::Accepted);
    // ASSERT, since without a UIF file in place the rest would not show that it is replaced.
    ASSERT_TRUE(run.bytesOf(path).startsWith("\"UICR\""));

    run.fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(buildSocialSecurityFile(*run.fixture.session, DeclaredMonth,
                                      [&run] { return run.write(); }),
              UifBuildOutcome::Accepted);
    // Skips the two texts of the UIF build, its question and its verdict.
    EXPECT_EQ(run.fixture.prompt.texts().mid(2),
              (QStringList{"Create the Social Security Submission File?",
                           "File validation successful and will be accepted by SS Office. However "
                           "see ERROR page for WARNINGS that must be corrected for the next "
                           "return."}));
    EXPECT_TRUE(run.bytesOf(path).startsWith("\"SSCR\""));
    EXPECT_EQ(run.bytesOf(run.inFolder(SocialSecurityCopyName)),
              run.bytesOf(path).replace('|', ','));
    // One line only: the "UIF" line left by the first build is overwritten, not added to, and the
    // prefix tells which of the two files is meant.
    EXPECT_EQ(readAnsiLines(QDir(run.fixture.programFolder).filePath("SendData.inf")),
              QStringList{"SS" + path});

    setCreatorValues(run.fixture, {{"Indikator", ""}});
    // The accepted build left its hand-over file behind; with that gone, finding none at the end
    // shows that a rejected build writes none.
    QFile::remove(QDir(run.fixture.programFolder).filePath("SendData.inf"));
    run.fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(buildSocialSecurityFile(*run.fixture.session, DeclaredMonth,
                                      [&run] { return run.write(); }),
              UifBuildOutcome::Rejected);
    EXPECT_EQ(run.fixture.prompt.texts().last(),
              "File failed validation and shall be aborted by the SS Office. See page with "
              "ERRORS.");
    EXPECT_FALSE(QFile::exists(QDir(run.fixture.programFolder).filePath("SendData.inf")));
}

} // namespace
} // namespace velder
