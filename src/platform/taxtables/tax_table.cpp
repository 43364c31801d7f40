// Reading the table files and taxing by the statutory rates.
//
// A table file holds one entry a line; "#" starts a comment:
//   country RSA
//   years 2027 2027            first and last tax year it answers
//   bracket 245100 44118 26    income above, tax at that income, rate %
//   rebate 65 9765             from age, amount a year
//   retirement 27.5 350000     retirement-fund deduction: share of remuneration %, cap a year
//                              ("-" for either: no such limit)
#include "platform/taxtables/tax_table.h"

#include "platform/error.h"

#include <algorithm>

namespace velder {

const QString NoPeriodsPerYear =
    QStringLiteral("The pay frequency has no number of periods per year");

namespace {

Money amountIn(const QString &text, const QString &where)
{
    const auto amount = Money::parse(text);
    if (!amount)
        throw Error(QStringLiteral("%1: not an amount: %2").arg(where, text));
    return *amount;
}

double numberIn(const QString &text, const QString &where)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        throw Error(QStringLiteral("%1: not a number: %2").arg(where, text));
    return number;
}

// A retirement limit's share or cap: "-" where the country has none.
const QString NoLimit = QStringLiteral("-");

RetirementLimit retirementLimitIn(const QString &share, const QString &cap, const QString &where)
{
    RetirementLimit limit;
    if (share != NoLimit)
        limit.percentOfRemuneration = numberIn(share, where);
    if (cap != NoLimit)
        limit.perYear = amountIn(cap, where);
    if (!limit.percentOfRemuneration && !limit.perYear)
        throw Error(QStringLiteral("%1: a retirement limit without share or cap").arg(where));
    return limit;
}

void readLine(TaxTable &table, const QStringList &words, const QString &where)
{
    const QString &key = words.first();
    if (key == u"country" && words.size() == 2) {
        table.country = words[1];
    } else if (key == u"years" && words.size() == 3) {
        table.firstYear = int(numberIn(words[1], where));
        table.lastYear = int(numberIn(words[2], where));
    } else if (key == u"bracket" && words.size() == 4) {
        table.brackets.push_back(
            {amountIn(words[1], where), amountIn(words[2], where), numberIn(words[3], where)});
    } else if (key == u"rebate" && words.size() == 3) {
        table.rebates.push_back({int(numberIn(words[1], where)), amountIn(words[2], where)});
    } else if (key == u"retirement" && words.size() == 3) {
        table.retirement = retirementLimitIn(words[1], words[2], where);
    } else {
        throw Error(QStringLiteral("%1: not understood").arg(where));
    }
}

} // namespace

QString countryCode(TaxCountry country)
{
    switch (country) {
    case TaxCountry::SouthAfrica:
        return QStringLiteral("RSA");
    case TaxCountry::Namibia:
        return QStringLiteral("NAM");
    case TaxCountry::Eswatini:
        return QStringLiteral("SWZ");
    }
    return {};
}

QString countryName(TaxCountry country)
{
    switch (country) {
    case TaxCountry::SouthAfrica:
        return QStringLiteral("South Africa");
    case TaxCountry::Namibia:
        return QStringLiteral("Namibia");
    case TaxCountry::Eswatini:
        return QStringLiteral("Eswatini");
    }
    return {};
}

TaxTable parseTaxTable(const QString &text, const QString &source)
{
    TaxTable table;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].section(u'#', 0, 0).simplified();
        if (!line.isEmpty())
            readLine(table, line.split(u' '), QStringLiteral("%1 line %2").arg(source).arg(i + 1));
    }
    if (table.country.isEmpty() || table.firstYear == 0 || table.brackets.empty())
        throw Error(QStringLiteral("%1: country, years or brackets missing").arg(source));
    if (table.lastYear < table.firstYear)
        throw Error(QStringLiteral("%1: the last year is before the first").arg(source));
    return table;
}

double annualTax(const TaxTable &table, double income, double age)
{
    const auto band =
        std::find_if(table.brackets.rbegin(), table.brackets.rend(),
                     [income](const TaxBracket &b) { return income > b.above.toDouble(); });
    double tax = 0;
    if (band != table.brackets.rend())
        tax = band->base.toDouble() + band->ratePercent * (income - band->above.toDouble()) / 100;
    for (const TaxRebate &rebate : table.rebates) {
        if (age >= rebate.fromAge)
            tax -= rebate.amount.toDouble();
    }
    return std::max(tax, 0.0);
}

double periodTax(const TaxTable &table, double amount, double age, double periodsPerYear)
{
    if (!(periodsPerYear > 0))
        throw Error(NoPeriodsPerYear);
    return annualTax(table, amount * periodsPerYear, age) / periodsPerYear;
}

} // namespace velder
