// The standard envelope lines.
#include "payslips/print/textenvelopes/text_envelope_lines.h"

#include "core/minimums/hourly_wage.h"
#include "payslips/print/text_line_pieces.h"
#include "platform/text/quantity_text.h"

namespace velder {

namespace {

// Composes the single text lines of a pay envelope from the values passed in, keeping nothing
// between calls. Blanks, filled texts and fixed-width numbers build the columns, so that the bar
// between earnings and deductions falls in column 42 on the account, totals and net lines as long
// as the numbers fit their fields. A language flag picks the labels, and the format picks between
// variants of the totals, contact and hours lines. Changing a label's length or a field's width on
// one line therefore means checking the lines printed above and below it.
constexpr int TextWidth = 60;
constexpr int DateWidth = 12;
constexpr int DescriptionWidth = 15;
constexpr int RuleWidth = 77;

// The labels are decoded as Latin-1, one byte to a letter, so a label added here must not be
// written in UTF-8 beyond plain ASCII.
QString in(bool english, const char *englishText, const char *afrikaansText)
{
    return QString::fromLatin1(english ? englishText : afrikaansText);
}

// Filling to one more than the cut leaves a blank before the number that follows: "Ordinary time
// worked" becomes "Ordinary time w" and a blank, 16 characters.
QString description(const QString &text)
{
    return filledTo(cutTo(text, DescriptionWidth), DescriptionWidth + 1);
}

// The four labels are all 14 characters long, trailing blanks included, which keeps the amount
// behind them in its column whatever the format or language.
QString grossLabel(TextEnvelopeFormat format, bool english)
{
    if (!english)
        return QStringLiteral("BRUTO INKOMSTE");
    switch (format) {
    case TextEnvelopeFormat::A5:
        return QStringLiteral("BRUTO INCOME  ");
    case TextEnvelopeFormat::A5Hours:
        return QStringLiteral("GROSS EARNINGS");
    case TextEnvelopeFormat::A6:
        break;
    }
    return QStringLiteral("BRUTO INCODE  ");
}

// The A6 envelope has no net line under its totals, so its rounded net is printed here; the A5
// formats show the calculated net here and the rounded one in netLine.
QString netPart(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english)
{
    if (format != TextEnvelopeFormat::A6)
        return spaces(12) + in(english, "NET CALCULATED", "NETTO BEREKEN") +
               fixedAmount(values.net, 10);
    return (english ? spaces(10) + QStringLiteral("NET ROUNDED")
                    : spaces(11) + QStringLiteral("NETTO AFGEROND")) +
           fixedAmount(values.roundedNet, 10);
}

QString roundedNetPart(const TextEnvelopeValues &values, bool english)
{
    return spaces(11) + in(english, "NETTO ROUNDED ", "NETTO AFGEROND") +
           fixedAmount(values.roundedNet, 10);
}

} // namespace

QString titleLine(const TextEnvelopeValues &values, bool english)
{
    return in(english, "PAY SHEET    ", "BETAALSTAAT    ") + cutTo(values.companyName, TextWidth);
}

// Number, gap and name fill 3 + 2 + 42 = 47 columns, so the job title starts in column 48 for
// names of up to 42 letters.
QString nameLine(const TextEnvelopeValues &values)
{
    return rightAligned(cutTo(values.number, TextWidth), 3) + QStringLiteral("  ") +
           filledTo(cutTo(values.name, TextWidth), 42) + cutTo(values.jobTitle, TextWidth);
}

// The work team closes this line, uncut, because the A6 block does not print workTeamLine.
QString a6NameLine(const TextEnvelopeValues &values)
{
    const QString dash = QStringLiteral("  -  ");
    return rightAligned(cutTo(values.number, TextWidth), 3) + dash + cutTo(values.name, TextWidth) +
           dash + cutTo(values.jobTitle, TextWidth) + dash + values.workTeam;
}

QString periodLine(const TextEnvelopeValues &values, bool english)
{
    return in(english, "Period   : From  : ", "Periode  : Vanaf : ") +
           cutTo(values.periodStart, DateWidth) + in(english, " to  ", " tot ") +
           cutTo(values.periodEnd, DateWidth) + QStringLiteral("   ") +
           in(english, "IDNo : ", "IDnr : ") + cutTo(values.idNumber, TextWidth);
}

QString workTeamLine(const TextEnvelopeValues &values, bool english)
{
    return in(english, "Work group : ", "Werkspan : ") + values.workTeam;
}

QString ruleLine()
{
    return QString(RuleWidth, u'-');
}

// The flag must be the one given to accountLine, or the balance column and its heading do not go
// together.
QString columnHeading(bool english, bool balances)
{
    const QString heading =
        in(english, "EARNINGS          TARIFF   QUAN    SUBTOT C |DEDUCTIONS      AMOUNT",
           "VERDIENSTES       TARIEF   HOEV    SUBTOT K |AFTREKKINGS     BEDRAG");
    return balances ? heading + in(english, " BALANCE", " BALANSE") : heading;
}

// The line number k counts from 1 and the arrays from 0, so a k outside 1..10 would read past
// them. The left half is 16 + 8 + 6 + 10 = 40 columns, the bar takes 2 and the right half 16 + 9,
// 67 in all; the balance brings it to 77, the width of the rule.
QString accountLine(const TextEnvelopeValues &values, int k, bool balances)
{
    const int i = k - 1;
    const QString line = description(values.earningDescriptions[i]) +
                         fixedAmount(values.rates[i], 8) + fixedNumber(values.quantities[i], 6, 1) +
                         fixedAmount(values.earnings[i], 10) + QStringLiteral(" |") +
                         description(values.deductionDescriptions[i]) +
                         fixedAmount(values.deductions[i], 9);
    return balances ? line + fixedAmount(values.balances[i], 10) : line;
}

// 16 blanks, the 14 of the label and the 10 of the amount make the same 40 columns as the left
// half of an account line.
QString firstTotalsLine(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english)
{
    return spaces(16) + grossLabel(format, english) + fixedAmount(values.totalEarnings, 10) +
           QStringLiteral(" |") + spaces(7) +
           in(english, "TOTAL DEDUCTIONS  ", "TOTALE AFTREKKINGS") +
           fixedAmount(values.totalDeductions, 10);
}

QString secondTotalsLine(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english)
{
    return spaces(12) + in(english, "CASH EARNINGS     ", "KONTANT VERDIENSTE") +
           fixedAmount(values.cashEarnings, 10) + QStringLiteral(" |") +
           netPart(values, format, english);
}

Money dayRate(const TextEnvelopeValues &values)
{
    const double hours = values.quantities[0];
    if (hours == 0)
        return Money();
    // The wage over the hours in days of his ordinary day.
    return rateOfHours(values.earnings[0] + values.earnings[6], values.ordinaryDayHours, hours,
                       RateRounding::ToCent);
}

// The company's name must match to the letter for the day rate, and that branch keeps its
// Afrikaans labels in an English run too.
QString netLine(const TextEnvelopeValues &values, const TextEnvelopeOptions &options)
{
    if (values.companyName == QStringView(DayRateCompany))
        return spaces(12) + QStringLiteral("         DAGTARIEF") +
               fixedAmount(dayRate(values), 10) + QStringLiteral(" |") + spaces(7) +
               QStringLiteral("    NETTO AFGEROND") + fixedAmount(values.roundedNet, 10);
    // An unset leave option follows the balances option. The 41 blanks stand for the 17 of the
    // label, 5 of the number and 19 after it, so the bar stays put when the leave is left out.
    const QString leave = options.leave.value_or(options.balances)
                              ? in(options.english, "Leave available :", "Verlof beskikb : ") +
                                    fixedNumber(values.leaveBalance, 5, 1) + spaces(19)
                              : spaces(41);
    return leave + QStringLiteral("|") + roundedNetPart(values, options.english);
}

QString messageLine(const TextEnvelopeValues &values)
{
    return cutTo(values.message, TextWidth);
}

// The cut falls on the finished line, so long values cost the telephone first. In the English A5
// line the labels take 29 of the 60 characters, which leaves 31 for the reference, the contact and
// the telephone together.
QString contactLine(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english)
{
    const bool a6 = format == TextEnvelopeFormat::A6;
    const QString line =
        (a6 ? in(english, "UIF Number : ", "WVFNommer : ") : in(english, "UIF Nr: ", "WVFNo: ")) +
        values.uifReference +
        (a6 ? in(english, " - Contact : ", " - Kontak : ")
            : in(english, " - Contact : ", " - Kontak: ")) +
        values.contact +
        (a6 ? in(english, " - Telephone : ", " - Telefoon : ") : QStringLiteral(" - Tel: ")) +
        values.telephone;
    return cutTo(line, TextWidth);
}

// The commas are printed for empty address parts as well, and the postal code is the first to go
// when the line is cut.
QString addressLine(const TextEnvelopeValues &values, bool english)
{
    const QString comma = QStringLiteral(" , ");
    return cutTo(in(english, "Address : ", "Adres : ") + values.addressLine1 + comma +
                     values.addressLine2 + comma + values.postalCode,
                 TextWidth);
}

QString hoursLine(const TextEnvelopeValues &values, TextEnvelopeFormat format, bool english)
{
    const QString label = format == TextEnvelopeFormat::A6
                              ? in(english, "No of hours worked : ", "Ure gewerk : ")
                              : in(english, "Hours worked : ", "Ure gewerk : ");
    return cutTo(label + quantityText(values.hoursWorked), TextWidth);
}

} // namespace velder
