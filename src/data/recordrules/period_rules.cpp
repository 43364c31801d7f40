// Record rules of the company record, the periods, the posted pay sheets and
// the payment-history view.
#include "data/recordrules/period_rules.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/key_rules.h"
#include "data/recordrules/employee_rules.h"
#include "platform/error.h"

#include <memory>
#include <optional>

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

// A period as stored when its edit began.
struct StoredPeriod {
    bool posted = false;
    QDate begin, end;
};

const QString DateFormat = QStringLiteral("yyyy/MM/dd");

// A posted period stays in the tax year its returns and certificates hold
// it in: last days that would move it into another year (or none) are
// refused, the row left as stored.
void keepPostedPeriodInItsTaxYear(Table &period, const StoredPeriod &stored)
{
    if (!stored.posted || period.state() != DatasetState::Edit)
        return;
    const std::optional<int> year = periodTaxYear(stored.end);
    const QDate end = period.field("Einddatum").asDate();
    const std::optional<int> newYear = periodTaxYear(end);
    if (!year || newYear == year)
        return;
    period.cancel();
    const QString moved = newYear
                              ? QStringLiteral("%1 as its last day would move it into tax year %2")
                                    .arg(end.toString(DateFormat))
                                    .arg(*newYear)
                              : QStringLiteral("without a last day it would be in no tax year");
    throw Error(QStringLiteral("Period %1, %2 to %3, is posted in tax year %4: %5, where no return "
                               "or certificate of its year would hold it. Nothing was changed.")
                    .arg(period.field("Periodenr").asString(), stored.begin.toString(DateFormat),
                         stored.end.toString(DateFormat))
                    .arg(*year)
                    .arg(moved));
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

std::optional<int> periodTaxYear(const QDate &lastDay)
{
    if (!lastDay.isValid())
        return std::nullopt;
    return taxYearFor(lastDay, 0);
}

void installPeriodRules(DataModule &data)
{
    data.company.setBeforePost(defaultTaxTables);

    data.periods.addCalculatedField(money("Total"));
    data.periods.setOnNewRecord(
        [](Table &period) { period.field("Opdateer").setString(QStringLiteral("NEE")); });
    auto stored = std::make_shared<StoredPeriod>();
    data.periods.setBeforeEdit([stored](Table &period) {
        *stored = {period.field("Opdateer").asString() == QLatin1String("JA"),
                   period.field("Begindatum").asDate(), period.field("Einddatum").asDate()};
    });
    data.periods.setBeforePost([stored](Table &period) {
        cancelRowWithoutKey(period, "Periodenr");
        keepPostedPeriodInItsTaxYear(period, *stored);
    });
    data.periods.setOnCalcFields(calculatePeriodTotal);

    data.paymentHistory.addCalculatedField(number("FinalTariff"));
    data.paymentHistory.setOnCalcFields(calculateFinalTariff);

    applyDetailPeriodFilter(data);
}

} // namespace velder
