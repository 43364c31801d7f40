// The tax tables: the statutory-rates method against worked examples, the
// choice of table by year, and the question and answer files.
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/taxtables/tax_exchange.h"
#include "platform/taxtables/tax_table.h"
#include "support/money_text.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velder {
namespace {

// One row of StatutoryCases. Amount is the pay of a single period and periods is the number of
// such periods in a year, so an annual case has 1 and a weekly one 52. Tax is the expected tax for
// that one period, as text that rands() turns into Money. The name becomes part of the test's
// name.
struct TaxCase {
    const char *name;
    TaxCountry country;
    int year;
    double amount;
    double age;
    double periods;
    const char *tax;
};

// Statutory results of the worked examples, and derived cases of each table.
const TaxCase StatutoryCases[] = {
    {"MonthlyB17500", TaxCountry::SouthAfrica, 2027, 17500, 40, 12, "1665.00"},
    {"MonthlyAt66", TaxCountry::SouthAfrica, 2027, 17500, 66, 12, "851.25"},
    {"MonthlyAt76", TaxCountry::SouthAfrica, 2027, 17500, 76, 12, "580.50"},
    {"AnnualB182400", TaxCountry::SouthAfrica, 2027, 182400, 40, 1, "15012.00"},
    {"WeeklyB3440", TaxCountry::SouthAfrica, 2027, 3440, 40, 52, "276.51"},
    {"FortnightlyB8500", TaxCountry::SouthAfrica, 2027, 8500, 40, 26, "844.62"},
    {"Overtime16900", TaxCountry::SouthAfrica, 2027, 16900, 40, 12, "1557.00"},
    {"Salary28000", TaxCountry::SouthAfrica, 2027, 28000, 40, 12, "4161.00"},
    {"Salary28300", TaxCountry::SouthAfrica, 2027, 28300, 40, 12, "4239.00"},
    {"Salary17185", TaxCountry::SouthAfrica, 2027, 17185, 40, 12, "1608.30"},
    {"SalaryWithCommission21685", TaxCountry::SouthAfrica, 2027, 21685, 40, 12, "2519.10"},
    {"ProductionBonus40500", TaxCountry::SouthAfrica, 2027, 40500, 40, 12, "7839.75"},
    {"AtThreshold", TaxCountry::SouthAfrica, 2027, 99000, 40, 1, "0.00"},
    {"Annual150000At64", TaxCountry::SouthAfrica, 2027, 150000, 64, 1, "9180.00"},
    {"Annual150000At65", TaxCountry::SouthAfrica, 2027, 150000, 65, 1, "0.00"},
    {"BelowThresholdMonthly", TaxCountry::SouthAfrica, 2027, 8000, 40, 12, "0.00"},
    {"Year2026Table", TaxCountry::SouthAfrica, 2026, 28000, 40, 12, "4263.08"},
    {"NamibiaFrom2025", TaxCountry::Namibia, 2025, 200000, 40, 1, "21500.00"},
    {"NamibiaBefore2025", TaxCountry::Namibia, 2024, 200000, 40, 1, "34000.00"},
    {"Eswatini150000", TaxCountry::Eswatini, 2026, 150000, 40, 1, "24300.00"},
    {"EswatiniOver60", TaxCountry::Eswatini, 2026, 150000, 61, 1, "21600.00"},
};

// Carries no state of its own: every test gets one TaxCase through GetParam().
class StatutoryRates : public testing::TestWithParam<TaxCase> {};

// The 2027 South African rows hang together. R17 500 a month is R210 000 a year; 1665.00 a month
// is 19 980 a year. At 66 the tax is 813.75 a month less, or 9 765 a year. The annual case of R150
// 000 pays 9 180 at 64, less than that 9 765, so at 65 the result is held at 0.00 and never goes
// negative.
TEST_P(StatutoryRates, GiveTheWorkedResult)
{
    const TaxCase &c = GetParam();
    const TaxTable table = findTaxTable(c.country, c.year);
    // The period's tax is compared only after rounding to cents, since dividing the year's tax
    // rarely comes out even: the weekly case gives 14 378.40 / 52 = 276.507..., expected as
    // 276.51.
    EXPECT_EQ(roundCents(periodTax(table, c.amount, c.age, c.periods)), rands(c.tax));
}

// GoogleTest accepts only letters, digits and underscores in these names and refuses duplicates,
// so a new row needs a name of its own in that form.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, StatutoryRates, testing::ValuesIn(StatutoryCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TaxTables, EverySouthAfricanYearFrom2022To2027HasATable)
{
    // A firstYear equal to the year asked for shows that the year has its own table; a table
    // spanning several years, or one standing in for a later year, would give an earlier
    // firstYear.
    for (int year = 2022; year <= 2027; ++year)
        EXPECT_EQ(findTaxTable(TaxCountry::SouthAfrica, year).firstYear, year);
}

// South Africa: 27.5 % and R350 000; Namibia: N$40 000 a year alone;
// Eswatini: 10 % of remuneration alone, 15 % from the year that began 1 July 2024.
TEST(TaxTables, EveryCountrysYearsLimitRetirementContributions)
{
    // An empty optional means that the country sets no limit of that kind, which is different from
    // a limit of zero. Both members are compared, so a cap appearing where only a share is
    // expected fails as well.
    const struct {
        TaxCountry country;
        int firstYear, lastYear;
        std::optional<double> percent;
        std::optional<Money> perYear;
    } cases[] = {
        {TaxCountry::SouthAfrica, 2022, 2027, 27.5, rands("350000")},
        {TaxCountry::Namibia, 2022, 2027, std::nullopt, rands("40000")},
        {TaxCountry::Eswatini, 2014, 2024, 10, std::nullopt},
        {TaxCountry::Eswatini, 2025, 2027, 15, std::nullopt},
    };
    for (const auto &c : cases)
        for (int year = c.firstYear; year <= c.lastYear; ++year) {
            SCOPED_TRACE(countryName(c.country).toStdString() + " " + std::to_string(year));
            const auto limit = findTaxTable(c.country, year).retirement;
            // Must be an ASSERT: the two lines below dereference the optional.
            ASSERT_TRUE(limit.has_value());
            EXPECT_EQ(limit->percentOfRemuneration, c.percent);
            EXPECT_EQ(limit->perYear, c.perYear);
        }
}

TEST(TaxTables, ARetirementLimitNeedsAShareOrACap)
{
    const QString head = QStringLiteral("country NAM\nyears 2030 2030\nbracket 0 0 10\n");
    const QString file = QStringLiteral("NAM_2030.txt");
    // A dash leaves a column empty. The first column is the share in percent, the second the cap a
    // year: "- 500" gives a cap without a share, "5 -" a share without a cap.
    EXPECT_EQ(parseTaxTable(head + "retirement - 500", file).retirement->perYear, rands("500"));
    EXPECT_FALSE(parseTaxTable(head + "retirement 5 -", file).retirement->perYear.has_value());
    try {
        parseTaxTable(head + "retirement - -", file);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), u"NAM_2030.txt line 4: a retirement limit without share or cap");
    }
}

TEST(TaxTables, AYearBeforeTheFirstTableNamesCountryAndYear)
{
    // 2021 lies just before the first South African table, that of 2022. Later years fall back on
    // the last table, but earlier ones have nothing to fall back on and must throw.
    try {
        findTaxTable(TaxCountry::SouthAfrica, 2021);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), u"No tax tables for South Africa 2021");
    }
}

// A year after a country's last table is taxed with that table, and said to be.
TEST(TaxTables, AYearAfterTheLastTableIsTaxedWithIt)
{
    // tableYear is the firstYear of the table found, standIn the last year that table covers, set
    // only when the year asked for lies beyond it. Namibia 2028 shows the difference: its table
    // begins in 2025 and stands in as that of 2027. Eswatini 2020 lies within the table from 2014,
    // so nothing stands in.
    const struct {
        TaxCountry country;
        int year;
        int tableYear;
        std::optional<int> standIn;
    } cases[] = {
        {TaxCountry::SouthAfrica, 2027, 2027, std::nullopt},
        {TaxCountry::SouthAfrica, 2028, 2027, 2027},
        {TaxCountry::SouthAfrica, 2031, 2027, 2027},
        {TaxCountry::Namibia, 2028, 2025, 2027},
        {TaxCountry::Eswatini, 2020, 2014, std::nullopt},
        {TaxCountry::SouthAfrica, 2021, 0, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << countryCode(c.country).toStdString() << " " << c.year);
        EXPECT_EQ(standInTaxYear(c.country, c.year), c.standIn);
        // A tableYear of 0 marks a year before the first table, where findTaxTable throws; only
        // standInTaxYear is checked for it.
        if (c.tableYear != 0)
            EXPECT_EQ(findTaxTable(c.country, c.year).firstYear, c.tableYear);
    }
}

TEST(TaxTables, TheYearListsOfferEveryTablesYearAndTheNext)
{
    // One list serves all countries: it starts at 2014 with Eswatini's first table, although South
    // Africa's begin in 2022, and ends one year after the last table, 2027.
    QStringList years;
    for (int year = 2014; year <= 2028; ++year)
        years.append(QString::number(year));
    EXPECT_EQ(taxYearChoices(), years);
}

// The program folder of an installation with a "taxtables" folder of its
// own; its tables are forgotten again with it.
class InstalledTaxTables : public testing::Test {
protected:
    // The tables read from an installation outlive the test that read them, so they are replaced
    // by those of an empty folder. This stands in the destructor to run after a failed ASSERT too,
    // and the folder still exists then because members are destroyed after the destructor's body.
    ~InstalledTaxTables() override { readInstalledTaxTables(emptyProgramFolder.path()); }

    // Opening with WriteOnly truncates, so adding a name again replaces the earlier text. The file
    // is closed when the function returns, which puts its contents on disk before the tables are
    // read.
    void add(const QString &name, const QByteArray &text)
    {
        QDir(programFolder.path()).mkpath(QStringLiteral("taxtables"));
        QFile file(QDir(installedTaxTablesFolder(programFolder.path())).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir programFolder;
    QTemporaryDir emptyProgramFolder;
};

// A clerk's file of the next year answers it as a built-in one would, and a
// year's file there comes before the program's own of that year.
TEST_F(InstalledTaxTables, AnswerTheirYearsBeforeTheProgramsOwn)
{
    add(QStringLiteral("RSA_2028.txt"), "country RSA\nyears 2028 2028\nbracket 0 0 10\n");
    add(QStringLiteral("RSA_2027.txt"), "country RSA\nyears 2027 2027\nbracket 0 0 20\n");
    readInstalledTaxTables(programFolder.path());

    // The two rates tell the sources apart: 10 % of 50 000 is 5 000 from the 2028 file, 20 % is 10
    // 000 from the installed 2027 file rather than the built-in table.
    EXPECT_DOUBLE_EQ(annualTax(findTaxTable(TaxCountry::SouthAfrica, 2028), 50000, 40), 5000);
    EXPECT_DOUBLE_EQ(annualTax(findTaxTable(TaxCountry::SouthAfrica, 2027), 50000, 40), 10000);
    EXPECT_EQ(standInTaxYear(TaxCountry::SouthAfrica, 2028), std::nullopt);
    EXPECT_EQ(standInTaxYear(TaxCountry::SouthAfrica, 2029), 2028);
    EXPECT_EQ(taxYearChoices().mid(taxYearChoices().size() - 2), (QStringList{"2028", "2029"}));
    // An installed file displaces the built-in table only for the years it covers.
    EXPECT_EQ(findTaxTable(TaxCountry::SouthAfrica, 2026).firstYear, 2026);

    // Each reading replaces the whole installed set instead of adding to it, so the built-in 2027
    // table stands in for 2028 again.
    readInstalledTaxTables(emptyProgramFolder.path()); // an installation without the folder
    EXPECT_EQ(standInTaxYear(TaxCountry::SouthAfrica, 2028), 2027);
    EXPECT_EQ(taxYearChoices().last(), "2028");
}

// A wrong file is named with its line, and the tables read before stay.
TEST_F(InstalledTaxTables, AWrongFileIsNamedAndChangesNothing)
{
    add(QStringLiteral("RSA_2028.txt"), "country RSA\nyears 2028 2028\nbracket 0 0 10\n");
    // A good 2028 table is read first, so that there is something a later failed reading could
    // lose.
    readInstalledTaxTables(programFolder.path());
    const struct {
        const char *text;
        const char *error;
    } cases[] = {
        {"country RSA\nyears 2029 2029\nbracket 0 0 ten\n", "line 3: not a number: ten"},
        {"country RSA\nyears 2029 2029\n", "country, years or brackets missing"},
        {"country RSA\nyears 2029 2019\nbracket 0 0 10\n", "the last year is before the first"},
    };
    const QString path = QDir(installedTaxTablesFolder(programFolder.path()))
                             .filePath(QStringLiteral("RSA_2029.txt"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        add(QStringLiteral("RSA_2029.txt"), c.text);
        try {
            readInstalledTaxTables(programFolder.path());
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            // The message begins with the full path of the wrong file, here the only one at fault,
            // and ends with the reason; a line number appears only where a single line is to
            // blame.
            EXPECT_TRUE(error.message().startsWith(path)) << error.message().toStdString();
            EXPECT_TRUE(error.message().endsWith(QLatin1String(c.error)))
                << error.message().toStdString();
        }
        // Tells both ways of going wrong apart: had the failed reading dropped the installed
        // tables, 2027 would stand in, and had it accepted the wrong file, nothing would.
        EXPECT_EQ(standInTaxYear(TaxCountry::SouthAfrica, 2029), 2028);
    }
}

TEST(TaxTables, ZeroPeriodsPerYearIsAnError)
{
    // The table itself is valid, so the error can only come from the zero periods, by which a
    // year's tax cannot be divided.
    const TaxTable table = findTaxTable(TaxCountry::SouthAfrica, 2027);
    EXPECT_THROW(periodTax(table, 17500, 40, 0), Error);
}

// A file edited by hand: tabs, runs of spaces, Windows line ends, comments.
TEST(TaxTables, ANewYearIsANewFileAsEditedByHand)
{
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("RSA_2030.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("country RSA\r\nyears\t2030  2030\r\n# 10 %\r\n bracket 0 0 10 # all of it\r\n"
               "rebate 0\t\t1000\r\n");
    // The object stays in scope while the table is read, so the buffered text has to be written
    // out here.
    file.close();
    const TaxTable table = findTaxTable(TaxCountry::SouthAfrica, 2030, folder.path());
    // 10 % of 50 000 is 5 000, less the rebate of 1 000. The figure comes out only if the tabs,
    // the repeated spaces and the comment after the bracket are all read past.
    EXPECT_DOUBLE_EQ(annualTax(table, 50000, 40), 4000);
    // The retirement line may be left out; the limit is then empty and reading does not fail.
    EXPECT_FALSE(table.retirement.has_value());
}

// Within its tests the plain name TaxExchange means this fixture, so the class under test has to
// be written velder::TaxExchange.
class TaxExchange : public testing::Test {
protected:
    // German writes a decimal comma, so a number formatted by the default locale would show up in
    // the files. The default holds for the whole process, hence the reset in TearDown.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // A file that cannot be opened gives the same empty result as an empty one; a test that a file
    // is absent has to ask QFile::exists.
    QByteArray bytesOf(const QString &name)
    {
        QFile file(QDir(folder.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder;
};

TEST_F(TaxExchange, QuestionFileHoldsFourLinesWithAPoint)
{
    // The lines follow the order amount, age, periods a year, tax year.
    writeTaxQuestion(folder.path(), {12345.6789, 45, 17.33, 2026});
    EXPECT_EQ(bytesOf(QuestionFileName), "12345.6789\r\n45\r\n17.33\r\n2026\r\n");
}

// Each number as printf's "%.15g" writes it in the C locale, whatever the
// program's locale.
TEST_F(TaxExchange, NumbersAreWrittenWithFifteenSignificantDigits)
{
    // Fixed notation holds for decimal exponents from -4 to 14: 0.0001 and 999999999999999 stay
    // plain, while 0.00001 and 1e15 turn to an exponent of at least two digits. Negative zero is
    // the one departure from printf, which would write "-0"; the file must hold "0".
    const struct {
        double value;
        const char *line;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {3082.1, "3082.1"},
        {-12.5, "-12.5"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3, "0.666666666666667"},
        {100000000, "100000000"},
        {999999999999999, "999999999999999"},
        {1e15, "1e+15"},
        {123456789012345.6, "123456789012346"},
        {1e20, "1e+20"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1e-05"},
        {-1.5e-7, "-1.5e-07"},
    };
    for (const auto &[value, line] : cases) {
        writeTaxQuestion(folder.path(), {value, 45, 12, 2027});
        EXPECT_EQ(bytesOf(QuestionFileName), QByteArray(line) + "\r\n45\r\n12\r\n2027\r\n")
            << value;
    }
    // Across the decades where the layout changes, beside printf itself.
    for (const double digits : {1.0, 1.25, 9.5, 1.23456789012345, 9.99999999999999,
                                1.234567890123456, 9.999999999999999}) {
        // These decades cross both changes of notation. The digits of 9.999999999999999 have 16
        // places and round up to 10, which moves the exponent: at decade 14 the value must be
        // written as 1e+15, not in fixed notation.
        for (int decade = -8; decade <= 20; ++decade) {
            for (const double value :
                 {digits * std::pow(10.0, decade), -digits * std::pow(10.0, decade)}) {
                std::array<char, 64> printed{};
                // QLocale::setDefault leaves the C library's locale alone, so snprintf still
                // writes a point here under the German default.
                std::snprintf(printed.data(), printed.size(), "%.15g\r\n", value);
                writeTaxQuestion(folder.path(), {value, 45, 12, 2027});
                // Splitting at the line feed leaves the carriage return on the first line; putting
                // the line feed back makes the comparison cover the line end too.
                EXPECT_EQ(bytesOf(QuestionFileName).split('\n').first() + '\n',
                          QByteArray(printed.data()))
                    << value;
            }
        }
    }
}

TEST_F(TaxExchange, BelastRSAWritesTheTaxAsLineOne)
{
    // The same case as MonthlyB17500, now by way of the files: belastRSA finds its question in the
    // folder and leaves the answer beside it, a whole amount without decimals.
    writeTaxQuestion(folder.path(), {17500, 40, 12, 2027});
    belastRSA(folder.path());
    EXPECT_EQ(bytesOf(AnswerFileName), "1665\r\n");
    EXPECT_DOUBLE_EQ(readTaxAnswer(folder.path()), 1665);
}

TEST_F(TaxExchange, EachFunctionUsesItsCountry)
{
    // The figures are those of NamibiaFrom2025 and Eswatini150000. The question names no country,
    // so the function called is what chooses the tables.
    writeTaxQuestion(folder.path(), {200000, 40, 1, 2025});
    belastNAM(folder.path());
    EXPECT_EQ(bytesOf(AnswerFileName), "21500\r\n");
    writeTaxQuestion(folder.path(), {150000, 40, 1, 2026});
    belastSWAZ(folder.path());
    EXPECT_EQ(bytesOf(AnswerFileName), "24300\r\n");
}

TEST_F(TaxExchange, ZeroPeriodsPerYearWritesNoAnswer)
{
    writeTaxQuestion(folder.path(), {17500, 40, 0, 2027});
    EXPECT_THROW(belastRSA(folder.path()), Error);
    // The folder is new for each test, so no earlier answer can be lying there; a caller that
    // looks for the file cannot mistake a failed question for an answered one.
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(AnswerFileName)));
}

// What the answerer below saw of each question it was asked.
struct Asked {
    QString folder;
    QByteArray question;
};
// Global because recordingAnswerer is a free function that is handed nothing but the folder. Tests
// that use it clear the list first, or entries of an earlier test would shift the indexes.
QList<Asked> asked;

// Copies the question's bytes at the moment of asking, since the next question overwrites the file
// and the folder disappears with its exchange. belastRSA then gives the real answer, so ask() has
// something to read.
void recordingAnswerer(const QString &folder)
{
    QFile question(QDir(folder).filePath(QuestionFileName));
    question.open(QIODevice::ReadOnly);
    asked.append({folder, question.readAll()});
    belastRSA(folder);
}

// A run asks all its questions in one folder of its own, which goes with it.
TEST_F(TaxExchange, EachExchangeAsksInAFolderOfItsOwnThatGoesWithIt)
{
    asked.clear();
    {
        // Two exchanges alive at once, asked in turn, so that entries 0 and 2 belong to one and
        // entry 1 to the other.
        velder::TaxExchange run;
        velder::TaxExchange other;
        EXPECT_DOUBLE_EQ(run.ask(recordingAnswerer, {17500, 40, 12, 2027}), 1665);
        EXPECT_DOUBLE_EQ(other.ask(recordingAnswerer, {17500, 66, 12, 2027}), 851.25);
        EXPECT_DOUBLE_EQ(run.ask(recordingAnswerer, {17500, 66, 12, 2027}), 851.25);
    }
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].question, "17500\r\n40\r\n12\r\n2027\r\n");
    EXPECT_EQ(asked[1].question, "17500\r\n66\r\n12\r\n2027\r\n");
    EXPECT_EQ(asked[0].folder, asked[2].folder);
    EXPECT_NE(asked[0].folder, asked[1].folder);
    for (const Asked &question : asked) {
        EXPECT_NE(QDir(question.folder), QDir::current());
        // Both exchanges ended with the block above, so their folders must be gone by now.
        EXPECT_FALSE(QDir(question.folder).exists());
    }
}

TEST_F(TaxExchange, AShorterQuestionInTheSameExchangeLeavesNothingOfTheLongerOne)
{
    asked.clear();
    velder::TaxExchange exchange;
    // The questions run to 29, 21 and 24 bytes: one shrinks and the next grows again. Without
    // cutting the file to length, the second would keep the last 8 bytes of the first.
    exchange.ask(recordingAnswerer, {12345.6789, 45, 17.33, 2026});
    EXPECT_DOUBLE_EQ(exchange.ask(recordingAnswerer, {17500, 40, 12, 2027}), 1665);
    exchange.ask(recordingAnswerer, {123456.5, 40, 12, 2027});
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[1].question, "17500\r\n40\r\n12\r\n2027\r\n");
    EXPECT_EQ(asked[2].question, "123456.5\r\n40\r\n12\r\n2027\r\n");
    EXPECT_EQ(asked[0].folder, asked[2].folder);
}

// A question or answer as long as the one before stands whole in its file,
// for a reader from outside too.
TEST_F(TaxExchange, ATextAsLongAsTheOneBeforeStandsWholeInItsFile)
{
    asked.clear();
    velder::TaxExchange exchange;
    // Both questions are 21 bytes long and both answers 8, so the length of a file cannot show
    // whether it was rewritten; only its contents can.
    EXPECT_DOUBLE_EQ(exchange.ask(recordingAnswerer, {17500, 66, 12, 2027}), 851.25);
    EXPECT_DOUBLE_EQ(exchange.ask(recordingAnswerer, {17400, 67, 12, 2027}), 833.25);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].question, "17400\r\n67\r\n12\r\n2027\r\n");
    // Opened separately while the exchange is still alive, so the answer must already be in the
    // file and not merely in a buffer of the exchange.
    QFile answer(QDir(asked[1].folder).filePath(AnswerFileName));
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    EXPECT_EQ(answer.readAll(), "833.25\r\n");
}

// The answers of one exchange are rewritten in place: a shorter answer after
// a longer one is read, and stands in the file, without the longer one's end.
TEST_F(TaxExchange, AShorterAnswerInTheSameExchangeLeavesNothingOfTheLongerOne)
{
    asked.clear();
    velder::TaxExchange exchange;
    // Makes sure that the first answer has at least five digits, so the "0" that follows is
    // certainly shorter.
    EXPECT_GT(exchange.ask(recordingAnswerer, {123456.5, 40, 12, 2027}), 10000);
    // 100 a month is 1 200 a year, far below the 99 000 at which the 2027 table still gives no
    // tax.
    EXPECT_DOUBLE_EQ(exchange.ask(recordingAnswerer, {100, 40, 12, 2027}), 0);
    QFile answer(QDir(asked.last().folder).filePath(AnswerFileName));
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    EXPECT_EQ(answer.readAll(), "0\r\n");
}

} // namespace
} // namespace velder
