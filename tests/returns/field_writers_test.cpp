// The declaration field writers: what each returns and the lines it logs.
#include "platform/text/cp1252.h"
#include "returns/sars/fields/bare_field_writers.h"
#include "returns/sars/fields/code_value_writers.h"
#include "returns/sars/fields/error_log.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

using Writer = std::function<QString(ErrorLog &, const FieldContext &)>;

// A writer called once on a fresh log: its result, the log's lines and verdict.
struct Written {
    QString result;
    // Read back from the file on disk, so the lines are what a user of the log would find.
    QStringList lines;
    // Taken from the log object, not from the file: the verdict is not a line of its own.
    bool rejected;
};

// Gives every call its own folder and log, so neither lines nor a rejection can pass from one case
// to the next. The writer runs first, then the log is closed, then its file is read; the folder is
// removed on return, after the lines have been copied into the result.
Written write(const Writer &writer, bool eng)
{
    QTemporaryDir folder;
    ErrorLog log(folder.path());
    // The pay sheet and the employee master name the employee differently, so
    // each line shows which one it quotes.
    const FieldContext who{QStringLiteral("Smith J"), 12, QStringLiteral("Smith JA"), 7, eng};
    const QString result = writer(log, who);
    // Lines may still be buffered until the log closes, so reading the file earlier could miss
    // some. The verdict can still be asked for afterwards.
    log.close();
    return {result, readAnsiLines(folder.filePath(ErrorLog::FileName)), log.declarationRejected()};
}

// Binds the arguments of one codeAndText call and runs nothing yet, so the tables below can be
// filled before any log exists. The lambda copies the pointers and not the characters; code and
// value must therefore be string literals or otherwise outlive the table.
Writer va(int width, const char *code, const char *value, bool required)
{
    return [=](ErrorLog &log, const FieldContext &who) {
        return codeAndText(log, who, width, QString::fromUtf8(code), QString::fromUtf8(value),
                           required);
    };
}

// For this writer the width is a minimum as well as a maximum. With width 13 the value 12345 comes
// back unpadded as "3060,12345" and a too short line is logged; with width 4 it is cut to 1234.
Writer vnExact(int width, const char *code, const char *value, bool required)
{
    return [=](ErrorLog &log, const FieldContext &who) {
        return codeAndExactNumber(log, who, width, QString::fromUtf8(code),
                                  QString::fromUtf8(value), required);
    };
}

// Here the width is just an upper limit: with width 2 the value 7 passes without a line, while 123
// becomes 12 and is logged as too long.
Writer vn(int width, const char *code, const char *value, bool required)
{
    return [=](ErrorLog &log, const FieldContext &who) {
        return codeAndNumber(log, who, width, QString::fromUtf8(code), QString::fromUtf8(value),
                             required);
    };
}

// The number given here ends the logged line, not the one in the field context: with 0 the line
// ends in "/Smith JA/0" although the context holds 7.
Writer teksString(int width, int number, const char *errorText, const char *value, bool required)
{
    return [=](ErrorLog &log, const FieldContext &who) {
        return quotedText(log, who, width, number, QString::fromUtf8(errorText),
                          QString::fromUtf8(value), required);
    };
}

// Takes no number of its own, so a required field left empty ends its line with the 7 of the field
// context. The value comes back without quotes, and as empty text if it holds anything but digits:
// "1.5" gives nothing.
Writer teksGetal(int width, const char *errorText, const char *value, bool required)
{
    return [=](ErrorLog &log, const FieldContext &who) {
        return bareDigits(log, who, width, QString::fromUtf8(errorText), QString::fromUtf8(value),
                          required);
    };
}

struct WriterCase {
    // Shown when a check fails; with dozens of rows in one test it is the way to find the row.
    const char *name;
    Writer writer;
    // Chooses English or Afrikaans for the logged text. The returned field does not depend on it.
    bool eng;
    // The complete field as returned, with code, comma and quotes where the writer adds them. A
    // rejected value leaves the code and its comma standing, as in "3210,".
    const char *result;
    // Every expected line in full and in order; an empty list means the writer must log nothing,
    // even where it changed the value.
    QStringList lines;
};

// The rows fix the order of the checks. Forbidden characters go first, so a required "," becomes
// empty and logs both the removal and the mandatory line. Letters empty the value before its
// length is checked, so "12a4" at exact width 4 logs letters and then too short. For required code
// and text, " A" counts as filled but "  A" as empty. Codes up to 2999 end their line with the
// employer text, codes from 3000 with the pay sheet's name and number; the exact writer's too long
// line ends with the name alone.
const WriterCase writerCases[] = {
    {"VA cuts a long value without a line",
     va(10, "2022", "ABCDEFGHIJKLM", false),
     true,
     "2022,\"ABCDEFGHIJ\"",
     {}},
    {"VA required one blank",
     va(10, "2022", " ", true),
     true,
     "2022,",
     {"2022 - Mandatory field / Skills Development Levy reference number of the Employer"
      "/Company or Employer Information"}},
    {"VA required one blank before text", va(10, "3030", " A", true), true, "3030,\" A\"", {}},
    {"VA required two leading blanks",
     va(10, "3030", "  A", true),
     true,
     "3030,",
     {"3030 - Mandatory field / Employee surname or trading name/Smith J/12"}},
    {"VA without value", va(10, "3040", "", false), true, "3040,", {}},
    {"employer up to 2999",
     va(10, "2999", "", true),
     true,
     "2999,",
     {"2999 - Mandatory field / /Company or Employer Information"}},
    {"employee from 3000",
     va(10, "3000", "", true),
     true,
     "3000,",
     {"3000 - Mandatory field / /Smith J/12"}},
    {"VNPresies empty not required is too short",
     vnExact(4, "2080", "", false),
     true,
     "2080,",
     {"2080 - Value is too short.  Please correct/Employer Physical Address: Postal Code"
      "/Company or Employer Information"}},
    {"VNPresies short value stays unpadded",
     vnExact(13, "3060", "12345", false),
     true,
     "3060,12345",
     {"3060 - Value is too short.  Please correct/Identity number/Smith J/12"}},
    {"VNPresies long value is cut",
     vnExact(4, "2080", "12345", false),
     true,
     "2080,1234",
     {"2080 - Value is too long./Employer Physical Address: Postal Code/Smith J"}},
    {"VNPresies letters, then too short",
     vnExact(4, "2080", "12a4", false),
     true,
     "2080,",
     {"2080 - Numeric field that has letters in it/Smith J",
      "2080 - Value is too short.  Please correct/Employer Physical Address: Postal Code"
      "/Company or Employer Information"}},
    {"VNPresies required blank",
     vnExact(2, "3025", " ", true),
     true,
     "3025,",
     {"3025 - Mandatory field / Year of Assessment/Smith J/12",
      "3025 - Value is too short.  Please correct/Year of Assessment/Smith J/12"}},
    {"VN shorter than the width", vn(2, "3210", "7", false), true, "3210,7", {}},
    {"VN minus sign is letters",
     vn(2, "3210", "-7", false),
     true,
     "3210,",
     {"3210 - Numeric field that has letters in it/Pay periods worked/Smith J/12"}},
    {"VN required value is trimmed", vn(2, "3210", " 7 ", true), true, "3210,7", {}},
    {"VN blank not required is letters",
     vn(2, "3210", " 7", false),
     true,
     "3210,",
     {"3210 - Numeric field that has letters in it/Pay periods worked/Smith J/12"}},
    {"VN long value is cut",
     vn(2, "3210", "123", false),
     true,
     "3210,12",
     {"3210 - Value is too long.  Please correct/Pay periods worked/Smith J/12"}},
    {"VN required empty",
     vn(2, "2030", "", true),
     true,
     "2030,",
     {"2030 - Mandatory field / Transaction Year/Company or Employer Information"}},
    {"TEKSSTRING fits", teksString(4, 0, "UIF", "UICR", false), true, "\"UICR\"", {}},
    {"TEKSSTRING cuts without a line", teksString(3, 0, "UIF", "UICR", false), true, "\"UIC\"", {}},
    {"TEKSSTRING not required keeps blanks",
     teksString(4, 7, "Van", "  ", false),
     true,
     "\"  \"",
     {}},
    {"TEKSSTRING required is trimmed", teksString(4, 7, "Van", " AB ", true), true, "\"AB\"", {}},
    {"TEKSSTRING required blank",
     teksString(4, 7, "Van", "  ", true),
     true,
     "",
     {"Van - Required field is empty or starts with a space/Smith JA/7"}},
    {"TEKSGETAL fits", teksGetal(3, "Maand", "123", true), true, "123", {}},
    {"TEKSGETAL long value is cut",
     teksGetal(3, "Maand", "1234", false),
     true,
     "123",
     {"Maand - Value is too long.  Please correct/Smith JA"}},
    {"TEKSGETAL required empty",
     teksGetal(3, "Maand", "", true),
     true,
     "",
     {"Maand - Required field is empty or starts with a space/Smith JA/7"}},
    {"TEKSGETAL letters not required",
     teksGetal(3, "Maand", "1.5", false),
     true,
     "",
     {"Maand - Numeric field that has letters in it"}},
    // Characters that would end a field early, or that the SARS files forbid.
    {"VA removes a quote",
     va(120, "3030", "Smith\"Jones", false),
     true,
     "3030,\"SmithJones\"",
     {"3030 - Invalid character removed/Employee surname or trading name/Smith J/12"}},
    {"VA removes a comma",
     va(35, "3289", "12 Main Rd, Paarl", false),
     true,
     "3289,\"12 Main Rd Paarl\"",
     {"3289 - Invalid character removed//Smith J/12"}},
    {"VA removes line breaks and pipes",
     va(20, "2010", "Plaas|Boer\r\nBk", false),
     true,
     "2010,\"PlaasBoerBk\"",
     {"2010 - Invalid character removed/Trading name of employer / Besigheid of Boerdery se naam"
      "/Company or Employer Information"}},
    {"VA required of only removed characters",
     va(10, "3030", ",", true),
     true,
     "3030,",
     {"3030 - Invalid character removed/Employee surname or trading name/Smith J/12",
      "3030 - Mandatory field / Employee surname or trading name/Smith J/12"}},
    {"TEKSSTRING removes quotes and line breaks",
     teksString(10, 7, "Van", "O\"Neil\r\nX", false),
     true,
     "\"ONeilX\"",
     {"Van - Invalid character removed/Smith JA/7"}},
    {"TEKSSTRING keeps a comma",
     teksString(20, 7, "Adres", "1 Main Rd, Paarl", false),
     true,
     "\"1 Main Rd, Paarl\"",
     {}},
    // The same findings in Afrikaans; a code without description puts the
    // suffix straight after the mandatory text.
    {"Afrikaans mandatory of the employer",
     va(30, "2066", "", true),
     false,
     "2066,",
     {"2066 - Verpligte veld / Employer Physical Address: City / Town"
      "/Company or Employer Information"}},
    {"Afrikaans mandatory of the employee",
     va(30, "3030", "", true),
     false,
     "3030,",
     {"3030 - Verpligte veld / Employee surname or trading name/Smith J/12"}},
    {"Afrikaans mandatory without description",
     va(30, "3026", "", true),
     false,
     "3026,",
     {"3026 - Verpligte veld / /Smith J/12"}},
    {"Afrikaans letters and too long",
     vn(2, "3200", "x", false),
     false,
     "3200,",
     {"3200 - Numeriese veld maar bevat alfa karakters/Pay periods in year of assessment"
      "/Smith J/12"}},
    {"Afrikaans too long",
     vn(2, "3200", "123", false),
     false,
     "3200,12",
     {"3200 - Getal is te lank. Stel reg/Pay periods in year of assessment/Smith J/12"}},
    {"Afrikaans exact too long",
     vnExact(2, "3100", "123", false),
     false,
     "3100,12",
     {"3100 - Getal is te lank./Income tax reference number/Smith J"}},
    {"Afrikaans too short",
     vnExact(4, "3100", "1", false),
     false,
     "3100,1",
     {"3100 - Getal is te kort. Stel reg/Income tax reference number/Smith J/12"}},
    {"Afrikaans invalid character",
     va(10, "3030", "A|B", false),
     false,
     "3030,\"AB\"",
     {"3030 - Ongeldige karakter verwyder/Employee surname or trading name/Smith J/12"}},
    {"Afrikaans required text",
     teksString(4, 0, "Naam", "", true),
     false,
     "",
     {"Naam - Verpligte veld is leeg of begin met 'n spasie/Smith JA/0"}},
    {"Afrikaans letters in a required number",
     teksGetal(4, "Geboortedatum", "1a", true),
     false,
     "",
     {"Verwerp agv alfakarakters - Geboortedatum - Numeriese veld maar bevat alfa karakters"
      "/Smith JA"}},
    {"Afrikaans too long number",
     teksGetal(1, "Maand", "12", false),
     false,
     "1",
     {"Maand - Getal is te lank. Stel reg/Smith JA"}},
};

TEST(DeclarationFieldWriters, ReturnTheFieldAndLogEachFinding)
{
    for (const WriterCase &c : writerCases) {
        const Written written = write(c.writer, c.eng);
        // These checks do not stop the loop, so one run reports every failing row.
        EXPECT_EQ(written.result, QString::fromUtf8(c.result)) << c.name;
        // Compares the whole list, so an extra, missing or reordered line fails as well.
        EXPECT_EQ(written.lines, c.lines) << c.name;
    }
}

// Pairs a call with the verdict it leaves on the log. The line is checked just by its start,
// because the full wording is covered by the table above.
struct VerdictCase {
    const char *name;
    Writer writer;
    bool eng;
    // The start of the first logged line. Text without characters means that no line at all may be
    // logged.
    const char *lineStart;
    bool rejected;
};

// For the quoted text and bare number writers the verdict follows the wording. "Verwerp agv" at
// the start rejects, in capitals or not. "Geboortedatum" with the value 1A is a mere warning while
// optional; when required, the line gains "Verwerp agv alfakarakters - " in front and rejects, as
// "Aborted - " does in English. A text field starting with "Abort" does not. The code and value
// writers go by the kind of finding instead: an empty mandatory field or letters reject, a wrong
// length does not.
const VerdictCase verdictCases[] = {
    {"required number with a letter", teksGetal(2, "Verwerp agv Betaalmaand", "1A", true), true,
     "Aborted - Verwerp agv Betaalmaand - Numeric field that has letters in it/Smith JA", true},
    {"the same not required", teksGetal(2, "Verwerp agv Betaalmaand", "1A", false), true,
     "Verwerp agv Betaalmaand - Numeric field that has letters in it", true},
    {"a warning's letters not required", teksGetal(2, "Geboortedatum", "1A", false), true,
     "Geboortedatum - Numeric field that has letters in it", false},
    {"a warning's letters when required", teksGetal(2, "Geboortedatum", "1A", true), false,
     "Verwerp agv alfakarakters - Geboortedatum", true},
    {"a number too long", teksGetal(1, "verwerp agv Maand", "12", false), true,
     "verwerp agv Maand - Value is too long.", true},
    {"a warning's number too long", teksGetal(1, "Maand", "12", false), true,
     "Maand - Value is too long.", false},
    {"a required number left empty", teksGetal(1, "Verwerp agv Maand", " ", true), true,
     "Verwerp agv Maand - Required field", true},
    {"a required text left empty", teksString(4, 3, "Verwerp agv Van", "", true), true,
     "Verwerp agv Van - Required field", true},
    // ABORT rejects numbers only.
    {"a text whose error text begins Abort", teksString(4, 3, "Abort Van", "", true), true,
     "Abort Van - Required field", false},
    {"a warning's text left empty", teksString(4, 3, "Van", "", true), true, "Van - Required field",
     false},
    // The code-value writers reject for what SARS refuses a file for: an
    // empty mandatory field and letters in a numeric one.
    {"VA mandatory left empty", va(4, "3030", "", true), true, "3030 - Mandatory field", true},
    {"VA optional left empty", va(4, "3030", "", false), true, "", false},
    {"VN letters", vn(4, "3210", "x", false), true, "3210 - Numeric field", true},
    {"VN mandatory left empty", vn(4, "3210", " ", true), true, "3210 - Mandatory field", true},
    {"VN too long", vn(1, "3210", "12", false), true, "3210 - Value is too long", false},
    {"VNPresies letters", vnExact(4, "3100", "1A", false), true, "3100 - Numeric field", true},
    {"VNPresies too short", vnExact(4, "3100", "1", true), true, "3100 - Value is too short",
     false},
};

TEST(DeclarationFieldWriters, RejectTheDeclarationByTheLineTheyLog)
{
    for (const VerdictCase &c : verdictCases) {
        const Written written = write(c.writer, c.eng);
        // Checked before the line, so the verdict is also tested for rows that expect no line and
        // leave the loop body early.
        EXPECT_EQ(written.rejected, c.rejected) << c.name;
        // Looks at the first character; a terminating zero there means the row expects silence.
        if (!*c.lineStart) {
            EXPECT_TRUE(written.lines.isEmpty()) << c.name;
            continue;
        }
        // Taking the first element of an empty list is not allowed, so this check ends the test
        // instead of going on to the next row.
        ASSERT_FALSE(written.lines.isEmpty()) << c.name;
        // Later lines are not looked at: a value such as 1A at exact width 4 has letters as its
        // first finding, and that is the one named here.
        EXPECT_TRUE(written.lines.first().startsWith(QString::fromUtf8(c.lineStart)))
            << c.name << ": " << written.lines.first().toStdString();
    }
}

TEST(DeclarationFieldWriters, KeepARejectionOnceMade)
{
    QTemporaryDir folder;
    // One log serves all four calls, unlike write(), which starts a new one each time; a verdict
    // that lasts can be seen only this way.
    ErrorLog log(folder.path());
    const FieldContext who{QStringLiteral("Smith J"), 12, QStringLiteral("Smith JA"), 7, true};
    // "Maand" carries no rejecting word itself. The rejection comes from letters in a required
    // number, whose English line starts with "Aborted - ".
    bareDigits(log, who, 2, QStringLiteral("Maand"), QStringLiteral("1A"), true);
    // From here on the values are valid and just fill their widths: 12 in two places, Smit in
    // four. They add no finding, and they pass through three different writers, so none of them
    // may reset the verdict.
    bareDigits(log, who, 2, QStringLiteral("Maand"), QStringLiteral("12"), true);
    quotedText(log, who, 4, 7, QStringLiteral("Van"), QStringLiteral("Smit"), true);
    codeAndText(log, who, 4, QStringLiteral("3030"), QStringLiteral("Smit"), true);
    EXPECT_TRUE(log.declarationRejected());
}

} // namespace
} // namespace velder
