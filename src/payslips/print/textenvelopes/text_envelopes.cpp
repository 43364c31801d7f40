// The text envelope writers.
#include "payslips/print/textenvelopes/text_envelopes.h"

#include "payslips/print/text_line_pieces.h"
#include "payslips/print/textenvelopes/text_envelope_lines.h"

namespace velder {

namespace {

// Puts the envelope lines together into one employee's block, in a layout for each of the three
// formats. The two A5 layouts share addA5Body and differ in what stands around it; the A6 layout
// is built on its own with fewer account lines. Dot lines fill the paper between envelopes, so the
// number of lines in a block decides where the next one starts. Adding or dropping a line in a
// layout shifts the envelopes that follow.
constexpr int A6AccountLines = 4;

// A count of zero or less adds nothing, which the A5 layout relies on when it passes the spacing
// less two.
void addDotLines(QStringList &lines, int count)
{
    for (int i = 0; i < count; ++i)
        lines.append(QString::fromUtf16(DotLine));
}

// Name, period and work team; the rule, the heading and the ten account
// lines; both totals lines and the net line.
void addA5Body(QStringList &lines, const TextEnvelopeValues &values,
               const TextEnvelopeOptions &options, TextEnvelopeFormat format)
{
    const bool english = options.english;
    lines << nameLine(values) << periodLine(values, english) << workTeamLine(values, english)
          << ruleLine() << columnHeading(english, options.balances);
    for (int k = 1; k <= 10; ++k)
        lines << accountLine(values, k, options.balances);
    lines << firstTotalsLine(values, format, english) << secondTotalsLine(values, format, english)
          << netLine(values, options);
}

// The text before the days is 13 + 7 = 20 columns, as in weekLine, and each day's name takes 8,
// the width of the hours printed under it.
QString hoursGridHeading()
{
    QString heading = QStringLiteral("   Ure gewerk") + spaces(7);
    for (const char *day :
         {" Ma/Mon ", " Di/Tue ", " Wo/Wed ", " Do/Thu ", " Vr/Fri ", " Sa/Sat ", " So/Sun "})
        heading += QString::fromLatin1(day);
    return heading;
}

// The week counts from 1 to 5 and picks row week - 1 of the days; another number would read
// outside the array.
QString weekLine(const TextEnvelopeValues &values, int week)
{
    QString line = spaces(10) + QStringLiteral("   Week%1  ").arg(week);
    for (const double hours : values.days[week - 1])
        line += fixedNumber(hours, 8, 1);
    return line;
}

} // namespace

QStringList textEnvelopeA5(const TextEnvelopeValues &values, const TextEnvelopeOptions &options)
{
    const TextEnvelopeFormat format = TextEnvelopeFormat::A5;
    const bool english = options.english;
    QStringList lines;
    addDotLines(lines, 2);
    lines << titleLine(values, english) << QString();
    addA5Body(lines, values, options, format);
    lines << QString() << messageLine(values) << ruleLine() << contactLine(values, format, english)
          << addressLine(values, english) << hoursLine(values, format, english);
    // Two of the spacing lines already stand above the title: a spacing of 6 gives 2 above and 4
    // below. Under 3 none follow, but the two above remain.
    addDotLines(lines, values.spacing - 2);
    return lines;
}

QStringList textEnvelopeA5Hours(const TextEnvelopeValues &values,
                                const TextEnvelopeOptions &options)
{
    const TextEnvelopeFormat format = TextEnvelopeFormat::A5Hours;
    const bool english = options.english;
    QStringList lines{titleLine(values, english)};
    addA5Body(lines, values, options, format);
    lines << messageLine(values) << contactLine(values, format, english)
          << addressLine(values, english) << hoursLine(values, format, english) << ruleLine()
          << hoursGridHeading();
    for (int week = 1; week <= 5; ++week)
        lines << weekLine(values, week);
    // This layout has no dot lines at its top, so the whole spacing comes after it.
    addDotLines(lines, values.spacing);
    return lines;
}

QStringList textEnvelopeA6(const TextEnvelopeValues &values, bool english, int counter)
{
    const TextEnvelopeFormat format = TextEnvelopeFormat::A6;
    QStringList lines;
    addDotLines(lines, 1);
    // The heading and the account lines below are both asked for balances, whatever the run's
    // option says, so their columns agree.
    lines << titleLine(values, english) << a6NameLine(values) << periodLine(values, english)
          << ruleLine() << columnHeading(english, true);
    for (int k = 1; k <= A6AccountLines; ++k)
        lines << accountLine(values, k, true);
    // The plus binds before the <<, so the hours and the 47 dashes form one line that also serves
    // as the rule.
    lines << firstTotalsLine(values, format, english) << secondTotalsLine(values, format, english)
          << hoursLine(values, format, english) + QString(47, u'-')
          << contactLine(values, format, english) << addressLine(values, english);
    addDotLines(lines, a6SpacingLines(values.spacing, counter));
    return lines;
}

// The rest is 1 to 4 and not 0, because the rounds are counted from spacing - 1. A spacing of 7
// gives 1 round and a rest of 3: envelopes 1 to 3 get 2 lines and the fourth 1, together 7. A
// spacing of 8 gives 1 round and a rest of 4, so all four get 2.
int a6SpacingLines(int spacing, int counter)
{
    if (spacing <= 0)
        return 0;
    // Whole rounds of four give every envelope a line; the rest goes to the
    // envelopes of the cycle spread as evenly as it can.
    const int rounds = (spacing - 1) / 4;
    const int rest = spacing - 4 * rounds;
    const bool extra = rest == 4 || (rest == 3 && counter <= 3) ||
                       (rest == 2 && (counter == 1 || counter == 3)) || (rest == 1 && counter == 1);
    return rounds + (extra ? 1 : 0);
}

} // namespace velder
