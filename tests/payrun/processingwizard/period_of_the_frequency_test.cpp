// A pay frequency chosen on the pay sheet's "Periodes" page while a period of
// another length is current: the wizard's run refuses the period, naming its
// dates and the frequency, and writes nothing; a period of the frequency's
// own length is processed.  The frequency is chosen as a clerk does, after
// "Redigeer", and the run made through the wizard's pages.
#include "core/scoped_open.h"
#include "payrun/paysheetperiods/pay_periods_page_gui.h"
#include "payrun/processing/processing_record.h"
#include "payrun/wizard_support.h"
#include "support/period_rows.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PeriodOfTheFrequencyTest : public testing::Test, public WizardPayroll {
protected:
    // Period 1, from `first` to `last`, current, and the frequency chosen on
    // the periods page.
    void choose(const QDate &first, const QDate &last, const char *frequency)
    {
        {
            auto periods = payroll.fixture.openTable(QStringLiteral("PERIODES"));
            periods->emptyTable();
            appendPeriod(*periods, 1, first, last);
        }
        setCompanyPeriodDates(payroll.fixture, first, last);
        const ScopedOpen company(data.company);
        const ScopedOpen periods(data.periods);
        data.company.first();
        PayPeriodsPage page(session, data, {});
        page.redigeer->click();
        const int item = page.payFrequency->findText(QLatin1String(frequency));
        ASSERT_GE(item, 0);
        emit page.payFrequency->activated(item);
    }

    // The wizard's Next through to the processing page.
    void process()
    {
        open();
        chooseRanges(1, 6, "A", "Z");
        for (int step = 0; step < 4 && page() != P::Verwerk; ++step)
            wizard->nextButton->click();
        EXPECT_EQ(page(), P::Verwerk);
        closeAndFree();
    }
};

TEST_F(PeriodOfTheFrequencyTest, APeriodIsProcessedOnlyAsAPeriodOfItsOwnLength)
{
    const QString refusal = QStringLiteral(
        "The current period, %1, holds %2 days, but a period of the pay frequency \"%3\" holds "
        "%4: its pay would be taxed and its UIF capped as such a period's. On the pay sheet's "
        "\"Periodes\" page give the period the dates of one \"%3\" period, or choose the pay "
        "frequency its dates are, and process again. Nothing was processed.");
    const struct {
        const char *frequency;
        QDate first;
        QDate last;
        const char *periodDays; // the frequency's, where the run refuses; nothing: processed
    } cases[] = {
        {"Weekliks", {2026, 3, 1}, {2026, 3, 31}, "7 days"},
        {"Twee Weekliks", {2026, 3, 1}, {2026, 3, 31}, "14 days"},
        {"Maandeliks", {2026, 3, 1}, {2026, 3, 7}, "28 to 31 days"},
        {"Weekliks", {2026, 3, 1}, {2026, 3, 7}, nullptr},
        {"Twee Weekliks", {2026, 3, 1}, {2026, 3, 14}, nullptr},
        {"Maandeliks", {2027, 2, 1}, {2027, 2, 28}, nullptr},
        {"Maandeliks", {2026, 3, 1}, {2026, 3, 31}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frequency + c.last.toString(Qt::ISODate).toStdString());
        const int errors = prompt.count(ShownKind::Error);
        choose(c.first, c.last, c.frequency);
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        EXPECT_EQ(company->field("BetaalPeriode").asString(), QLatin1String(c.frequency));

        process();

        const bool processed = readProcessingRecord(payroll.fixture.payrollFolder).has_value();
        if (!c.periodDays) {
            EXPECT_EQ(prompt.count(ShownKind::Error), errors);
            EXPECT_TRUE(processed);
            continue;
        }
        ASSERT_EQ(prompt.count(ShownKind::Error), errors + 1);
        EXPECT_EQ(prompt.shown().back().text,
                  refusal
                      .arg(QStringLiteral("%1 to %2")
                               .arg(c.first.toString("yyyy/MM/dd"), c.last.toString("yyyy/MM/dd")))
                      .arg(c.first.daysTo(c.last) + 1)
                      .arg(QLatin1String(c.frequency), QLatin1String(c.periodDays)));
        EXPECT_FALSE(processed);
    }
}

} // namespace
} // namespace velder
