// The dot-matrix pay sheets: whole sheets with and without balances byte for
// byte, the description cut, the dot lines to the next form, the net line's
// three wordings, and the direct print's answers, selection and port.
#include "payslips/print/textenvelopes/dot_matrix_print.h"

#include "core/session.h"
#include "payslips/print/envelope_payroll.h"
#include "payslips/print/expected_text_file.h"
#include "payslips/print/textenvelopes/dot_matrix_sheet.h"
#include "platform/error.h"
#include "platform/text/cp1252.h"
#include "support/recording_printer_ports.h"

namespace velder {
namespace {

// Checks the dot-matrix pay sheets at two levels. The first three tests call the line builders
// directly and look at the returned list, where the index is the printed line's number less one.
// The last three go through printDotMatrixSheets with scripted answers and recording ports, using
// DotMatrixRun. Answers are consumed in the order they were queued, so a test queues them before
// it calls run(), and prompt texts and counters add up over the runs of one test.
TEST(DotMatrixSheetTest, TheSheetsMatchTheirLayoutByteForByte)
{
    EnvelopePayroll payroll;
    payroll.fixture.session->english = false; // the sheets are English whatever the language
    TextEnvelopeSource source(*payroll.fixture.data);
    const TextEnvelopeValues values = source.values();
    // The two calls pass opposite leave options, so the expected files cover one sheet built with
    // leave hidden and one with it shown.
    const QStringList withBalances = dotMatrixWithB(values, false);
    const QStringList without = dotMatrixWithoutB(values, true);
    EXPECT_EQ(ansiText(withBalances), expectedTextFile("dot_matrix_with_b.txt"));
    EXPECT_EQ(ansiText(without), expectedTextFile("dot_matrix_without_b.txt"));
    EXPECT_EQ(withBalances[8].size(), 75);
    EXPECT_EQ(without[8].size(), 67);
    for (int line = 9; line < 19; ++line) {
        EXPECT_EQ(withBalances[line].size(), 77) << line + 1;
        EXPECT_EQ(without[line].size(), 67) << line + 1;
        // indexOf counts from 0, so 1 is added to give the printed column, 42.
        EXPECT_EQ(without[line].indexOf(u'|') + 1, 42) << line + 1;
    }
}

TEST(DotMatrixSheetTest, LongDescriptionsAreCutAndTheFormAdvancesBySpacingLessTwo)
{
    TextEnvelopeValues values;
    values.earningDescriptions[0] = QStringLiteral("Oortyd op Sondae");
    values.rates[0] = *Money::parse(QStringLiteral("12.50"));
    // The description is 16 characters long and is cut to 15, "Oortyd op Sonda". The rate follows
    // right-aligned in nine, so the two columns touch without a separator of their own.
    const QString line = dotMatrixWithoutB(values, false)[9];
    EXPECT_TRUE(line.startsWith(QStringLiteral("Oortyd op Sonda    12.50"))) << line.toStdString();

    // A sheet is 28 lines plus the spacing less two, and never shorter than 28: spacing 10 gives
    // 28 + 8 = 36, while 0 and 2 both give 28.
    const std::pair<int, qsizetype> spacings[] = {{0, 28}, {2, 28}, {3, 29}, {10, 36}};
    for (const auto &[spacing, size] : spacings) {
        values.spacing = spacing;
        const QStringList lines = dotMatrixWithB(values, false);
        EXPECT_EQ(lines.size(), size) << spacing;
        // The hours line is the last fixed line at index 27 whatever the spacing, so the dot lines
        // come after it and don't push the text down.
        EXPECT_EQ(lines[27], u"Hours worked : 0.00") << spacing;
    }
}

TEST(DotMatrixSheetTest, TheNetLineIsTheCustomersDayRateOrFollowsTheLeaveOption)
{
    struct Case {
        const char *company;
        bool hideLeave;
        const char *start; // the net line up to its bar
    };
    // The day rate takes precedence over the leave option, so the first two rows expect the same
    // text. The 900.00 earned over 45 hours comes to 180.00 a day, which is five days of nine
    // hours. For another company the left half is either blank or the leave balance, and the bar
    // stays in column 42.
    const Case cases[] = {
        {"GRUMVALDIK BOERDERYE", false, "                     DAGTARIEF    180.00 |"},
        {"GRUMVALDIK BOERDERYE", true, "                     DAGTARIEF    180.00 |"},
        {"Boord Bk", true, "                                         |"},
        {"Boord Bk", false, "Leave available :  5.1                   |"},
    };
    for (const Case &c : cases) {
        TextEnvelopeValues values;
        values.companyName = QString::fromLatin1(c.company);
        values.quantities[0] = 45;
        values.earnings[0] = *Money::parse(QStringLiteral("900.00"));
        values.leaveBalance = 5.1;
        values.roundedNet = *Money::parse(QStringLiteral("850.00"));
        // Both kinds of sheet are built for each case because the net line must read the same with
        // and without balances.
        for (const QStringList &lines :
             {dotMatrixWithB(values, c.hideLeave), dotMatrixWithoutB(values, c.hideLeave)}) {
            const QString net = lines[21];
            EXPECT_TRUE(net.startsWith(QString::fromLatin1(c.start))) << net.toStdString();
            EXPECT_TRUE(net.endsWith(QStringLiteral("    850.00"))) << net.toStdString();
        }
    }
}

class DotMatrixRun : public PayslipPayroll {
public:
    DotMatrixRun()
    {
        addStandardRows();
        add({7, "Boord", "Nie"});
        // A spacing of 2 adds no dot lines, so each sheet is exactly 28 lines long and the second
        // one starts at index 28.
        setCompany([](Table &company) { company.field("Ryhoogte").setInteger(2); });
    }

    // Yes to "Print pay sheets?", then the port answers and "Print balance?".
    void answer(std::initializer_list<Answer> answers)
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        for (const Answer a : answers)
            fixture.prompt.queueAnswer(a);
    }

    // An empty optional plays the user who cancels the options; the default accepts them
    // unchanged.
    void run(std::optional<PrintOptions> accepted = PrintOptions())
    {
        printDotMatrixSheets(*fixture.session, *fixture.data,
                             {[this, accepted] {
                                  ++optionsShown;
                                  return accepted;
                              },
                              ports});
    }

    RecordingPrinterPorts ports;
    int optionsShown = 0;
};

TEST(DotMatrixPrintTest, NothingIsPrintedWithoutAPortOrAcceptedOptions)
{
    DotMatrixRun run;
    // Queued directly because answer() would put a Yes in front of it. Refusing the first question
    // must end the run before the options are shown.
    run.fixture.prompt.queueAnswer(Answer::No);
    run.run();
    EXPECT_EQ(run.optionsShown, 0);

    run.answer({});
    // Cancelling the options ends the run before a port is asked for, so the single Yes is enough.
    run.run(std::nullopt);
    EXPECT_EQ(run.optionsShown, 1);

    run.answer({Answer::No, Answer::No});
    run.run();
    EXPECT_EQ(run.optionsShown, 2);
    EXPECT_TRUE(run.fixture.prompt.texts().contains(
        QStringLiteral("Printing is only allowed on LPT1 and LPT2")));
    // The three runs ask 1, 1 and 3 questions: the refused start, the cancelled options, then the
    // start and both ports.
    EXPECT_EQ(run.fixture.prompt.count(ShownKind::Ask), 5);

    // No paid employee inside the ranges: said, and the port gets no empty job.
    run.setRanges(QStringLiteral("A"), QStringLiteral("z"), 100, 200);
    run.answer({Answer::Yes, Answer::Yes});
    run.run();
    EXPECT_TRUE(run.fixture.prompt.texts().last().startsWith(u"There are no pay sheets to print"));
    EXPECT_TRUE(run.ports.jobs().empty());
}

TEST(DotMatrixPrintTest, TheSelectedSheetsGoToTheChosenPortAsOneJob)
{
    DotMatrixRun run;
    run.setRanges(QStringLiteral("A"), QStringLiteral("z"), 2, 9999);
    // No to LPT1, Yes to LPT2, No to the balances.
    run.answer({Answer::No, Answer::Yes, Answer::No});
    run.run();
    ASSERT_EQ(run.ports.jobs().size(), 1u);
    EXPECT_EQ(run.ports.jobs()[0].port, u"LPT2");
    // The job ends in a line break, so splitting it leaves one empty piece at the end. That is the
    // 1 added to the two sheets' 56 lines.
    const QStringList lines =
        QString::fromLatin1(run.ports.bytes(QStringLiteral("LPT2"))).split(QStringLiteral("\r\n"));
    // Employees 2 and 5 in number order; 1 lies outside the range, 7 is not paid.
    ASSERT_EQ(lines.size(), 2 * 28 + 1);
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("  2  Werker ")));
    EXPECT_TRUE(lines[28 + 4].startsWith(QStringLiteral("  5  Werker ")));
    // A width of 67 shows that the No to the balances reached both sheets. Index 9 is an account
    // line of the first sheet and 28 + 18 the last account line of the second.
    EXPECT_EQ(lines[9].size(), 67);
    EXPECT_EQ(lines[28 + 18].size(), 67);
}

TEST(DotMatrixPrintTest, APortThatFailsGetsNoHalfJobAndTheFailureIsSaid)
{
    DotMatrixRun run;
    run.ports.refuse(QStringLiteral("LPT1"), QStringLiteral("No printer is set up for LPT1"));
    run.answer({Answer::Yes, Answer::Yes});
    // The port's failure leaves the run as an Error for the caller to show, and no job may have
    // been recorded by then.
    EXPECT_THROW(run.run(), Error);
    EXPECT_TRUE(run.ports.jobs().empty());
}

} // namespace
} // namespace velder
