// CalcPaye: the taxable amount with the medical-scheme rule, the exchange
// with the tax tables, and the three cases of where the tax goes.
#include "payrun/paye_step.h"

#include "platform/db/table.h"
#include "platform/taxtables/tax_exchange.h"
#include "setup/pay_periods.h"
#include "platform/money/rounding.h"

#include <QDir>

namespace velder {

const QString Geregistreer = QStringLiteral("Geregistreer");

namespace {

const QString MedicalSchemeCode = QStringLiteral("4005");

double taxablePart(const AccountSettings &account, Money amount)
{
    return account.taxablePercent * amount.toDouble() / 100;
}

} // namespace

TaxableAmount taxableAmount(const PayeRow &row, const Accounts &accounts, double age)
{
    TaxableAmount taxable;
    for (int line = 0; line < 10; ++line)
        taxable.T += taxablePart(accounts[line], row.Bedr[line]);
    for (int line = 0; line < 10; ++line) {
        const Money amount = row.Bedrag[line];
        if (row.Kode[line] != MedicalSchemeCode)
            taxable.T -= taxablePart(accounts[10 + line], amount);
        else if (age >= 65)
            taxable.T -= amount.toDouble();
        else
            taxable.C = row.Medcapped;
    }
    return taxable;
}

double askTaxTables(const QString &belastingTabelle, double amount, double age,
                    double periodsPerYear, int year)
{
    const QString folder = QDir::currentPath();
    writeTaxQuestion(folder, {amount, age, periodsPerYear, year});
    if (belastingTabelle == u"R.S.A.")
        BelastRSA();
    else if (belastingTabelle == u"Swaziland")
        BelastSWAZ();
    else
        BelastNAM();
    return readTaxAnswer(folder);
}

PayeResult CalcPaye(const PayeRow &row, const Accounts &accounts, const PayeCompany &company)
{
    const TaxableAmount taxable = taxableAmount(row, accounts, company.age);
    const Money tax = RoundCents(askTaxTables(company.BelastingTabelle, taxable.T, company.age,
                                              periodsPerYear(company.BetaalPeriode), company.year));
    const bool byFormula = row.A_Vas1 == 2;
    if (row.LBS == Geregistreer && byFormula)
        return {tax - taxable.C, RoundCents(taxable.T)};
    if (row.LBS == Geregistreer)
        return {std::nullopt, Money()};
    return {byFormula ? std::optional(Money()) : std::nullopt, RoundCents(taxable.T)};
}

PayeRow payeRowFrom(Table &paySheet)
{
    PayeRow row;
    for (int line = 1; line <= 10; ++line) {
        row.Bedr[line - 1] = paySheet.field(QStringLiteral("Bedr%1").arg(line)).asMoney();
        row.Bedrag[line - 1] = paySheet.field(QStringLiteral("Bedrag%1").arg(line)).asMoney();
        row.Kode[line - 1] = paySheet.field(QStringLiteral("Kode%1").arg(10 + line)).asString();
    }
    row.Medcapped = paySheet.field(QStringLiteral("Medcapped")).asMoney();
    row.LBS = paySheet.field(QStringLiteral("LBS")).asString();
    row.A_Vas1 = int(paySheet.field(QStringLiteral("A_Vas1")).asInteger());
    return row;
}

void storePayeResult(Table &paySheet, const PayeResult &result)
{
    paySheet.edit();
    paySheet.field(QStringLiteral("BelasbareBedr")).setMoney(result.BelasbareBedr);
    if (result.Bedrag1)
        paySheet.field(QStringLiteral("Bedrag1")).setMoney(*result.Bedrag1);
    paySheet.post();
}

} // namespace velder
