// The Process command before its wizard: the overtime rates, the refusal of a
// negative paid net pay and the statuses copied to the employee master.
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_life.h"
#include "payrun/processing/process_command.h"
#include "platform/error.h"
#include "platform/forms/show_errors.h"
#include "platform/ini/ini_file.h"
#include "platform/money/rounding.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

class ProcessCommandTest : public testing::Test {
protected:
    ProcessCommandTest()
    {
        auto company = payroll.fixture.openTable("FIRMA");
        company->first();
        company->edit();
        company->field("Oortydtarief1").setFloat(1.5);
        company->field("Oortydtarief2").setFloat(2);
        company->post();
        setRates();
    }

    void setHoursPerDay(const QString &text)
    {
        IniFile(QDir(payroll.fixture.payrollFolder).filePath("RESET.INI"))
            .writeString("RESET", "DEELTAL", text);
    }

    void setPaySheet(int number, const std::function<void(Table &)> &write)
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        ASSERT_TRUE(paySheet->locate({"Nommer"}, {number}));
        paySheet->edit();
        write(*paySheet);
        paySheet->post();
    }

    QString stored(const char *table, int number, const char *field)
    {
        auto rows = payroll.fixture.openTable(QString::fromLatin1(table));
        EXPECT_TRUE(rows->locate({"Nommer"}, {number}));
        return rows->field(QString::fromLatin1(field)).asString();
    }

    // Rate 1 of 180.00 and rates 2 and 3 of 12.34 and 56.78 on employees 1 and 2.
    void setRates()
    {
        for (int number : {1, 2})
            setPaySheet(number, [](Table &row) {
                row.field("Tarief1").setMoney(Money::fromRands(180));
                row.field("Tarief2").setMoney(Money::fromCents(1234));
                row.field("Tarief3").setMoney(Money::fromCents(5678));
            });
    }

    // Runs the command as the pay sheet does, its errors shown; what the
    // wizard was told when it opened.
    std::optional<bool> runCommand()
    {
        life.open();
        std::optional<bool> handed;
        showingErrors(prompt, [&] {
            runProcessCommand(session, data, [&](bool overtimeRates) { handed = overtimeRates; });
        });
        life.close();
        return handed;
    }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    PaySheetLife life{session, data};
};

// The question defaults to No and writes nothing itself: its answer goes to
// the processing.  Hours per day of 0 never divide line 1's wage: the pay
// sheet refuses them as it opens, whatever way line 1 is paid.
TEST_F(ProcessCommandTest, TheOvertimeQuestionDefaultsToNoAndHandsItsAnswerToTheProcessing)
{
    struct Case {
        Answer answer;
        const char *lineOneUnit;
    };
    const Case cases[] = {{Answer::No, "Day"}, {Answer::Yes, "Day"}, {Answer::Yes, "Hour"}};
    setHoursPerDay("9");
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2")
                         .arg(c.answer == Answer::Yes ? "yes" : "no", c.lineOneUnit)
                         .toStdString());
        setLineOnePaidPer(payroll.fixture, QLatin1String(c.lineOneUnit));
        prompt.queueAnswer(c.answer);
        EXPECT_EQ(runCommand(), std::optional(c.answer == Answer::Yes));
        for (int number : {1, 2}) {
            EXPECT_EQ(stored("BSTAAT", number, "Tarief2"), "12.34");
            EXPECT_EQ(stored("BSTAAT", number, "Tarief3"), "56.78");
        }
        EXPECT_EQ(prompt.count(ShownKind::Error), 0);
        EXPECT_EQ(prompt.defaultAnswerOf(OvertimeQuestion), Answer::No);
    }
    EXPECT_EQ(prompt.shown().front().question, QuestionKind::Warning);
}

// A factor never set leaves its rate alone; with neither set the question
// gives way to a message that says so and nothing is worked out.
TEST_F(ProcessCommandTest, AnOvertimeFactorNotSetLeavesItsRateAsItIs)
{
    struct Case {
        double normal;
        double sunday;
        bool eng;
        QString shown;
        QString rate2;
        QString rate3;
    };
    const Case cases[] = {
        {0, 0, false,
         "Geen oortyd faktore is opgestel nie (Setup > Overtime Calculation): tarief 2 en "
         "tarief 3 bly soos hulle is.",
         "12.34", "56.78"},
        {0, 0, true,
         "No overtime factors are set (Setup > Overtime Calculation): rate 2 and rate 3 stay "
         "as they are.",
         "12.34", "56.78"},
        {1.5, 0, false, OvertimeQuestion, "30.00", "56.78"},
        {0, 2, false, OvertimeQuestion, "12.34", "40.00"},
        {1.5, 2, true,
         "Calculate overtime rates - if you choose \"Yes\", rate 2 and rate 3 will be "
         "recalculated according to the overtime scales set up ?",
         "30.00", "40.00"},
    };
    setLineOnePaidPer(payroll.fixture, QStringLiteral("Day"));
    setHoursPerDay("9");
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.normal).arg(c.sunday).toStdString());
        session.english = c.eng;
        auto company = payroll.fixture.openTable("FIRMA");
        company->edit();
        company->field("Oortydtarief1").setFloat(c.normal);
        company->field("Oortydtarief2").setFloat(c.sunday);
        company->post();
        const std::size_t before = prompt.shown().size();
        const bool anySet = c.normal != 0 || c.sunday != 0;
        if (anySet)
            prompt.queueAnswer(Answer::Yes);
        EXPECT_EQ(runCommand(), std::optional(anySet));
        ASSERT_GT(prompt.shown().size(), before);
        EXPECT_EQ(prompt.shown()[before].text, c.shown);
        // What the processing then writes.
        if (anySet) {
            const ScopedOpen paySheet(data.paySheet);
            writeOvertimeRates(session, data.paySheet, overtimeScale(session, data));
        }
        EXPECT_EQ(stored("BSTAAT", 1, "Tarief2"), c.rate2);
        EXPECT_EQ(stored("BSTAAT", 1, "Tarief3"), c.rate3);
        setRates();
    }
}

// The rates are rounded once from their exact value, up to the cent so that
// a rate of the Act's factor is never below the Act: 1441.0999 a week over
// 40 hours at one and a half is 54.04124625, which gives 54.05, not the 54.04
// below it; at double 72.054995 gives 72.06.
TEST_F(ProcessCommandTest, TheRatesFunctionIsExactAndRefusesNoDivisorInEnglish)
{
    EXPECT_EQ(overtimeRates(Money::fromRands(180), 1.5, 2, 9, false).rate2, Money::fromRands(30));
    const OvertimeRates weekly = overtimeRates(*Money::parse(u"1441.0999"), 1.5, 2, 40, false);
    EXPECT_EQ(weekly.rate2, Money::fromCents(5405));
    EXPECT_EQ(weekly.rate3, Money::fromCents(7206));
    for (double hours : {0.0, std::nan("")}) {
        try {
            overtimeRates(Money::fromRands(180), 1.5, 2, hours, true);
            ADD_FAILURE() << hours;
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), "The divisor (hours per day) is 0 - complete it first");
        }
    }
}

// Employee 2's row is the one whose deduction decides; employee 1 comes
// before it and employee 5 after it.
TEST_F(ProcessCommandTest, NegativePaidNetPayStopsTheCommandAfterTheStatusesOfEarlierRows)
{
    struct Case {
        const char *deduction; // of employee 2, with no earnings
        const char *paid;
        bool opens;
    };
    const Case cases[] = {
        {"0.01", "Betaal", false},
        {"0.0049", "Betaal", true}, // a net pay that rounds to no negative cent
        {"0.01", "Betaal nie", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.deduction) + " " + c.paid);
        for (int number : {1, 2, 5})
            setPaySheet(number, [&](Table &row) {
                row.field("Werkspan")
                    .setString(QStringLiteral("Span %1 %2").arg(number).arg(c.paid));
                row.field("LBS").setString("Geregistreer");
                row.field("Vakbond").setString("Geregistreer");
                row.field("WVF").setString("Ongeregistreer");
                row.field("Betaal").setString(number == 2 ? c.paid : "Betaal");
                row.field("Bedrag1").setMoney(
                    number == 2 ? *Money::parse(QString::fromLatin1(c.deduction)) : Money());
            });
        prompt.queueAnswer(Answer::No);
        const qsizetype refusalsBefore = prompt.texts().count(NegativePaymentsMessage);
        EXPECT_EQ(runCommand().has_value(), c.opens);
        EXPECT_EQ(prompt.texts().count(NegativePaymentsMessage),
                  refusalsBefore + (c.opens ? 0 : 1));
        for (int number : {1, 2, 5}) {
            const bool copied = c.opens || number == 1;
            EXPECT_EQ(stored("AANSTEL", number, "Werkspan") ==
                          QStringLiteral("Span %1 %2").arg(number).arg(c.paid),
                      copied)
                << number;
            if (copied) {
                for (const char *status : {"LBS", "Vakbond", "WVF"})
                    EXPECT_EQ(stored("AANSTEL", number, status), stored("BSTAAT", number, status));
            }
        }
        // Each case starts from the master's own statuses again.
        for (int number : {1, 2, 5}) {
            auto master = payroll.fixture.openTable("AANSTEL");
            master->locate({"Nommer"}, {number});
            master->edit();
            master->field("Werkspan").setString("Boord");
            master->post();
        }
    }
}

} // namespace
} // namespace velder
