// The hours sheet read into the pay sheet over the five-employee speed-entry
// payroll: both kinds of file, rows matched by number, and the refusals that
// leave every row as it was.
#include "capture/imports/hours_sheet_import.h"
#include "capture/imports/hours_sheet_support.h"
#include "capture/speed_entry_support.h"
#include "platform/db/table/filter.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velder {
namespace {

class HoursSheetImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto paySheet = payroll.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        for (int number = 1; number <= 5; ++number) {
            paySheet->locate({QStringLiteral("Nommer")}, {number});
            paySheet->edit();
            for (const char *field : {"1M", "2M", "6Su", "7M", "8Su", "Hoev1"})
                paySheet->field(QString::fromLatin1(field)).setFloat(number);
            paySheet->post();
        }
        payroll.data.paySheet.refresh();
    }

    QString sheet(const QString &rows, const char *kind)
    {
        EXPECT_TRUE(writeHoursSheets(dir.path(), QStringLiteral("hours"), rows));
        return dir.filePath(QStringLiteral("hours.") + QLatin1String(kind));
    }

    void import(const QString &path, const QLocale &locale = QLocale())
    {
        importHoursSheet(payroll.session.databases, payroll.data.paySheet, path, locale);
    }

    QList<QString> stored(const char *field) { return payroll.stored(QString::fromLatin1(field)); }

    // The import refuses the sheet with the finding, and every day stays as it
    // was; the refusal is returned.
    QString expectRefused(const QString &path, const char *finding,
                          const QLocale &locale = QLocale())
    {
        QString refusal;
        try {
            import(path, locale);
            ADD_FAILURE() << "imported";
        } catch (const Error &error) {
            refusal = error.message();
            EXPECT_TRUE(refusal.contains(QLatin1String(finding))) << refusal.toStdString();
        }
        EXPECT_EQ(stored("1M"), QList<QString>({"1", "2", "3", "4", "5"}));
        return refusal;
    }

    QTemporaryDir dir;
    SpeedEntryPayroll payroll;
};

TEST_F(HoursSheetImport, EachRowReachesItsEmployeesDaysFromEitherKindOfFile)
{
    // Employee 3 before 1, unlike the pay sheet; "abc" ends the data before 2.
    const QString rows = u'[' +
                         QStringList{sheetRow("3", {{3, "8"}, {9, "2.5"}, {44, "4.25"}}),
                                     sheetRow("'1'", {{3, "7"}}), sheetRow("'abc'", {{3, "9"}}),
                                     sheetRow("2", {{3, "9"}})}
                             .join(u',') +
                         u']';
    for (const char *kind : {"xlsx", "csv"}) {
        SCOPED_TRACE(kind);
        SetUp();
        import(sheet(rows, kind));
        EXPECT_EQ(stored("1M"), QList<QString>({"7", "2", "8", "4", "5"}));
        EXPECT_EQ(stored("1Su"), QList<QString>({"0", "", "2.5", "", ""}));
        // Empty cells clear the days of the sheet's employees.
        EXPECT_EQ(stored("2M"), QList<QString>({"0", "2", "0", "4", "5"}));
        EXPECT_EQ(stored("6Su"), QList<QString>({"0", "2", "4.25", "4", "5"}));
        for (const char *kept : {"7M", "8Su", "Hoev1"})
            EXPECT_EQ(stored(kept), QList<QString>({"1", "2", "3", "4", "5"})) << kept;
    }
}

TEST_F(HoursSheetImport, AFindingNamesItsRowAndNothingIsImported)
{
    const struct {
        const char *what;
        QString rows;
        const char *finding;
    } cases[] = {
        {"not on the pay sheet", sheetRow("1", {{3, "9"}}) + u',' + sheetRow("99", {}),
         "Row 6, column 1: employee 99 is not on the pay sheet"},
        {"twice", sheetRow("3", {{3, "9"}}) + u',' + sheetRow("1", {}) + u',' + sheetRow("3", {}),
         "Row 7, column 1: employee 3 is on the sheet twice (also row 5)"},
        {"day not a number", sheetRow("1", {{3, "9"}}) + u',' + sheetRow("2", {{5, "'7.5x'"}}),
         "Row 6, column 5: \"7.5x\" is not a number of hours"},
        {"filtered out", sheetRow("1", {{3, "9"}}) + u',' + sheetRow("4", {}),
         "Row 6, column 1: employee 4 is not on the pay sheet as it is filtered now"},
    };
    payroll.data.paySheet.setFilter(Filter::where(QStringLiteral("Nommer"), Filter::NotEqual, 4));
    payroll.data.paySheet.setFiltered(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(sheet(u'[' + c.rows + u']', "csv"), c.finding);
    }
}

// A thousands separator in a day's text, or more hours than a day holds, is no
// day's hours under any number format: the file is refused, the cell named.
TEST_F(HoursSheetImport, ADayBeyondADaysHoursIsRefusedWhateverTheNumberFormat)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char *what;
        QString cell; // Python literal of the day cell of employee 2, column 5
        const char *kind;
        QLocale locale;
        const char *finding;
    } cases[] = {
        {"English thousands", QStringLiteral("'1,000'"), "csv", english,
         "Row 6, column 5: \"1,000\" has a thousands separator"},
        {"English thousands in a text cell", QStringLiteral("'7,250'"), "xlsx", english,
         "Row 6, column 5: \"7,250\" has a thousands separator"},
        {"German thousands in a text cell", QStringLiteral("'1.250'"), "xlsx", german,
         "Row 6, column 5: \"1.250\" has a thousands separator"},
        {"German thousands", QStringLiteral("'1.250'"), "csv", german,
         "Row 6, column 5: \"1.250\" has a thousands separator"},
        {"a number cell", QStringLiteral("24.5"), "xlsx", english,
         "Row 6, column 5: 24.5 hours are more than a day holds"},
        {"a text", QStringLiteral("'25'"), "csv", german,
         "Row 6, column 5: 25 hours are more than a day holds"},
    };
    const QString firstRow = sheetRow("1", {{3, "9"}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString rows = firstRow + u',' + sheetRow("2", {{5, c.cell}});
        expectRefused(sheet(u'[' + rows + u']', c.kind), c.finding, c.locale);
    }
    // A day's decimals in either notation, and a full day, still go in.
    const QString decimals =
        sheetRow("1", {{3, "'7,25'"}, {4, "24"}}) + u',' + sheetRow("2", {{3, "'1.5'"}});
    import(sheet(u'[' + decimals + u']', "xlsx"), german);
    EXPECT_EQ(stored("1M"), QList<QString>({"7.25", "1.5", "3", "4", "5"}));
    EXPECT_EQ(stored("1T"), QList<QString>({"24", "0", "", "", ""}));
}

// Fewer than no hours, or a text that is no number of hours as every box of
// hours reads one (a sign or an exponent), cannot be worked in any number
// format or kind of file: the file is refused, the cell named.
TEST_F(HoursSheetImport, ADayThatCannotBeWorkedIsRefusedInEveryNumberFormat)
{
    const struct {
        QString cell; // Python literal of the day cell of employee 2, column 5
        const char *finding;
    } cases[] = {
        {QStringLiteral("-3"), "Row 6, column 5: -3 is a negative number of hours."},
        {QStringLiteral("'-5'"), "Row 6, column 5: -5 is a negative number of hours."},
        {QStringLiteral("' -2 '"), "Row 6, column 5: -2 is a negative number of hours."},
        {QStringLiteral("'nan'"), "Row 6, column 5: \"nan\" is not a number of hours."},
        {QStringLiteral("'inf'"), "Row 6, column 5: \"inf\" is not a number of hours."},
        {QStringLiteral("'-inf'"), "Row 6, column 5: \"-inf\" is not a number of hours."},
        {QStringLiteral("'+8'"), "Row 6, column 5: \"+8\" is not a number of hours."},
        {QStringLiteral("'1e1'"), "Row 6, column 5: \"1e1\" is not a number of hours."},
    };
    const QString firstRow = sheetRow("1", {{3, "9"}});
    for (const auto &c : cases) {
        const QString rows = firstRow + u',' + sheetRow("2", {{5, c.cell}});
        ASSERT_TRUE(writeHoursSheets(dir.path(), QStringLiteral("hours"), u'[' + rows + u']'));
        for (const char *kind : {"csv", "xlsx"}) {
            const QString path = dir.filePath(QStringLiteral("hours.") + QLatin1String(kind));
            for (const QLocale &locale : {QLocale(QLocale::English, QLocale::SouthAfrica),
                                          QLocale(QLocale::German, QLocale::Germany),
                                          QLocale(QLocale::French, QLocale::France)}) {
                SCOPED_TRACE(locale.name().toStdString() + ' ' + kind + ' ' + c.cell.toStdString());
                expectRefused(path, c.finding, locale);
            }
        }
    }
    // A German day's decimals below zero too.
    const QString rows = firstRow + u',' + sheetRow("2", {{5, "'-1,5'"}});
    expectRefused(sheet(u'[' + rows + u']', "csv"),
                  "Row 6, column 5: -1.5 is a negative number of hours.",
                  QLocale(QLocale::German, QLocale::Germany));
}

// A file that holds no employee row is no hours sheet, whatever its bytes:
// the refusal names the file and nothing is imported.
TEST_F(HoursSheetImport, AFileThatIsNoHoursSheetIsRefusedByName)
{
    QByteArray noise;
    for (int byte = 0; byte < 600; ++byte)
        noise.append(char((byte * 151 + 7) % 256));
    QByteArray printableNoise;
    for (int byte = 0; byte < 600; ++byte)
        printableNoise.append(char(0x21 + (byte * 37) % 94));
    const struct {
        const char *what;
        QByteArray bytes;
        const char *finding;
    } cases[] = {
        {"empty", QByteArray(), "holds no employee number: the file is not an hours sheet"},
        {"titles only", "Hours\r\nPayroll\r\n\r\nNumber,Name\r\n",
         "holds no employee number: the file is not an hours sheet"},
        {"printable noise", printableNoise,
         "holds no employee number: the file is not an hours sheet"},
        {"random bytes", noise, "neither a workbook nor comma-separated text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("week.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_TRUE(expectRefused(path, c.finding).contains(QDir::toNativeSeparators(path)));
    }
}

} // namespace
} // namespace velder
