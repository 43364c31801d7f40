// The report lines of the tax adjustment.
#include "payrun/taxadjust/tax_adjustment_report.h"

#include "core/account_roles.h"
#include "platform/money/rounding.h"

namespace velder {

// Turns figures that are already worked out into report text, one block per method, and gathers
// the lines in memory. The order of the calls is the order of the report, since each method only
// appends to lines_, and lines() hands the result to whoever writes the file. Amounts and numbers
// pass through the padding helpers so that columns line up from one employee to the next. The only
// sums made here are those shown beside their parts, such as a total plus the current amount; no
// figure goes back to the calculation.
const QString AdjustmentReportName = QStringLiteral("Aanpassing.txt");

namespace {

constexpr int RuleWidth = 118;
constexpr int AmountWidth = 12;

QString paddedNumber(double value, int width, int decimals)
{
    // rightJustified pads but does not cut unless asked to, so 0.885 in width 7 becomes two spaces
    // and 0.885, while a longer number pushes the rest of the line to the right.
    return QString::number(value, 'f', decimals).rightJustified(width);
}

// Chosen by leaving out the decimals: a double passed with a width alone would land here and lose
// its fraction.
QString paddedNumber(int value, int width)
{
    return QString::number(value).rightJustified(width);
}

QString paddedAmount(Money value)
{
    return centsText(value).rightJustified(AmountWidth);
}

// The texts of a medical-scheme line of accounts 13..20, as the report has
// always spelled them.
struct MedicalTexts {
    // These are read with QString::fromLatin1, so a character outside Latin-1 would come out
    // wrong.
    const char *previous;
    const char *current;
    const char *sum;
};

// Indexed by account less AccountRole::Union, so account 17 takes the fifth entry. The order and
// the number of entries must follow the accounts up to LastDeduction, or medicalDeductions reads
// the wrong texts or past the end.
const MedicalTexts MedicalLines[] = {
    {"Vorige periodes: ", " Huidige periode: ", " Totaal: "},     // 13
    {"Vorige periodes: ", " Huidige periode: ", " Totaal : "},    // 14
    {"vorige periodes: ", " Huidige periode: ", " Totaal : "},    // 15
    {"Vorige periodes: ", " Huidige periode: ", " Totaal : "},    // 16
    {"Vorige periodes: ", " Huidige periode: ", " Totaal: "},     // 17
    {"Vorige periodes: ", " Huidige periode: ", " Totaal : "},    // 18
    {"Vorige periodes: ", " Huidige periode: ", " Totaal : "},    // 19
    {"Vorige periodes: ", " Huidige periode is : ", " Totaal: "}, // 20
};

// A pay sheet row keeps earnings and deductions in separate arrays: account 3 is lineAmounts[2],
// while a deduction account is first turned into its line by deductionLine. Expects an account
// from 1 to 20.
Money currentAmount(const PayeRow &current, int account)
{
    return account <= AccountRole::LastEarning ? current.lineAmounts[account - 1]
                                               : current.Bedrag[deductionLine(account)];
}

} // namespace

void AdjustmentReport::rule()
{
    lines_.append(QString(RuleWidth, u'*'));
}

void AdjustmentReport::note(const QString &text)
{
    lines_.append(text);
}

// The days and the periods worked arrive worked out and are only printed: 27 of 61 days over 2
// periods shows 0.885. The formula line that follows lets a reader check this by hand.
void AdjustmentReport::employee(int nommer, const QString &naam, const ChosenPeriods &chosen,
                                int days, double periodsWorked)
{
    lines_.append(QString::number(nommer) + QStringLiteral(" / ") + naam);
    lines_.append(
        QStringLiteral("Aantal dae in geselekteerde periodes =") + paddedNumber(chosen.days(), 4) +
        QStringLiteral(" Aantal geselekteerde periodes =") + paddedNumber(chosen.count, 3) +
        QStringLiteral(" Aantal dae gewerk =") + paddedNumber(days, 4) +
        QStringLiteral(" Aantal periodes gewerk =") + paddedNumber(periodsWorked, 7, 3));
    lines_.append(QStringLiteral("Faktor=(aantaldae gewerk/aantal dae in periodes)*aantal "
                                 "periodes//Aantalper=eindperno - beginperno gekies + 1"));
}

// The adjustment year is not known here, so the current amounts are printed and added just as they
// are handed in.
void AdjustmentReport::accounts(const TaxAdjustmentRecord &record, const PayeRow &current,
                                const Accounts &settings)
{
    for (int account = AccountRole::FirstEarning; account <= AccountRole::LastDeduction;
         ++account) {
        const Money total = record.total(account);
        const Money now = currentAmount(current, account);
        const double percent = settings[account - 1].taxablePercent;
        // The account number is filled to two digits, so account 3 prints as 03 and the columns
        // after it stay in place.
        QString line =
            QStringLiteral("Rekening nr%1 : JTD =").arg(account, 2, 10, QLatin1Char('0')) +
            paddedAmount(total) + QStringLiteral(" Bedrag huidige periode =") + paddedAmount(now) +
            QStringLiteral(" %Bel : ") + paddedNumber(percent, 5, 2);
        // The percentage is taken of the sum and rounded once: a total of 1000.00 and 200.00 now
        // at 80% give 960.00. Rounding the two parts separately could differ by a cent.
        if (account != AccountRole::Paye && account != AccountRole::Uif)
            line += QStringLiteral(" Belasbare bedrag =") +
                    paddedAmount(roundCentsScaled(now + total, percent, 100));
        lines_.append(line);
    }
}

void AdjustmentReport::medicalDeductions(const TaxAdjustmentRecord &record, const PayeRow &current,
                                         const TaxYearRules &rules)
{
    // Without the deduction in this tax year's rules the block adds nothing, not even a heading.
    if (!medicalDeducted(rules))
        return;
    for (int account = AccountRole::Union; account <= AccountRole::LastDeduction; ++account) {
        const int line = deductionLine(account);
        // The code on the current pay sheet decides, so an account with history but another code
        // on the sheet now is left out.
        if (current.Kode[line] != MedicalSchemeCode)
            continue;
        const MedicalTexts &texts = MedicalLines[account - AccountRole::Union];
        const Money total = record.total(account);
        const Money now = current.Bedrag[line];
        lines_.append(QStringLiteral("Rekening nr%1 is 4005 bo 65. ").arg(account) +
                      QString::fromLatin1(texts.previous) + paddedAmount(total) +
                      QString::fromLatin1(texts.current) + paddedAmount(now) +
                      QString::fromLatin1(texts.sum) + paddedAmount(total + now));
    }
}

// periodsPerYear is printed as given; the line after it says that it is the normal yearly figure
// divided by the periods worked.
void AdjustmentReport::taxable(double taxableAmount, int year, double age, double periodsPerYear,
                               const QString &tables)
{
    lines_.append(QStringLiteral("Belasbare bedrag =") +
                  paddedNumber(taxableAmount, AmountWidth, 2) + QStringLiteral(" Belastingjaar =") +
                  paddedNumber(year, 5) + QStringLiteral(" Ouderdom =") + paddedNumber(age, 4, 1) +
                  QStringLiteral(" Jaarekw =") + paddedNumber(periodsPerYear, 5, 2) +
                  QStringLiteral("Tabelle =") + tables);
    lines_.append(QStringLiteral(
        "Nuwe jaar ekwivalent = normale jaarekwivalent deel deur aantal periodes gewerk"));
}

void AdjustmentReport::annualPayments(double amount, Money tax)
{
    // Only an exact zero is left out, so a negative amount still gets its line.
    if (amount == 0)
        return;
    lines_.append(QStringLiteral("Jaarlikse betalings =") + paddedNumber(amount, AmountWidth, 2) +
                  QStringLiteral(" Belasting op jaarlikse betalings =") + paddedAmount(tax));
}

// The three fixed sentences explain the method to the reader of the report, and the block then
// closes with its own rule, so anything added next stands below the asterisks.
void AdjustmentReport::tax(const QString &lbs, Money taxDue, Money paid)
{
    lines_.append(QStringLiteral("Geregistreer vir belasting =") + lbs +
                  QStringLiteral(" Belasting te betaal =") + paddedAmount(taxDue) +
                  QStringLiteral(" Belasting reeds betaal =") + paddedAmount(paid));
    lines_.append(QStringLiteral("Die belasbare bedrag hierbo word omgeskakel na die jaarlikse "
                                 "belasbare ekwivalent = (belasb bedrag * nuwe jaarekwivalent"));
    lines_.append(QStringLiteral("Vanuit bogenoemde is die belastingbedrag verkry vir die jaar en "
                                 "weer terug verwerk vir die werklike aantal per gewerk"));
    lines_.append(QStringLiteral(
        "Belasting te betaal = (jaarlikse belasting bereken / nuwe jaarekwivalent "));
    rule();
}

void AdjustmentReport::adjusted(Money creditsGiven, Money credit, Money bedrag1)
{
    // With adjustedPaye's own inputs, the last figure can be checked against the line from tax():
    // 5000 due less 4200 paid, 300 given earlier and 150 now leaves 350. It ends the line, so it
    // needs no padding.
    lines_.append(QStringLiteral("Medical Tax Credits previous periods = ") +
                  paddedAmount(creditsGiven) + QStringLiteral(" Med Tax Credit this Period = ") +
                  paddedAmount(credit) + QStringLiteral(" Belasting nou te betaal = ") +
                  bedrag1.toShortestString());
}

} // namespace velder
