// The text envelope writers: the blocks' lengths and spacing, what the A6
// envelope leaves out, the run's language, and whole envelopes of a payroll
// byte for byte against files written from the layout.
#include "payslips/print/textenvelopes/text_envelopes.h"

#include "core/session.h"
#include "payslips/print/envelope_payroll.h"
#include "payslips/print/expected_text_file.h"
#include "payslips/print/print_options.h"
#include "payslips/print/textenvelopes/text_envelope_lines.h"
#include "platform/ini/ini_file.h"
#include "platform/text/cp1252.h"
#include "setup/payroll_settings_files.h"

namespace velder {
namespace {

// Checks the writers that turn TextEnvelopeValues into lists of lines. The spacing tests fill the
// values by hand and use this helper, which counts "." lines backwards from the end and stops at
// the first other line. The remaining tests let a TextEnvelopeSource read the values from the
// payroll's current pay sheet row. After changing a row they go back to the first one before
// asking for values, and they ask again after each change because values already returned are a
// snapshot.
int trailingDotLines(const QStringList &lines)
{
    int count = 0;
    for (auto line = lines.crbegin(); line != lines.crend() && *line == u"."; ++line)
        ++count;
    return count;
}

TEST(TextEnvelopesTest, EachBlockEndsInItsSpacingLines)
{
    TextEnvelopeValues values;
    const TextEnvelopeOptions options{true, true, std::nullopt};
    // The A5 block is 28 lines plus the spacing less two: 2 adds nothing, and 6 adds four dot
    // lines for a total of 32.
    values.spacing = 2;
    QStringList a5 = textEnvelopeA5(values, options);
    EXPECT_EQ(a5.size(), 28);
    EXPECT_EQ(trailingDotLines(a5), 0);
    values.spacing = 6;
    a5 = textEnvelopeA5(values, options);
    EXPECT_EQ(a5.size(), 32);
    EXPECT_EQ(trailingDotLines(a5), 4);

    values.spacing = 0;
    // Index 4 is the fifth week, and its seven numbers run from Monday to Sunday.
    values.days[4] = {8, 8, 8, 8, 7.5, 3.5, 0};
    const QStringList hours = textEnvelopeA5Hours(values, options);
    EXPECT_EQ(hours.size(), 30);
    EXPECT_EQ(hours.last(), u"             Week5       8.0     8.0     8.0     8.0     7.5     3.5"
                            u"     0.0");
    // Sixth from the end, because the heading of the days is followed by five week lines.
    EXPECT_EQ(hours[hours.size() - 6], u"   Ure gewerk        Ma/Mon  Di/Tue  Wo/Wed  Do/Thu "
                                       u" Vr/Fri  Sa/Sat  So/Sun ");
}

TEST(TextEnvelopesTest, TheA6SpacingAddsUpToTheCompanysOverACycleOfFour)
{
    struct Case {
        int spacing;
        std::array<int, 4> lines; // envelopes 1 to 4 of a cycle
    };
    // Over four envelopes the lines add up to the spacing: 5 is 2 + 1 + 1 + 1 and 9 is 3 + 2 + 2 +
    // 2. A spacing of 6 puts its two extra lines on envelopes 1 and 3, not on 1 and 2. Zero and
    // negative spacings add nothing.
    const Case cases[] = {{0, {0, 0, 0, 0}}, {-3, {0, 0, 0, 0}}, {4, {1, 1, 1, 1}},
                          {5, {2, 1, 1, 1}}, {6, {2, 1, 2, 1}},  {7, {2, 2, 2, 1}},
                          {9, {3, 2, 2, 2}}};
    for (const Case &c : cases) {
        TextEnvelopeValues values;
        values.spacing = c.spacing;
        for (int counter = 1; counter <= 4; ++counter)
            EXPECT_EQ(trailingDotLines(textEnvelopeA6(values, true, counter)), c.lines[counter - 1])
                << "spacing " << c.spacing << ", envelope " << counter;
    }
}

TEST(TextEnvelopesTest, WholeEnvelopesMatchTheirLayoutByteForByte)
{
    EnvelopePayroll payroll;
    payroll.setBalances(true);
    payroll.fixture.session->english = true;
    TextEnvelopeSource source(*payroll.fixture.data);
    const TextEnvelopeValues values = source.values();
    EXPECT_EQ(ansiText(textEnvelopeA5(values, source.options())),
              expectedTextFile("a5_envelope.txt"));
    // The A6 writer takes its language as an argument, so this envelope is Afrikaans although the
    // session is set to English.
    EXPECT_EQ(ansiText(textEnvelopeA6(values, false, 1)), expectedTextFile("a6_envelope.txt"));

    // A letter the code page lacks becomes "?" and the envelope stays whole.
    payroll.setSheet(1, "Naam", QStringLiteral("\u0141ukasz J"));
    payroll.fixture.data->paySheet.first();
    const QByteArray a5 = ansiText(textEnvelopeA5(source.values(), source.options()));
    // The new name has eight characters, as many as "Adams J " with its blank, so the single
    // replacement gives the whole expected envelope and the columns after the name don't move.
    EXPECT_EQ(a5, expectedTextFile("a5_envelope.txt").replace("  1  Adams J ", "  1  ?ukasz J"));
}

TEST(TextEnvelopesTest, TheA6EnvelopeLeavesOutLinesFiveToTenButNotTheirAmounts)
{
    EnvelopePayroll payroll;
    TextEnvelopeSource source(*payroll.fixture.data);
    const QString a6 = textEnvelopeA6(source.values(), false, 1).join(u'\n');
    EXPECT_FALSE(a6.contains(u"Klere"));
    EXPECT_FALSE(a6.contains(u"50.00"));
    // The omitted lines still count in the total, so the deductions shown on the envelope need not
    // add up to it.
    EXPECT_TRUE(a6.contains(u"TOTALE AFTREKKINGS    293.75"));
    // Texts that must be absent from the A6 envelope, among them the greeting, the leave balance
    // and the calculated net.
    for (const char16_t *left :
         {u"Gelukkige Paasfees", u"Werkspan : ", u"Verlof beskikb", u"NETTO BEREKEN", u"       |"})
        EXPECT_FALSE(a6.contains(QStringView(left))) << QString::fromUtf16(left).toStdString();
}

// The day rate's day is the one every road turns his hours into days by:
// his own, else the day of line 1 where the payroll pays by the day (here
// 8, its "Normal Hours Per Day " left at 9 by an older save), else "Normal
// Hours Per Day ".
TEST(TextEnvelopesTest, TheDayRateCountsDaysOfHisOrdinaryDay)
{
    const struct {
        const char *paidPer;
        const char *ownDay; // `Dagure`
        double day;
    } cases[] = {{"Day", "0", 8}, {"Day", "4", 4}, {"Hour", "0", 9}, {"Period", "0", 9}};
    EnvelopePayroll payroll;
    payroll.setCompany([](Table &company) {
        // Sets the company to the one whose net line shows a day rate, where the ordinary day
        // matters.
        company.field("FirmaNaam").setString(QString::fromUtf16(DayRateCompany));
    });
    IniFile reset = inFolder(payroll.fixture.payrollFolder, ResetFile);
    reset.writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"), "9");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + " " + c.ownDay);
        reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                          QLatin1String(c.paidPer));
        // The same key holds the day's hours, 8, when pay is by the day, and 195 otherwise. A
        // source that used it for "Hour" or "Period" would return 195 instead of 9.
        reset.writeString(
            ResetSection, DeeltalKey,
            QLatin1String(QLatin1String(c.paidPer) == QLatin1String("Day") ? "8" : "195"));
        payroll.setEmployee(1, "Dagure", QLatin1String(c.ownDay));
        payroll.fixture.data->paySheet.first();
        // Built anew in each round, after the settings and the employee have been written, so no
        // earlier round's values can carry over.
        TextEnvelopeSource source(*payroll.fixture.data);
        EXPECT_EQ(source.values().ordinaryDayHours, c.day);
    }
}

TEST(TextEnvelopesTest, TheRunsLanguageAndTheBalancesOptionAreReadForEveryEnvelope)
{
    EnvelopePayroll payroll;
    // Both the sheet and the employee ask for English, yet the first envelope must come out in
    // Afrikaans: the session's language decides.
    payroll.setSheet(1, "Taal", QStringLiteral("Engels"));
    payroll.setEmployee(1, "Taalvoorkeur", QStringLiteral("Engels"));
    DataModule &data = *payroll.fixture.data;
    data.paySheet.first();
    // One source serves all three envelopes, so the later changes to the balances and the language
    // must be picked up without building a new one.
    TextEnvelopeSource source(data);

    QStringList lines = textEnvelopeA5(source.values(), source.options());
    EXPECT_TRUE(lines[2].startsWith(u"BETAALSTAAT    "));
    EXPECT_TRUE(lines[8].endsWith(u"BEDRAG"));
    // With balances off, the leave text gives way to 41 blanks and the bar keeps column 42.
    EXPECT_TRUE(lines[21].startsWith(QString(41, u' ') + u'|'));

    payroll.setBalances(true);
    lines = textEnvelopeA5(source.values(), source.options());
    EXPECT_TRUE(lines[8].endsWith(u"BEDRAG BALANSE"));
    EXPECT_TRUE(lines[21].startsWith(u"Verlof beskikb :  12.5"));

    payroll.fixture.session->english = true;
    lines = textEnvelopeA5(source.values(), source.options());
    EXPECT_TRUE(lines[2].startsWith(u"PAY SHEET    "));
}

} // namespace
} // namespace velder
