// Record rules of the company record, the periods, the posted pay sheets and
// the payment-history view.
#include "data/recordrules/period_rules.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/key_rules.h"

namespace velder {

namespace {

void defaultTaxTables(Table &company)
{
    if (company.field("BelastingTabelle").asString().isEmpty())
        company.field("BelastingTabelle").setString(QStringLiteral("R.S.A."));
}

void calculatePeriodTotal(Table &period)
{
    period.field("Total").setMoney(period.field("PayableUIF").asMoney() +
                                   period.field("PayableSDL").asMoney() +
                                   period.field("PAYE").asMoney());
}

void calculateFinalTariff(Table &posted)
{
    const double hours = posted.field("UreGewerk").asFloat();
    if (hours != 0)
        posted.field("FinalTariff").setFloat(posted.field("Totverd").asMoney().toDouble() / hours);
}

} // namespace

void applyDetailPeriodFilter(DataModule &data)
{
    const Session &session = data.session();
    data.reportTransactions.setFilter(
        Filter::where("Periode", Filter::GreaterOrEqual, session.detailPeriodFrom)
            .andWhere("Periode", Filter::LessOrEqual, session.detailPeriodTo));
    data.reportTransactions.setFiltered(true);
}

void installPeriodRules(DataModule &data)
{
    data.company.setBeforePost(defaultTaxTables);

    data.periods.addCalculatedField(money("Total"));
    data.periods.setOnNewRecord(
        [](Table &period) { period.field("Opdateer").setString(QStringLiteral("NEE")); });
    data.periods.setBeforePost([](Table &period) { cancelRowWithoutKey(period, "Periodenr"); });
    data.periods.setOnCalcFields(calculatePeriodTotal);

    data.paymentHistory.addCalculatedField(number("FinalTariff"));
    data.paymentHistory.setOnCalcFields(calculateFinalTariff);

    applyDetailPeriodFilter(data);
}

} // namespace velder
