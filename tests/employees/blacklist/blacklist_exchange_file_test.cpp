// The blacklist's exchange files: "Afkeur.lys" and "Afkeur.csv" written byte
// for byte, a write that fails, and every kind of file read back, by the
// program, an earlier version, another installation or by hand, all or none.
#include "employees/blacklist/blacklist_file.h"
#include "employees/blacklist/blacklist_form.h"
#include "employees/blacklist_support.h"
#include "support/file_size_limit.h"
#include "support/refused_inserts.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST_F(BlacklistFormTest, BothExportsWriteTheRowsInKeyOrderInTheFilesOwnFormat)
{
    addTwoRows();
    BlacklistForm form(session, opener);

    form.uitvoerButton->click();
    form.excelButton->click();

    const QByteArray expected =
        "7501015009087,Botha,Piet,Plaas 7,,,7646,Dronk,Ander Plaas,Koos,023,,,,2025/11/20\r\n"
        "8001015009087,Zo\xeb,Anna Marie,Posbus 4,Wellington,,7654,Diefstal,Boland Vrugte,"
        "Jan Smit,0218701234,0218701235,0825550000,lone@boland.co.za,2026/03/05\r\n";
    EXPECT_EQ(bytesOf(programFile("Afkeur.lys")), expected);
    EXPECT_EQ(bytesOf(programFile("Afkeur.csv")), expected);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Lêer \"Afkeur.lys\" is suksesvol gebou"});
    EXPECT_EQ(opener.opened, QStringList{programFile("Afkeur.csv")});
}

// "Afkeur.lys" holds each value as typed, as other installations read it;
// only "Afkeur.csv" quotes and marks cells for the spreadsheet program.
TEST_F(BlacklistFormTest, OnlyTheSpreadsheetFileQuotesOrMarksAValue)
{
    const struct {
        const char *reason;
        const char *exchange;
        const char *sheet;
    } cases[] = {
        {"Bedrog - herhaaldelik", "Bedrog - herhaaldelik", "\"Bedrog - herhaaldelik\""},
        {"-1+cmd", "-1+cmd", "'-1+cmd"},
        {"Dronk; vloek", "Dronk; vloek", "\"Dronk; vloek\""},
    };
    BlacklistForm form(session, opener);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder)->emptyTable();
        addRow({{"IDNommer", "7501015009087"},
                {"Van", "Botha"},
                {"Rede", QString::fromLatin1(c.reason)},
                {"DatumGelys", "2025-11-20"}});
        form.uitvoerButton->click();
        form.excelButton->click();
        const auto line = [](const char *reason) {
            return "7501015009087,Botha,,,,,," + QByteArray(reason) + ",,,,,,,2025/11/20\r\n";
        };
        EXPECT_EQ(bytesOf(programFile("Afkeur.lys")), line(c.exchange));
        EXPECT_EQ(bytesOf(programFile("Afkeur.csv")), line(c.sheet));
    }
}

// A folder in the file's place, and a disk that fills after a few bytes: the
// failure names the file and the old file stays whole.
TEST_F(BlacklistFormTest, AFailedExportNamesTheFileAndLeavesTheOldOne)
{
    addTwoRows();
    QDir(fixture.programFolder).mkdir("Afkeur.lys");
    exportBlacklist(session);
    ASSERT_EQ(fixture.prompt.shown().size(), 1U);
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_TRUE(fixture.prompt.texts().last().contains("Afkeur.lys"));

    QDir(fixture.programFolder).rmdir("Afkeur.lys");
    writeBytes(programFile("Afkeur.lys"), "old list\r\n");
    {
        const FileSizeLimit fullDisk(20);
        exportBlacklist(session);
    }
    EXPECT_EQ(bytesOf(programFile("Afkeur.lys")), "old list\r\n");
    EXPECT_TRUE(fixture.prompt.texts().last().contains("Afkeur.lys"));
    EXPECT_FALSE(fixture.prompt.texts().join(u'|').contains("suksesvol"));
    EXPECT_EQ(QDir(fixture.programFolder).entryList({"Afkeur*"}, QDir::Files),
              QStringList{"Afkeur.lys"});
}

TEST_F(BlacklistFormTest, ImportingTheOwnExportAddsNothing)
{
    addTwoRows();
    exportBlacklist(session);
    const QStringList before = rows();
    // Chosen without its extension: ".lys" is taken.
    fixture.prompt.queueFile(programFile("Afkeur"));

    importBlacklist(session);

    EXPECT_EQ(rows(), before);
    EXPECT_EQ(fixture.prompt.texts().mid(1),
              QStringList({"Locate Black list = Afkeur.lys", "Invoer voltooi"}));
}

// "Afkeur.lys" as another installation reads it, from its layout alone: a
// line per person ending in CR LF, fifteen values split at every comma with
// no quoting, the date listed last; the import stops at a line whose
// fifteenth value is no date.
QList<QStringList> personsReadElsewhere(const QByteArray &file)
{
    QList<QStringList> persons;
    for (const QByteArray &line : file.split('\n')) {
        if (line.isEmpty())
            continue;
        const QStringList values = QString::fromLatin1(line.chopped(1)).split(u',');
        if (!line.endsWith('\r') || values.size() != 15 ||
            !QDate::fromString(values[14], QStringLiteral("yyyy/MM/dd")).isValid())
            break;
        persons.append(values);
    }
    return persons;
}

// Quotes, apostrophes, separators and formulas as typed: each in the layout
// the other installations read, no line of the program's own, every person
// read there and every value back through the import here.
TEST_F(BlacklistFormTest, EveryPersonIsReadFromTheExchangeFileAsListed)
{
    const QStringList first = {
        "7501015009087",   "O'Neil", "Jan \"Slim\" Piet",   "\"Plaas\"",       "'n Boer",
        "Zoë-laan",        "7646",   "Dronk; vloek - weer", "Boland | Vrugte", "-",
        "+27 21 870 1234", "",       "+27 82 555 1234",     "a@b.co",          "2025/11/20"};
    const QStringList second = {"8001015009087",
                                "@Smit",
                                "=HYPERLINK(\"http://x.co\")",
                                "",
                                "",
                                "",
                                "",
                                "-1+cmd",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "2026/03/05"};
    const char *const fields[] = {
        "IDNommer", "Van",           "Vollename", "Adreslyn1", "Adreslyn2",  "Adreslyn3", "Poskode",
        "Rede",     "LysMaatskappy", "Kontak",    "Telefoon",  "Faksimilie", "Selfoon",   "Epos"};
    for (const QStringList &values : {first, second}) {
        BlacklistValues row;
        for (int position = 0; position < 14; ++position)
            row.append({fields[position], values[position]});
        row.append({"DatumGelys", QString(values[14]).replace(u'/', u'-')});
        addRow(row);
    }
    const QStringList before = rows();
    BlacklistForm form(session, opener);

    form.uitvoerButton->click();

    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Lêer \"Afkeur.lys\" is suksesvol gebou"});
    EXPECT_EQ(personsReadElsewhere(bytesOf(programFile("Afkeur.lys"))),
              (QList<QStringList>{first, second}));
    fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder)->emptyTable();
    fixture.prompt.queueFile(programFile("Afkeur.lys"));
    importBlacklist(session);
    EXPECT_EQ(rows(), before);
}

// A value the layout cannot carry as the other installations read it, or
// as the import here reads it back: the export names the person and the
// field, with the step that helps, and leaves the file as it was.
TEST_F(BlacklistFormTest, AValueTheFileCannotCarryIsNamedAndNothingIsWritten)
{
    const struct {
        const char *field;
        QString value;
        QString said;
    } cases[] = {
        {"Rede", "Diefstal, bedrog", "7501015009087 Botha, Rede: bevat 'n komma"},
        {"Vollename", "Jan\r\nPiet", "7501015009087 Botha, Vollename: bevat 'n reëlbreuk"},
        {"DatumGelys", "", "7501015009087 Botha, DatumGelys: is leeg"},
        {"Adreslyn2", "'=1+1", "7501015009087 Botha, Adreslyn2: sou as '=1+1' teruggelees word"},
        {"Adreslyn1", "\"a;b\"", "7501015009087 Botha, Adreslyn1: sou as 'a;b' teruggelees word"},
        {"Kontak", QStringLiteral("Jan \u4E2D"),
         "7501015009087 Botha, Kontak: sou as 'Jan ?' teruggelees word"},
    };
    BlacklistForm form(session, opener);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder)->emptyTable();
        addRow({{"IDNommer", "6001015009087"}, {"Van", "Adams"}, {"DatumGelys", "2024-03-01"}});
        BlacklistValues row = {
            {"IDNommer", "7501015009087"}, {"Van", "Botha"}, {"DatumGelys", "2025-11-20"}};
        row.append({c.field, c.value});
        addRow(row);
        writeBytes(programFile("Afkeur.lys"), "old list\r\n");

        form.uitvoerButton->click();

        EXPECT_EQ(bytesOf(programFile("Afkeur.lys")), "old list\r\n");
        EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
        EXPECT_EQ(fixture.prompt.texts().last().toStdString(),
                  ("Lêer \"Afkeur.lys\" kon nie gebou word nie: die uitleg van die lêer kan dié "
                   "waardes nie dra nie:\n" +
                   c.said + "\nStel hulle reg op die bladsy \"Lys\" en bou die lêer weer.")
                      .toStdString());
        EXPECT_FALSE(fixture.prompt.texts().join(u'|').contains("suksesvol"));
    }
}

// Many persons the file cannot carry, in English: the message names the
// first twenty, person and field, and counts the others; nothing is written.
TEST_F(BlacklistFormTest, ARefusedExportNamesTwentyValuesAndCountsTheRest)
{
    fixture.session->english = true;
    QStringList named;
    for (int person = 10; person < 32; ++person) {
        const QString id = QStringLiteral("75010150090%1").arg(person);
        addRow({{"IDNommer", id},
                {"Van", "Botha"},
                {"Rede", "Dronk, weer"},
                {"DatumGelys", "2025-11-20"}});
        named.append(id + " Botha, Rede: holds a comma");
    }

    exportBlacklist(session);

    EXPECT_FALSE(QFile::exists(programFile("Afkeur.lys")));
    EXPECT_EQ(fixture.prompt.texts().join(u'|').toStdString(),
              ("File \"Afkeur.lys\" could not be built: the file's layout cannot carry these "
               "values:\n" +
               named.mid(0, 20).join(u'\n') +
               "\nand 2 more\nCorrect them on the page \"Lys\" and build the file again.")
                  .toStdString());
}

// "Afkeur.lys" as the builds before wrote it: the build before quoted a
// value holding a comma or a separator and marked a text beginning as a
// formula ("'+27 82 555 1234", a cellphone of all its 15 characters); the
// one before it quoted a comma or a leading quote; the program's own form
// followed.  Each reads as it was meant.
TEST_F(BlacklistFormTest, AnExchangeFileTheProgramWroteEarlierReadsWhole)
{
    writeBytes(
        programFile("Ouer.lys"),
        "6101015009087,O'Neil,Jan Piet,\"Plaas \"\"Rus\"\"\",\"Paarl; Wes-Kaap\",,7646,"
        "\"Bedank, beter aanbod\",Boland Vrugte,'-,'+27 21 870 1234,,'+27 82 555 1234,"
        "jan@x.co,2024/03/01\r\n"
        "6201015009087,Cloete,'@Piet,'n Boer,,,,\"Ontslaan - diefstal\",Wes Vrugte,Koos,,,,,"
        "2024/03/02\r\n"
        "6301015009087,Smit,\"\"\"Slim\"\" Jan\",,,,,\"Diefstal, bedrog\",,,,,,,2024/03/03\r\n");
    fixture.prompt.queueFile(programFile("Ouer.lys"));
    importBlacklist(session);
    writeBytes(programFile("Eie.lys"), ",VL\r\n6401015009087,Cloete,''=1+1,,,,,'-Jan-,,,,,,,\r\n");
    fixture.prompt.queueFile(programFile("Eie.lys"));
    importBlacklist(session);
    EXPECT_EQ(rows().join(u'\n').toStdString(),
              "6101015009087|O'Neil|Jan Piet|Bedank, beter aanbod|Plaas \"Rus\"|Paarl; Wes-Kaap||"
              "7646|2024-03-01|Boland Vrugte|-|+27 21 870 1234||+27 82 555 1234|jan@x.co\n"
              "6201015009087|Cloete|@Piet|Ontslaan - diefstal|'n Boer||||2024-03-02|Wes Vrugte|"
              "Koos||||\n"
              "6301015009087|Smit|\"Slim\" Jan|Diefstal, bedrog|||||2024-03-03||||||\n"
              "6401015009087|Cloete|'=1+1|-Jan-|||||||||||");
    EXPECT_EQ(fixture.prompt.texts().filter("Invoer voltooi").size(), 2);
}

// Files made by hand or by other programs: each line one person, a lone or
// ditto quote a character, an apostrophe kept unless it marks a formula as
// the earlier builds did, every field
// quoted as a CSV writer may, UTF-8 after its byte order mark.
TEST_F(BlacklistFormTest, AFileWrittenElsewhereImportsEveryLineAsItStands)
{
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList rows;
    } cases[] = {
        {"a quote opening on one line and one closing on the next",
         "6001015009087,\"Smit,Piet,,,,,Rede,,,,,,,2024/03/01\r\n"
         "6101015009087,Botha,Jan,,,,,weer\",,,,,,,2024/03/02\r\n",
         {"6001015009087|\"Smit|Piet|Rede|||||2024-03-01||||||",
          "6101015009087|Botha|Jan|weer\"|||||2024-03-02||||||"}},
        {"ditto marks and apostrophes",
         "6001015009087,Smit,\",\",,,,'=1+1,,'t Hoen,,,,,2024/03/01\r\n",
         {"6001015009087|Smit|\"|=1+1|\"||||2024-03-01||'t Hoen||||"}},
        {"every field quoted",
         "\"7501015009010\",\"Smit\",\"Jan, "
         "Piet\",\"\",\"\",\"\",\"\",\"Rede\",\"\",\"\",\"\",\"\","
         "\"\",\"\",\"\"\r\n",
         {"7501015009010|Smit|Jan, Piet|Rede|||||||||||"}},
        {"lines holding nothing but blanks",
         "6001015009087,Smit,,,,,,,,,,,,,2024/03/01\r\n \t\r\n\r\n"
         "6101015009087,Botha,,,,,,,,,,,,,2024/03/02\r\n  \r\n",
         {"6001015009087|Smit|||||||2024-03-01||||||",
          "6101015009087|Botha|||||||2024-03-02||||||"}},
        {"UTF-8 with its byte order mark",
         "\xEF\xBB\xBF"
         "6001015009087,Zo\xC3\xAB,,,,,,,,,,,,,2024/03/01\r\n",
         {QStringLiteral("6001015009087|Zo\u00EB|||||||2024-03-01||||||")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder)->emptyTable();
        writeBytes(programFile("Ander.lys"), c.bytes);
        fixture.prompt.queueFile(programFile("Ander.lys"));
        importBlacklist(session);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(fixture.prompt.texts().last(), "Invoer voltooi");
    }
}

TEST_F(BlacklistFormTest, TheListedDateReadsBackWholeUnderEveryDesktopLocale)
{
    // en_US writes a two-digit year by its short format; C puts the day last.
    for (const char *name : {"C", "en_US", "en_GB", "af_ZA"}) {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        addRow({{"IDNommer", "7501015009087"}, {"Van", "Botha"}, {"DatumGelys", "2025-11-20"}});
        exportBlacklist(session);
        EXPECT_TRUE(bytesOf(programFile("Afkeur.lys")).endsWith(",2025/11/20\r\n")) << name;
        fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder)->emptyTable();
        fixture.prompt.queueFile(programFile("Afkeur.lys"));
        importBlacklist(session);
        EXPECT_EQ(rows(), QStringList{"7501015009087|Botha|||||||2025-11-20||||||"}) << name;
        fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder)->emptyTable();
    }
}

// A reason typed as a formula is text in the spreadsheet, and another
// installation's import takes the mark off again.
TEST_F(BlacklistFormTest, TextsNeverRunAsFormulasAndComeBackWhole)
{
    addRow({{"IDNommer", "7501015009087"},
            {"Van", "=HYPERLINK(\"http://x.co\")"},
            {"Rede", "-1+cmd"},
            {"Telefoon", "+27821234567"},
            {"DatumGelys", "2025-11-20"}});
    const QStringList before = rows();
    BlacklistForm form(session, opener);
    form.excelButton->click();

    EXPECT_EQ(bytesOf(programFile("Afkeur.csv")).toStdString(),
              "7501015009087,\"'=HYPERLINK(\"\"http://x.co\"\")\",,,,,,'-1+cmd,,,"
              "'+27821234567,,,,2025/11/20\r\n");
    auto list = fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder);
    list->first();
    list->deleteRecord();
    fixture.prompt.queueFile(programFile("Afkeur.csv"));

    importBlacklist(session);

    EXPECT_EQ(rows(), before);
}

TEST_F(BlacklistFormTest, ImportAddsNewIdsAndSkipsLongLinesByName)
{
    addRow(ListedRow);
    const QString surname30 = QString(30, u'V');
    writeBytes(programFile("Ander.csv"),
               "6001015009087," + surname30.toLatin1() +
                   ",Sarel,a1,a2,a3,1234,Rede,Firma,Kontak,011,012,013,e@f.co.za,2024/03/01\r\n"
                   "7501015009087,Botha,Piet,,,,,Ander rede,,,,,,,2024/03/02\r\n"
                   "6501015009087,Al,Te,Veel,,,,,,,,,,,2024/03/03,ekstra\r\n"
                   "9001015009087,Zo\xeb,Anna,,,,,Rede,,,,,,,2024/03/04\r\n");
    fixture.prompt.queueFile(programFile("Ander.csv"));

    importBlacklist(session);

    EXPECT_EQ(rows().join(u'\n').toStdString(),
              QStringList({"6001015009087|" + surname30 +
                               "|Sarel|Rede|a1|a2|a3|1234|2024-03-01|Firma|Kontak|011|"
                               "012|013|e@f.co.za",
                           "7501015009087|Botha|||||||2025-01-01||||||",
                           "9001015009087|Zoë|Anna|Rede|||||2024-03-04||||||"})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(
        fixture.prompt.texts().mid(1),
        QStringList({"Line 3 has more than 15 values and was not imported", "Invoer voltooi"}));
}

// A line the list cannot take as it stands is named with its field, and
// nothing of the file is imported.
TEST_F(BlacklistFormTest, AnImportMeetingALineItCannotReadImportsNothing)
{
    const QByteArray sound = "6001015009087,Adams,John,,,,,Rede,,,,,,,2024/03/01\r\n";
    const struct {
        const char *file;
        QByteArray line;
        QString said;
    } cases[] = {
        {"Afkeur.lys", "6101015009087,Bester,Piet,,,,,Rede,,,,,,,2024/02/31\r\n",
         "Line 2 of Afkeur.lys, DatumGelys: '2024/02/31' is not a valid date"},
        {"Afkeur.lys", "6101015009087,Bester,Piet,Rede,2024/03/01\r\n",
         "Line 2 of Afkeur.lys: '6101015009087,Bester,Piet,Rede,2024/03/01' has 5 of the 15 "
         "values"},
        {"Afkeur.lys", "6101015009087," + QByteArray(5000, 'V') + ",Piet,,,,,Rede,,,,,,,\r\n",
         "Line 2 of Afkeur.lys, Van: '" + QString(60, u'V') +
             "...' is longer than its 30 characters"},
        {"Afkeur.csv", "6101015009087,Bester,Piet,,,,,Rede,,,,,,,geen\r\n",
         "Line 2 of Afkeur.csv, DatumGelys: 'geen' is not a valid date"},
        {"Afkeur.csv",
         "6101015009087,Bester,Piet,,,,,\"Rede\r\nweer\",,,,,,,2024/03/01\r\n"
         "6201015009087,Cloete,Jan,,,,,Rede,,,,,,,geen\r\n",
         "Line 4 of Afkeur.csv, DatumGelys: 'geen' is not a valid date"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        writeBytes(programFile(c.file), sound + c.line + sound);
        fixture.prompt.queueFile(programFile(c.file));
        importBlacklist(session);
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(fixture.prompt.texts().last(), c.said);
        EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    }

    fixture.prompt.queueFile(programFile("Weg.lys"));
    importBlacklist(session);
    EXPECT_EQ(fixture.prompt.texts().mid(fixture.prompt.texts().size() - 2),
              QStringList({"File I/O error.", "Invoer voltooi"}));
    EXPECT_TRUE(rows().isEmpty());

    // A row the list refuses part-way, as a full disk would: the rows before
    // it go too.
    refuseInserts(*fixture.databases, fixture.programFolder, QStringLiteral("Blacklist"),
                  QStringLiteral("WHEN NEW.IDNommer = '6201015009087'"));
    writeBytes(programFile("Vol.lys"),
               sound + "6201015009087,Cloete,Jan,,,,,Rede,,,,,,,2024/03/01\r\n");
    fixture.prompt.queueFile(programFile("Vol.lys"));
    importBlacklist(session);
    EXPECT_TRUE(fixture.prompt.texts().last().contains("the disk is full"));
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
} // namespace velder
