// The reset modes and account kinds as data.
#include "setup/accounts/account_lists.h"

namespace velder {

const std::array<ResetModeText, ResetModeCount> &resetModes()
{
    static const std::array<ResetModeText, ResetModeCount> modes = {{
        {0, "Make account zero", "Maak rekening nul", 20},
        {1, "Keep account as previous period", "Behou rekening soos vorige periode", 20},
        {2, "Account is calculated according to formula = Tax and UIF",
         "Rekening word bereken volgens formule = Belasting en WVF", 20},
        {3, "Amount is a loan installment and becomes zero after payment",
         "Bedrag is 'n leningspaaiement en word nul na opbetaling", 20},
        {4, "Keep the rate, but make the quantity zero = Overtime accounts",
         "Behou die tarief , maar maak die hoeveelheid nul = Oortyd rekeninge", 10},
        {5, "Keep the quantity, but make the rate zero",
         "Behou die hoeveelheid , maar maak die tarief nul", 10},
        {6, "Make amount and rate as in personnel file = account no. 1 only",
         "Maak hoev en tarief soos in personeel lêer = slegs rekening nr 1", 1},
    }};
    return modes;
}

int periodResetChoices(int account)
{
    int count = 0;
    for (const ResetModeText &mode : resetModes())
        if (account <= mode.lastAccount)
            ++count;
    return count;
}

const std::array<AccountKindText, AccountKindCount> &accountKinds()
{
    static const std::array<AccountKindText, AccountKindCount> kinds = {{
        {1, "The earnings are compensated with MONEY", "Cash deduction",
         "Die verdienste word vergoed met GELD"},
        {0, "The earnings are compensated in NATURA", "Payed externally",
         "Die verdienste word vergoed in NATURA"},
        {2, "The earnings are an EMPLOYER CONTRIBUTION", "Paid by employer",
         "Die verdienste is 'n WERKGEWER BYDRAE"},
    }};
    return kinds;
}

std::optional<int> kindPosition(const QVariant &natura)
{
    if (natura.isNull())
        return std::nullopt;
    for (int position = 0; position < AccountKindCount; ++position)
        if (accountKinds()[position].natura == natura.toLongLong())
            return position;
    return std::nullopt;
}

int naturaAt(int position)
{
    return accountKinds().at(position).natura;
}

} // namespace velder
