// Running the ETI rule sets and counting the earlier ETI months.
#include "incentives/etiposting/eti_processing.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/eti_age.h"
#include "incentives/eti_month_summary.h"
#include "incentives/eti_posted_months.h"
#include "incentives/eti_question.h"
#include "incentives/etiposting/eti_acceptance.h"
#include "incentives/etiposting/eti_service_check.h"
#include "incentives/etiposting/eti_setup_check.h"
#include "incentives/etipreparation/eti_month_figures.h"
#include "incentives/etipreparation/eti_service_months.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

// Feeds the month rows of the ETI report through a computation and stores what comes back, and
// separately counts earlier ETI months. `monthInput` copies a row into a plain struct,
// `computeEveryRow` pairs it with the employee's data and writes `Gross_m` and `ETI_m`, and the
// two runs differ in the function they pass and the checks made before it. The stored values
// travel with the input, so that a computation can hand them back unchanged. Each run asks first,
// then works in one transaction, and refreshes the views only after the commit.
EtiMonthInput monthInput(Table &row)
{
    const int month = int(row.field("Month").asInteger());
    return {month,
            row.field("Gross").asMoney(),
            row.field("Hrs").asFloat(),
            row.field("StartDate").asDate(),
            etiCalendarMonthEnd(month, row.field("PerEndDate").asDate()),
            row.field("MNo").asFloat(),
            row.field("DisQ").asBool(),
            row.field("Gross_m").asMoney(),
            row.field("ETI_m").asMoney()};
}

// `compute` over every row of every employee, in number order; a row it
// gives nothing for is left alone.
void computeEveryRow(DataModule &data,
                     const std::function<std::optional<EtiMonthResult>(
                         const EtiMonthInput &, const EtiEmployeeInput &)> &compute)
{
    Table &master = data.employees;
    Table &rows = data.etiReportOfEmployees;
    for (master.first(); !master.eof(); master.next()) {
        // What belongs to the employee is read once, before his months; the month rows follow the
        // master's position.
        const EtiEmployeeInput employee{master.field("Geboortedatum").asDate(),
                                        master.field("Bklere9").asBool()};
        for (rows.first(); !rows.eof(); rows.next()) {
            const auto result = compute(monthInput(rows), employee);
            if (!result)
                continue;
            editRow(rows, [&] {
                rows.field("Gross_m").setMoney(result->grossM);
                rows.field("ETI_m").setMoney(result->etiM);
            });
        }
    }
}

void showPaySheetsAfresh(DataModule &data)
{
    // Only views already open are reopened, which makes them read the new values; a closed one
    // stays closed.
    for (Table *view : {&data.paySheet, &data.etiReport})
        if (view->isActive()) {
            view->close();
            view->open();
        }
    data.employees.first();
}

void finish(Session &session, DataModule &data)
{
    showPaySheetsAfresh(data);
    session.prompt.inform(EtiDone);
}

} // namespace

std::optional<QStringList> runEtiRuleSet(Session &session, DataModule &data,
                                         const EtiRuleSet &rules, const QString &minimumWage)
{
    // What is missing is said before the question, so a Yes always runs.
    if (rules.current) {
        // The service records are not walked when no month is whole, because the first test
        // already ends the run.
        if (!etiStepMonths(data) || !checkServiceRecords(session, data))
            return std::nullopt;
        const QStringList missing = missingEtiSetup(data, moneyFromText(minimumWage));
        if (!missing.isEmpty()) {
            session.prompt.error(etiSetupRefusal(missing));
            return std::nullopt;
        }
    }
    if (!confirmed(session.prompt, rules.question))
        return std::nullopt;
    // Opened after the answer, so that no transaction is held while the question waits.
    Transaction transaction(session.databases);
    computeEveryRow(data, [&](const EtiMonthInput &row, const EtiEmployeeInput &employee) {
        // This computation gives a result for every row, so a month that earns nothing is
        // overwritten with 0 and does not keep an earlier amount.
        return std::optional(computeEtiMonth(row, employee, rules));
    });
    // Works on the amounts just written, so it follows the computation, inside the same
    // transaction. Other rule sets return an empty list, which the caller can tell from a stopped
    // run.
    const QStringList notes =
        rules.current ? zeroBelowMinimumWage(data, minimumWage) : QStringList();
    transaction.commit();
    finish(session, data);
    return notes;
}

bool runEtiRelief(Session &session, DataModule &data, const EtiReliefSet &relief)
{
    if (!confirmed(session.prompt, relief.question))
        return false;
    Transaction transaction(session.databases);
    computeEveryRow(data, [&](const EtiMonthInput &row, const EtiEmployeeInput &employee) {
        // Months outside the relief range give nothing here, so their rows keep the values of an
        // earlier run.
        return computeReliefMonth(row, employee, relief);
    });
    transaction.commit();
    finish(session, data);
    return true;
}

int earlierEtiMonths(const QList<ServicePeriod> &periods)
{
    // Also guards `last()` below, which needs a list that is not empty.
    if (periods.isEmpty())
        return 0;
    // The latest period is simply the last in the list, so the periods must come in date order.
    const ServicePeriod &last = periods.last();
    int months = 0;
    for (const ServicePeriod &period : periods) {
        // Compared by dates, not by position: a duplicate of the latest period is left out as
        // well.
        if (period.start == last.start && period.end == last.end)
            continue;
        // A period without an end date adds nothing.
        if (!period.end.isValid() || period.end < EtiFirstDay)
            continue;
        // Takes the later of the start and `EtiFirstDay`. A period from January 2012 to December
        // 2013 counts from 1 October 2013, and so does one without a start date.
        const QDate from =
            period.start.isValid() && period.start > EtiFirstDay ? period.start : EtiFirstDay;
        months += int(monthsBetween(from, period.end));
    }
    return months;
}

void calculateEMonths(Session &session, DataModule &data)
{
    if (session.prompt.ask(QStringLiteral("Calculate EMonth - Number of ETI claims in previous pay "
                                          "periods"),
                           QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
        return;
    Table &master = data.employees;
    Transaction transaction(session.databases);
    for (master.first(); !master.eof(); master.next()) {
        // The periods read are those of the employee the master stands on; without any he gets
        // "0", which replaces an older count.
        const int months = earlierEtiMonths(readServicePeriods(data.dismissals));
        editRow(master, [&] { master.field("Oorpakgrootte").setString(QString::number(months)); });
    }
    transaction.commit();
    master.first();
}

} // namespace velder
