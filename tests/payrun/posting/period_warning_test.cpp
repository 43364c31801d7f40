// The warning before a period is posted: the period, the pay sheets that will
// not be paid, the banner and no close box.
#include "payrun/pay_sheet_support.h"
#include "payrun/posting/period_warning.h"
#include "payrun/posting/period_warning_form.h"
#include "support/period_rows.h"
#include "support/statement_counts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Adds employees 4 and 7 to the payroll's own, then marks pay sheets 1 and 7 paid and the others,
// 2, 4 and 5, unpaid. The company stands in period 3, which has no row in the periods until a test
// appends one.
class PeriodWarningTest : public testing::Test, public PaySheetPayroll {
protected:
    PeriodWarningTest()
    {
        for (const FixtureEmployee &employee :
             {FixtureEmployee{4, QStringLiteral("Jones B"), QStringLiteral("Aktief"),
                              QStringLiteral("Boord"), QStringLiteral("250.00")},
              FixtureEmployee{7, QStringLiteral("Kruger A"), QStringLiteral("Aktief"),
                              QStringLiteral("Pakhuis"), QStringLiteral("250.00")}}) {
            fixture.addEmployee(employee);
            // The pay sheet gets its number and name here; the loop below sets its payment mark.
            auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
            paySheet->append();
            paySheet->field("Nommer").setInteger(employee.number);
            paySheet->field("Naam").setString(employee.name);
            paySheet->post();
        }
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            const qint64 number = paySheet->field("Nommer").asInteger();
            paySheet->edit();
            paySheet->field("Betaal").setString(number == 1 || number == 7
                                                    ? QStringLiteral("Betaal")
                                                    : QStringLiteral("Betaal nie"));
            paySheet->post();
        }
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Periode").setInteger(3);
        company->post();
    }
};

TEST_F(PeriodWarningTest, ListsTheUnpaidPaySheetsWhateverTheFilter)
{
    fixture.data->periods.open();
    // Without this row the dates would read "Fout!".
    appendPeriod(fixture.data->periods, 3, QDate(2025, 3, 1), QDate(2025, 3, 31));
    fixture.data->paySheet.open();
    // The filter leaves only pay sheet 1, a paid one, so a list read through it would be empty.
    fixture.data->paySheet.setFilter(Filter::where(QStringLiteral("Nommer"), Filter::Equal, 1));
    fixture.data->paySheet.setFiltered(true);

    const PeriodWarning warning = periodWarningOf(*fixture.data);
    EXPECT_EQ(warning.period, 3);
    // In order of number, although pay sheet 4 was added after 5.
    EXPECT_EQ(warning.unpaid, QStringList({"2 Botha P", "4 Jones B", "5 Cloete M"}));
    EXPECT_NE(warning.begin, "Fout!");

    PeriodWarningForm form(warning, true);
    EXPECT_EQ(form.unpaidPaySheets->toPlainText(), "2 Botha P\n4 Jones B\n5 Cloete M");
    EXPECT_EQ(form.okButton->text(), "OK");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.blinkTimer->interval(), 300);
    // blinkBanner is called directly, so there is no waiting for the timer's 300 ms. The colour is
    // compared with the one before, as it does not matter which comes first.
    const bool white = form.bannerIsWhite();
    form.blinkBanner();
    EXPECT_NE(form.bannerIsWhite(), white);
    EXPECT_EQ(form.bannerLabel->palette().color(QPalette::Window),
              form.bannerIsWhite() ? QColor(Qt::white) : QColor(Qt::red));
    form.resize(520, 520);
    // grab renders the form without a window on the screen, and save gives false when the picture
    // cannot be written beside the test program.
    EXPECT_TRUE(form.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath("period_warning.png")));
}

TEST_F(PeriodWarningTest, PeriodWithoutItsRowShowsFoutAndStillOffersToGoOn)
{
    // No period row was appended, so period 3 has no dates to show.
    const PeriodWarning warning = periodWarningOf(*fixture.data);
    PeriodWarningForm form(warning, false);
    EXPECT_EQ(form.beginDate->text(), "Fout!");
    EXPECT_EQ(form.endDate->text(), "Fout!");
    EXPECT_EQ(form.okButton->text(), "Gaan Voort");
    EXPECT_TRUE(form.okButton->isEnabled());
}

// The unpaid pay sheets are read together, not row by row with their figures.
TEST_F(PeriodWarningTest, ReadsThePaySheetsTogether)
{
    fixture.data->paySheet.open();
    // Counts the database calls of one warning and checks on the way that three pay sheets are
    // unpaid: the employees added later must not change the list.
    const auto callsOfWarning = [this] {
        BackendCalls calls(*fixture.databases);
        EXPECT_EQ(periodWarningOf(*fixture.data).unpaid.size(), 3);
        return calls.count();
    };
    const int few = callsOfWarning();
    addBareEmployees(fixture, 40);
    // Reading row by row would add at least one call for each of the 40 new pay sheets; a
    // difference below 10 rules that out.
    EXPECT_LT(callsOfWarning() - few, 10);
}

// The captions of the warning in the program's language.
TEST_F(PeriodWarningTest, SpeaksTheProgramsLanguage)
{
    const struct {
        bool eng;
        const char *title;
        QStringList captions;
    } cases[] = {
        {false,
         "Waarskuwing",
         {"Periode wat gepos word :", "Periode Nr", "Begindatum", "Einddatum",
          "Persone met betaalstate gemerk \"Nie Betaal\""}},
        {true,
         "Warning",
         {"Period being posted :", "Period No", "Start date", "End date",
          "Persons with pay sheets marked \"Betaal nie\""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        PeriodWarningForm form(periodWarningOf(*fixture.data), c.eng);
        QStringList shown;
        // The form has labels besides the captions, so each caption is looked for among the texts
        // instead of comparing the whole list.
        for (const QLabel *label : form.findChildren<QLabel *>())
            shown.append(label->text());
        EXPECT_EQ(form.windowTitle(), c.title);
        for (const QString &caption : c.captions)
            EXPECT_TRUE(shown.contains(caption)) << caption.toStdString();
        // "Persone" occurs in the Afrikaans caption but not in "Persons", so the filtered list
        // must be empty in English and only there.
        EXPECT_EQ(shown.filter("Persone").isEmpty(), c.eng) << shown.join(u'|').toStdString();
    }
}

} // namespace
} // namespace velder
