// The hidden hours command and the start-date commands.
#include "incentives/etiform/eti_hidden_commands.h"

#include "core/session.h"
#include "data/data_module.h"
#include "incentives/eti_month_summary.h"
#include "incentives/eti_question.h"
#include "incentives/etiposting/eti_history_rows.h"
#include "platform/db/transactions/transaction.h"
#include "setup/accounts/accounts.h"

#include <QDate>

namespace velder {

namespace {

constexpr double AssumedHours = 180;

const char *question(StartDateChoice choice)
{
    switch (choice) {
    case StartDateChoice::FirstEmployment:
        return "Set Start date to the very first employment date?";
    case StartDateChoice::LastEmployment:
        return "Set Start date to the start date of the last employment period?";
    case StartDateChoice::FirstAfterOctober2013:
        break;
    }
    return "If exist, set the Start date to the first employment date after 1 Oct 2013?";
}

// The current employee's `Indiensdatum` of the chosen service period, as stored.
QVariant chosenStart(Table &periods, StartDateChoice choice)
{
    const auto start = [&periods] { return periods.field("Indiensdatum").storedValue(); };
    if (choice == StartDateChoice::FirstAfterOctober2013) {
        const QDate firstDay(2013, 10, 1);
        for (periods.first(); !periods.eof(); periods.next())
            if (periods.field("Indiensdatum").asDate() >= firstDay)
                return start();
    }
    if (choice == StartDateChoice::FirstEmployment)
        periods.first();
    else
        periods.last();
    return start();
}

// Every row of `rows` for every employee, edited by `write`, in one transaction.
void writeEveryRow(Session &session, DataModule &data, Table &rows,
                   const std::function<bool()> &chosen, const std::function<void()> &write)
{
    Transaction transaction(session.databases);
    for (data.employees.first(); !data.employees.eof(); data.employees.next())
        for (rows.first(); !rows.eof(); rows.next())
            if (chosen())
                editRow(rows, write);
    transaction.commit();
    data.employees.first();
}

} // namespace

bool ignoreWorkingHours(Session &session, DataModule &data)
{
    if (!confirmed(session.prompt, QStringLiteral("Ignore the hrs worked  ?")))
        return false;
    Table &months = data.etiReportOfEmployees;
    const QDate lastDay(2015, 1, 1);
    writeEveryRow(
        session, data, months,
        [&] {
            const QDate end = months.field("PerEndDate").asDate();
            return end.isValid() && end <= lastDay;
        },
        [&] { months.field("Hrs").setFloat(AssumedHours); });
    return true;
}

void setStartDates(Session &session, DataModule &data, StartDateChoice choice)
{
    if (!confirmed(session.prompt, QString::fromLatin1(question(choice))))
        return;
    Table &periods = data.etiSplit;
    QVariant start;
    Transaction transaction(session.databases);
    for (data.employees.first(); !data.employees.eof(); data.employees.next()) {
        start = chosenStart(data.dismissals, choice);
        for (periods.first(); !periods.eof(); periods.next())
            editRow(periods, [&] { periods.field("StartDate").setStoredValue(start); });
    }
    transaction.commit();
    data.employees.first();
}

void postEtiFromPaySheet(Session &session, DataModule &data, int month)
{
    if (!confirmed(session.prompt, QStringLiteral("Post ETI values for the SELECTED MONTH?")))
        return;
    Table &sheets = data.paySheet;
    Table &months = data.etiReport;
    sheets.refresh();
    months.refresh();
    Transaction transaction(session.databases);
    for (sheets.first(); !sheets.eof(); sheets.next()) {
        if (sheets.field("Betaal").asString() != QStringLiteral("Betaal"))
            continue;
        for (months.first(); !months.eof(); months.next())
            if (months.field("Month").asInteger() == month)
                appendEtiHistoryRow(session, data.transactions,
                                    int(months.field("EndPer").asInteger()),
                                    int(sheets.field("Nommer").asInteger()), NewMonthEtiWording,
                                    {"Debiet", months.field("ETI_m").asMoney()});
    }
    transaction.commit();
    sheets.first();
    session.prompt.inform(EtiDone);
}

} // namespace velder
