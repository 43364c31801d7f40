// The speed entries' pay status and tariffs over the filtered pay sheet.
#include "capture/bulkcommands/speed_entry_tariffs.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Work group A holds employee 1 ("Betaal"), 3 ("Betaal nie") and 4 (no status).
void groupAWithEveryStatus(SpeedEntryPayroll &payroll)
{
    payroll.store(4, {{"Werkspan", "A"}, {"Betaal", ""}});
    applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
}

TEST(PayStatus, ChangesTheFilteredRowsOnly)
{
    const struct {
        PayStatusChange change;
        QString question;
        QList<QString> statuses;
    } cases[] = {
        {PayStatusChange::Pay,
         "Verander alle werknemers na 'n 'Betaal' status ?",
         {"Betaal", "Betaal", "Betaal", "Betaal", "Betaal nie"}},
        {PayStatusChange::DoNotPay,
         "Verander alle werknemers na 'n 'Betaal nie' status ?",
         {"Betaal nie", "Betaal", "Betaal nie", "Betaal nie", "Betaal nie"}},
        {PayStatusChange::Reverse,
         "Verander alle werknemers na 'n omgekeerde betaal status ?",
         {"Betaal nie", "Betaal", "Betaal", "Betaal", "Betaal nie"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        SpeedEntryPayroll payroll;
        groupAWithEveryStatus(payroll);
        payroll.prompt.queueAnswer(Answer::No);
        changePayStatus(payroll.data, c.change, nullptr);
        EXPECT_EQ(payroll.stored("Betaal"),
                  (QList<QString>{"Betaal", "Betaal", "Betaal nie", "", "Betaal nie"}));
        payroll.prompt.queueAnswer(Answer::Yes);
        changePayStatus(payroll.data, c.change, nullptr);
        EXPECT_EQ(payroll.stored("Betaal"), c.statuses);
        EXPECT_EQ(payroll.prompt.texts(), (QStringList{c.question, c.question}));
    }
}

TEST(PayStatus, ChangeBetaalStatusReversesTheCurrentRowWhenLeft)
{
    SpeedEntryPayroll payroll;
    groupAWithEveryStatus(payroll);
    payroll.data.paySheet.last(); // employee 4, no status
    reverseCurrentPayStatus(payroll.data);
    payroll.data.paySheet.first();
    EXPECT_EQ(payroll.stored("Betaal"),
              (QList<QString>{"Betaal", "Betaal", "Betaal nie", "Betaal", "Betaal nie"}));
}

const QString TransferQuestion =
    "Transfer current tariff1 to the personnel files for the selected persons. "
    "Remove all filters to do this for everyone.";
const QString OvertimeQuestion = "Calculate new overtime tariffs?. Tariff2 and Tariff3 may change.";

class Tariffs : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto company = payroll.payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Oortydtarief1").setFloat(1.5);
        company->field("Oortydtarief2").setFloat(2);
        company->post();
        payroll.data.company.refresh();
        setLineOneHoursPerDay(payroll.payroll.fixture, 9);
        // employee 6 has a pay sheet but no master record
        payroll.store(1, {{"Tarief1", "450"}});
        payroll.store(6, {{"Werkspan", "A"}, {"Tarief1", "300"}});
        applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
    }

    // Uurtarief of every master record, by number.
    QMap<int, QString> masterRates()
    {
        auto master = payroll.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        QMap<int, QString> rates;
        for (master->first(); !master->eof(); master->next())
            rates.insert(int(master->field("Nommer").asInteger()),
                         master->field("Uurtarief").asString());
        return rates;
    }

    SpeedEntryPayroll payroll;
};

// Rates 2 and 3 are the factors times an hour's wage: line 1's tariff where it
// is paid by the hour, else that over the 9 hours a day.
TEST_F(Tariffs, PostsTariff1ToTheMastersAndWorksOutTheOvertimeRates)
{
    const struct {
        const char *paidPer;
        QList<QString> rate2;
        QList<QString> rate3;
    } cases[] = {
        {"Day", {"75.00", "", "0.00", "", ""}, {"100.00", "", "0.00", "", ""}},
        {"Hour", {"675.00", "", "0.00", "", ""}, {"900.00", "", "0.00", "", ""}},
    };
    const QMap<int, QString> before = masterRates();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paidPer);
        setLineOnePaidPer(payroll.payroll.fixture, QString::fromLatin1(c.paidPer));
        payroll.prompt.queueAnswer(Answer::Yes);
        payroll.prompt.queueAnswer(Answer::Yes);
        postNewTariffs(payroll.data, nullptr);
        QMap<int, QString> rates = before;
        rates[1] = "450.00";
        rates[3] = "0.00"; // employee 3 has no Tarief1
        EXPECT_EQ(masterRates(), rates);
        EXPECT_EQ(payroll.stored("Tarief2"), c.rate2);
        EXPECT_EQ(payroll.stored("Tarief3"), c.rate3);
        EXPECT_EQ(payroll.prompt.texts().mid(payroll.prompt.texts().size() - 2),
                  (QStringList{TransferQuestion, OvertimeQuestion}));
    }
}

// In a payroll paid per period an employee whose normal quantity counts 195
// hours has no known hourly wage: his rates stay as they were, where 450.00
// taken as a period's wage over 9 hours would give him 75.00 an hour of
// overtime for an hourly wage of 450.00 (s 10(2): 675.00).
TEST_F(Tariffs, AnEmployeeWhoseLineOneCountsNoPeriodKeepsHisRates)
{
    setLineOnePaidPer(payroll.payroll.fixture, QStringLiteral("Period"));
    payroll.store(1, {{"Tarief2", "675"}});
    {
        auto master = payroll.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
        master->edit();
        master->field("Werksure").setFloat(195);
        master->post();
    }
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueAnswer(Answer::Yes);
    postNewTariffs(payroll.data, nullptr);
    EXPECT_EQ(payroll.stored("Tarief2"), (QList<QString>{"675.00", "", "0.00", "", ""}));
}

TEST_F(Tariffs, NoHoursPerDayIsRefusedBeforeAnyRateChanges)
{
    const QMap<int, QString> rates = masterRates();
    setLineOnePaidPer(payroll.payroll.fixture, QStringLiteral("Day"));
    setLineOneHoursPerDay(payroll.payroll.fixture, 0);
    payroll.prompt.queueAnswer(Answer::Yes);
    try {
        postNewTariffs(payroll.data, nullptr);
        ADD_FAILURE() << "not refused";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  "The hours per day (DEELTAL in RESET.INI) must be a number above 0, not \"0\": "
                  "set them in Setup > Overtime Calculation. Nothing was written.");
    }
    EXPECT_EQ(masterRates(), rates);
    EXPECT_EQ(payroll.stored("Tarief2"), (QList<QString>{"", "", "", "", ""}));
}

TEST_F(Tariffs, AddsAnAmountToTariff1OfTheFilteredRowsOnly)
{
    const QMap<int, QString> rates = masterRates();
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueInput("x");
    EXPECT_THROW(increaseTariff1ByAmount(payroll.data, nullptr), Error);
    EXPECT_EQ(payroll.stored("Tarief1"), (QList<QString>{"450.00", "", "", "", ""}));

    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueInput("12.50");
    increaseTariff1ByAmount(payroll.data, nullptr);
    EXPECT_EQ(payroll.stored("Tarief1"), (QList<QString>{"462.50", "", "12.50", "", ""}));
    EXPECT_EQ(masterRates(), rates);
}

} // namespace
} // namespace velder
