// The hours sheet read into the pay sheet over the five-employee speed-entry
// payroll: both kinds of file, rows matched by number, and the refusals that
// leave every row as it was.
#include "capture/hours_sheet_import.h"
#include "capture/hours_sheet_support.h"
#include "capture/speed_entry_support.h"
#include "platform/db/filter.h"
#include "platform/error.h"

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

    void import(const QString &path)
    {
        importHoursSheet(payroll.session.databases, payroll.data.paySheet, path);
    }

    QList<QString> stored(const char *field) { return payroll.stored(QString::fromLatin1(field)); }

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
        try {
            import(sheet(u'[' + c.rows + u']', "csv"));
            ADD_FAILURE() << "imported";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.finding)))
                << error.message().toStdString();
        }
        EXPECT_EQ(stored("1M"), QList<QString>({"1", "2", "3", "4", "5"}));
    }
}

} // namespace
} // namespace velder
