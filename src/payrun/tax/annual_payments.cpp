// The tax on annual payments beside the regular pay.
#include "payrun/tax/annual_payments.h"

#include "platform/money/rounding.h"

namespace velder {

bool isAnnualPayment(const QString &sarsCode)
{
    return sarsCode == u"3605" || sarsCode == u"3655";
}

Money annualPaymentsTax(double annualEquivalent, double annualPayments, double furtherDeduction,
                        const YearTax &yearTax)
{
    if (annualPayments == 0)
        return {};
    return roundCents(yearTax(annualEquivalent + annualPayments - furtherDeduction) -
                      yearTax(annualEquivalent));
}

} // namespace velder
