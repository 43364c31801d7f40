// Working out a pay-sheet row, step by step in the order each figure needs.
#include "data/paysheet/pay_sheet_calculation.h"

#include "platform/money/rounding.h"

namespace velder {

namespace {

// Works out a row's figures from plain values, without touching a table. Line amounts come first,
// since the gross, paid-out and costing sums are built from them; net pay follows from those sums
// and is then rounded for cash. Cash rounding runs on whole cents in integers, which keeps the
// digit tests exact. A figure that cannot be worked out stays an empty optional, which is distinct
// from zero.
constexpr qint64 Rand = 100; // in cents

Money fromCents(qint64 cents)
{
    return Money::fromCents(cents);
}

// Expects n to be zero or more, because % gives negative remainders for a negative n and the digit
// tests would fail; cashRounding returns earlier for those.
std::optional<Money> roundCashCents(qint64 n, const QString &afronding, bool down)
{
    const qint64 d = n % 10;                        // the one-cent digit
    const qint64 c = n % Rand;                      // the cents
    const qint64 n10 = n - d;                       // without its one-cent digit
    const qint64 n1 = n - c;                        // without its cents
    // Integer division drops the remainder: 12340 cents gives t = 12000 and u = 340.
    const qint64 t = n / (10 * Rand) * (10 * Rand); // the largest multiple of R10 not above
    const qint64 u = n - t;                         // units and cents
    if (afronding == u"05c") {
        if (d == 0 || d == 5)
            return fromCents(n);
        // 1003 becomes 1000 down or 1005 up; 1007 becomes 1005 or 1010.
        if (d < 5)
            return fromCents(down ? n10 : n10 + 5);
        return fromCents(down ? n10 + 5 : n10 + 10);
    }
    if (afronding == u"10c")
        return fromCents(d == 0 ? n : (down ? n10 : n10 + 10));
    if (afronding == u"50c") {
        if (c == 0 || c == 50)
            return fromCents(n);
        if (c < 50)
            return fromCents(down ? n1 : n1 + 50);
        return fromCents(down ? n1 + 50 : n1 + Rand);
    }
    if (afronding == u"R1")
        return fromCents(c == 0 ? n : (down ? n1 : n1 + Rand));
    if (afronding == u"R5") {
        if (down)
            return std::nullopt;
        if (u == 0 || u == 5 * Rand)
            return fromCents(n);
        // With t = 12000, u = 340 goes up to 12500 and u = 740 to 13000.
        return fromCents(u < 5 * Rand ? t + 5 * Rand : t + 10 * Rand);
    }
    if (afronding == u"R10") {
        if (down)
            return std::nullopt;
        return fromCents(u == 0 ? n : t + 10 * Rand);
    }
    return std::nullopt;
}

} // namespace

std::optional<Money> cashRounding(Money net, const QString &afronding, const QString &afronding1)
{
    if (afronding == u"01c")
        return net;
    const qint64 cents = roundCents(net).units() / Money::UnitsPerCent;
    // A negative net pay is refused by the pay run; until then it shows unrounded.
    if (cents < 0)
        return net;
    // Any direction text other than "Na Onder", an empty one included, rounds up.
    return roundCashCents(cents, afronding, afronding1 == u"Na Onder");
}

std::array<Money, 10> earningAmounts(const PaySheetRow &row)
{
    std::array<Money, 10> amounts;
    for (int i = 0; i < 10; ++i)
        amounts[i] = lineCents(row.Hoev[i], row.Tarief[i]);
    return amounts;
}

std::optional<double> hourAccountHours(const PaySheetRow &row, const PaySheetContext &context)
{
    double hours = 0;
    if (context.hourAccounts[0] && row.Hoev[0] != 0) {
        if (!context.lineOneHours)
            return std::nullopt;
        hours = row.Hoev[0] * *context.lineOneHours;
    }
    for (int i = 1; i < 10; ++i)
        hours += row.Hoev[i] * (context.hourAccounts[i] ? 1 : 0);
    return hours;
}

PaySheetFigures calculatePaySheet(const PaySheetRow &row, const PaySheetContext &context)
{
    PaySheetFigures figures;
    figures.sickLeaveEarned = row.TotHoev1 / 26;
    figures.sickLeaveBalance = Money::fromDouble(figures.sickLeaveEarned - row.SV);
    figures.normalHours = context.werksure;
    const double absent = figures.normalHours - row.Hoev[0] - row.BV - row.OV - row.SV - row.MV;
    // ASV stays empty when the quantities reach or exceed the normal hours; 45 normal against 40
    // accounted for gives 5.
    if (absent > 0)
        figures.ASV = absent;

    figures.lineAmounts = earningAmounts(row);
    for (int i = 0; i < 10; ++i) {
        // Gross takes in every earning line, whereas Kontver takes only those paid in money, so
        // net pay can be lower than gross even without deductions.
        figures.totalEarnings += figures.lineAmounts[i];
        if (context.paidInMoney[i])
            figures.Kontver += figures.lineAmounts[i];
        // Accounts 11 to 20 sit at indexes 10 to 19, one for each deduction line.
        if (context.paidInMoney[10 + i])
            figures.totalDeductions += row.Bedrag[i];
    }
    figures.Netto = roundCents(figures.Kontver - figures.totalDeductions);
    figures.roundedNet = cashRounding(figures.Netto, context.afronding, context.afronding1);

    // Without hours worked there is no rate, and the division by zero is avoided.
    if (row.UreGewerk != 0)
        figures.finalRate = figures.totalEarnings.toDouble() / row.UreGewerk;

    figures.leaveHours = hourAccountHours(row, context);

    // With costing on and no account ticked the amount is 0; with costing off it is empty.
    if (context.labourCosting) {
        Money costing;
        for (int i = 0; i < 10; ++i)
            if (context.costingAccounts[i])
                costing += figures.lineAmounts[i];
        figures.costingAmount = costing.toDouble();
    }
    return figures;
}

} // namespace velder
