// The tariff increase over the employee master and the pay sheet.
#include "employees/employeefile/tariff_increase.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

#include <QRegularExpression>
#include <cmath>

namespace velder {

namespace {

constexpr int ReadCharacters = 20;

// The table whose tariff is raised and the one that takes the raised value.
struct TariffSide {
    Table &table;
    const char *field;
};

struct Direction {
    TariffSide raised;
    TariffSide follows;
};

Direction directionOf(DataModule &data)
{
    const TariffSide paySheet{data.paySheet, "Tarief1"};
    const TariffSide master{data.employees, "Uurtarief"};
    if (data.session().increaseFromPaySheet)
        return {paySheet, master};
    return {master, paySheet};
}

// The current row of `raised` goes up; the row of the same employee in the
// other table, when there is one, takes the new tariff.
void raiseCurrent(const Direction &direction, double percentage)
{
    Table &raised = direction.raised.table;
    raised.edit();
    const Field tariff = raised.field(direction.raised.field);
    const Money raisedTariff = raisedByPercent(tariff.asMoney(), percentage);
    tariff.setMoney(raisedTariff);
    raised.post();
    Table &follows = direction.follows.table;
    if (!follows.locate({QStringLiteral("Nommer")}, {raised.field("Nommer").asInteger()}))
        return;
    follows.edit();
    follows.field(direction.follows.field).setMoney(raisedTariff);
    follows.post();
}

} // namespace

double percentageFromText(const QString &text)
{
    static const QRegularExpression Number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString read = text.left(ReadCharacters).trimmed();
    if (read.isEmpty())
        return 0;
    bool number = false;
    const double percentage = read.toDouble(&number);
    if (!number || !Number.match(read).hasMatch() || !std::isfinite(percentage))
        throw Error(QStringLiteral("'%1' is not a valid percentage").arg(text));
    return percentage;
}

void increaseTariffs(DataModule &data, const QString &percentageText, TariffScope scope,
                     Progress *progress)
{
    const double percentage = percentageFromText(percentageText);
    const Direction direction = directionOf(data);
    Table &raised = direction.raised.table;
    if (progress)
        progress->setMaximum(raised.recordCount());
    Transaction transaction(data.session().databases);
    if (scope == TariffScope::CurrentEmployee) {
        if (!raised.isEmpty())
            raiseCurrent(direction, percentage);
    } else {
        for (raised.first(); !raised.eof(); raised.next()) {
            if (progress)
                progress->step();
            raiseCurrent(direction, percentage);
        }
    }
    transaction.commit();
}

} // namespace velder
