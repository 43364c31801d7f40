// The pay-sheet history form's filters, report dates, UIF corrections and
// hours imports.
#include "payrun/history/paysheet_history.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "core/uif/uif_contribution.h"
#include "data/data_module.h"
#include "payrun/pay_marks.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/filter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/leave_days.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/overtime_settings.h"
#include "setup/periods/period_of_the_frequency.h"

#include <QHash>
#include <QSet>
#include <array>
#include <functional>

namespace velder {

namespace {

const QString Registered = QStringLiteral("Geregistreer");
const QString Unregistered = QStringLiteral("Ongeregistreer");
const QString UifEdited = QStringLiteral("UIF has been edited. Previous Value:") + QChar(0x00A0);

// The first period's start and the last period's end.
std::pair<QDate, QDate> allPeriodsDates(Databases &databases, const QString &folder)
{
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral(
        "SELECT (SELECT Begindatum FROM {db}.PERIODES ORDER BY Periodenr LIMIT 1) AS first_start, "
        "(SELECT Einddatum FROM {db}.PERIODES ORDER BY Periodenr DESC LIMIT 1) AS last_end"));
    query.open();
    return {QDate::fromString(query.value(QStringLiteral("first_start")).toString(), Qt::ISODate),
            QDate::fromString(query.value(QStringLiteral("last_end")).toString(), Qt::ISODate)};
}

// Runs `change` on every row in view that `take` accepts, posting each, in
// one transaction.
template <typename Take, typename Change>
void changeRowsInView(DataModule &data, Take take, Change change)
{
    Table &history = data.allPaymentHistory;
    Transaction transaction(data.session().databases);
    for (history.first(); !history.eof(); history.next()) {
        if (!take(history))
            continue;
        history.edit();
        change(history);
        history.post();
    }
    transaction.commit();
    history.first();
}

bool paid(Table &history)
{
    return history.field("Betaal").asString() == PaidMark;
}

bool paidAndRegistered(Table &history)
{
    return paid(history) && history.field("WVF").asString() == Registered;
}

// The periods of the paid, registered rows in view.
QSet<int> periodsToRecalculate(Table &history)
{
    QSet<int> periods;
    for (history.first(); !history.eof(); history.next())
        if (paidAndRegistered(history))
            periods.insert(int(history.field("Periode").asInteger()));
    history.first();
    return periods;
}

// The sums of `Hoev` of the clocked accounts (1 to 3) in the payment history, by period,
// employee and account.
class HistoryQuantities {
public:
    HistoryQuantities(Databases &databases, const QString &folder)
    {
        Query query(databases);
        query.setDatabaseFolder(folder);
        query.setSql(QStringLiteral("SELECT Periode, Klok, Rekening, SUM(Hoev) AS total "
                                    "FROM {db}.Trsaksie WHERE Rekening BETWEEN :first AND :last "
                                    "GROUP BY Periode, Klok, Rekening"));
        query.bind(QStringLiteral("first"), AccountRole::FirstEarning);
        query.bind(QStringLiteral("last"), AccountRole::LastClocked);
        query.open();
        for (query.first(); !query.eof(); query.next())
            sums_.insert(key(query.value(QStringLiteral("Periode")).toInt(),
                             query.value(QStringLiteral("Klok")).toInt(),
                             query.value(QStringLiteral("Rekening")).toInt()),
                         query.value(QStringLiteral("total")).toDouble());
    }

    double of(Table &history, int account) const
    {
        return sums_.value(key(int(history.field("Periode").asInteger()),
                               int(history.field("Nommer").asInteger()), account));
    }

private:
    static qint64 key(int period, int number, int account)
    {
        return (qint64(period) << 32) | (qint64(number & 0xFFFFFF) << 8) | account;
    }

    QHash<qint64, double> sums_;
};

void importHours(DataModule &data,
                 const std::function<double(const HistoryQuantities &, Table &)> &hours)
{
    const HistoryQuantities sums(data.session().databases, data.allPaymentHistory.databaseFolder());
    changeRowsInView(
        data, [](Table &) { return true; },
        [&](Table &history) { history.field("UreGewerk").setFloat(hours(sums, history)); });
}

} // namespace

PaysheetHistoryView::PaysheetHistoryView(DataModule &data) : data_(data)
{
    data_.allPaymentHistory.open();
    Table &company = data_.company;
    savedFrom_ = company.field("BPerDatum").asDate();
    savedTo_ = company.field("EPerDatum").asDate();
    const auto [first, last] =
        allPeriodsDates(data_.session().databases, data_.allPaymentHistory.databaseFolder());
    setReportDates(first, last);
}

void PaysheetHistoryView::end()
{
    if (ended_)
        return;
    ended_ = true;
    data_.allPaymentHistory.setFiltered(false);
    data_.allPaymentHistory.setFilter(Filter());
    setReportDates(savedFrom_, savedTo_);
    if (data_.periods.isActive())
        data_.periods.findKey({data_.company.field("Periode").asInteger()});
}

void PaysheetHistoryView::setReportDates(const QDate &from, const QDate &to)
{
    Table &company = data_.company;
    company.edit();
    company.field("BPerDatum").setDate(from);
    company.field("EPerDatum").setDate(to);
    company.post();
}

bool PaysheetHistoryView::applyFilter(const HistoryFilterChoice &choice)
{
    Table &company = data_.company;
    bool whole = true;
    const int number = choice.employee ? choice.employeeText.trimmed().toInt(&whole) : 0;
    if (!whole) {
        data_.session().prompt.warn(
            QStringLiteral("'%1' is not a valid employee number").arg(choice.employeeText));
        return false;
    }
    Filter filter;
    if (choice.period)
        filter.andWhere(QStringLiteral("Periode"), Filter::Equal,
                        company.field("BPeriode").asInteger());
    if (choice.employee)
        filter.andWhere(QStringLiteral("Nommer"), Filter::Equal, number);
    if (choice.workgroup)
        filter.andWhere(QStringLiteral("Werkspan"), Filter::Equal,
                        company.field("BWspan").asString());
    data_.allPaymentHistory.setFilter(filter);
    data_.allPaymentHistory.setFiltered(!filter.isEmpty());

    auto [from, to] =
        allPeriodsDates(data_.session().databases, data_.allPaymentHistory.databaseFolder());
    if (choice.period) {
        Query query(data_.session().databases);
        query.setDatabaseFolder(data_.allPaymentHistory.databaseFolder());
        query.setSql(QStringLiteral(
            "SELECT Begindatum, Einddatum FROM {db}.PERIODES WHERE Periodenr = :period"));
        query.bind(QStringLiteral(":period"), company.field("BPeriode").asInteger());
        query.open();
        if (query.eof())
            return true;
        from = QDate::fromString(query.value(QStringLiteral("Begindatum")).toString(), Qt::ISODate);
        to = QDate::fromString(query.value(QStringLiteral("Einddatum")).toString(), Qt::ISODate);
    }
    setReportDates(from, to);
    return true;
}

QString toggledUifStatus(const QString &status)
{
    if (status == Registered)
        return Unregistered;
    if (status == Unregistered)
        return Registered;
    return status;
}

void toggleUifStatus(Table &history)
{
    history.edit();
    history.field("WVF").setString(toggledUifStatus(history.field("WVF").asString()));
    history.post();
}

void markAllUif(DataModule &data, const QString &status)
{
    changeRowsInView(data, paid, [&](Table &history) { history.field("WVF").setString(status); });
}

void recalculateUif(DataModule &data)
{
    Query accounts(data.session().databases);
    accounts.setDatabaseFolder(data.allPaymentHistory.databaseFolder());
    accounts.setSql(
        QStringLiteral("SELECT No, WVF, Plafon, Vloer FROM {db}.REKENING WHERE No <= :uif"));
    accounts.bind(QStringLiteral("uif"), AccountRole::Uif);
    accounts.open();
    std::array<double, 10> percent{};
    Money monthlyCeiling;
    UifLimits limits;
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const int number = accounts.value(QStringLiteral("No")).toInt();
        if (number >= AccountRole::FirstEarning && number <= AccountRole::LastEarning)
            percent[number - 1] = accounts.value(QStringLiteral("WVF")).toDouble();
        if (number == AccountRole::Uif) {
            monthlyCeiling =
                Money::fromUnits(accounts.value(QStringLiteral("Plafon")).toLongLong());
            limits.floor = Money::fromUnits(accounts.value(QStringLiteral("Vloer")).toLongLong());
        }
    }
    const QString frequency = data.company.field("BetaalPeriode").asString();
    // A posted period keeps no frequency of its own: one of another length
    // would be capped at the wrong ceiling.
    requirePeriodsOfTheFrequency(
        data.session().databases, data.allPaymentHistory.databaseFolder(), frequency,
        periodsToRecalculate(data.allPaymentHistory),
        QStringLiteral("its UIF would be recalculated under the ceiling of such a period. Show "
                       "only periods of the pay frequency, or choose the pay frequency its "
                       "dates are, and recalculate again. Nothing was recalculated."));
    limits.periodCeiling = periodUifCeiling(monthlyCeiling, frequency);
    changeRowsInView(data, paidAndRegistered, [&](Table &history) {
        PercentageSum uif;
        Money subject;
        for (int line = 0; line < 10; ++line) {
            const Money amount = history.field(QStringLiteral("Bedr%1").arg(line + 1)).asMoney();
            uif.add(amount, percent[line]);
            if (percent[line] > 0)
                subject += amount;
        }
        Field contribution = history.field("Bedrag2");
        if (subject <= limits.periodCeiling)
            history.field("Opmerking")
                .setString(UifEdited + contribution.asMoney().toShortestString());
        contribution.setMoney(uifContribution(uif, subject, limits));
    });
}

void importHoursFromHistory(DataModule &data)
{
    importHours(data, [](const HistoryQuantities &sums, Table &history) {
        return sums.of(history, 1) + sums.of(history, 2) + sums.of(history, 3);
    });
}

// A day of line 1 is a day of the employee's leave: the day a day's wage
// pays for, else his ordinary day, "Normal Hours Per Day " where he has no
// day or week of his own.
void importDaysFromHistory(DataModule &data)
{
    const LeaveDays days(data, readNormalHoursPerDay(data.allPaymentHistory.databaseFolder()));
    importHours(data, [&](const HistoryQuantities &sums, Table &history) {
        const double perDay = days.dayOf(history.field("Nommer").asInteger());
        return sums.of(history, 2) + sums.of(history, 3) + perDay * sums.of(history, 1);
    });
}

} // namespace velder
