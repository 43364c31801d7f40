// Record rules of the company record, the periods, the posted pay sheets and
// the payment-history view.
#include "data/period_rules.h"

#include "data/formdata.h"
#include "data/key_rules.h"
#include "core/session.h"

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

void applyDetailPeriodFilter(TFormdata &data)
{
    const Session &session = data.session();
    data.Table24.setFilter(
        Filter::where("Periode", Filter::GreaterOrEqual, session.DetailPeriodFrom)
            .andWhere("Periode", Filter::LessOrEqual, session.DetailPeriodTo));
    data.Table24.setFiltered(true);
}

void installPeriodRules(TFormdata &data)
{
    data.Tablemagt.setBeforePost(defaultTaxTables);

    data.Table6.addCalculatedField(money("Total"));
    data.Table6.setOnNewRecord(
        [](Table &period) { period.field("Opdateer").setString(QStringLiteral("NEE")); });
    data.Table6.setBeforePost([](Table &period) { cancelRowWithoutKey(period, "Periodenr"); });
    data.Table6.setOnCalcFields(calculatePeriodTotal);

    data.Table3.addCalculatedField(number("FinalTariff"));
    data.Table3.setOnCalcFields(calculateFinalTariff);

    applyDetailPeriodFilter(data);
}

} // namespace velder
