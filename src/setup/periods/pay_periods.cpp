// Adding periods, dating them and choosing the current one.
#include "setup/periods/pay_periods.h"

#include "core/builtin_logins.h"
#include "core/scoped_open.h"
#include "core/servers/open_payroll_hold.h"
#include "core/session.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"

#include <algorithm>

namespace velder {

namespace {

// Keeps the period table and the company record's copy of the current period in step. Each pair
// names a boundary's field in the period row and then its counterpart in the company record, and
// the functions that copy, compare or set dates all go by these pairs. Changes to the current
// period pass through makeCurrentPeriod(), which leaves the transaction to its caller;
// setCurrentPeriod() supplies one and adds the pay sheet stamp. The pay frequency is set in one
// call and posted in another.
const char *const BoundaryFields[][2] = {{"Begindatum", "BPerDatum"}, {"Einddatum", "EPerDatum"}};

bool isCurrentPeriod(Table &periods, Table &company)
{
    // A row without a number never counts as current, whatever the company's `Periode` reads.
    return !periods.field("Periodenr").isNull() &&
           periods.field("Periodenr").asInteger() == company.field("Periode").asInteger();
}

// The company record, in edit, takes the period row's dates.
void takePeriodDates(Table &company, Table &periods)
{
    for (const auto &fields : BoundaryFields)
        company.field(QLatin1String(fields[1]))
            .setDate(periods.field(QLatin1String(fields[0])).asDate());
}

} // namespace

bool addNextPeriod(Prompt &prompt, Table &periods, Table &company, const NextPeriodTexts &texts)
{
    if (prompt.ask(texts.question, QuestionKind::Information, Buttons::YesNo) != Answer::Yes)
        return false;
    if (periods.isEmpty()) {
        prompt.warn(texts.firstLine);
        return false;
    }
    // A frequency of none of the seven has no length: the new period would
    // end before it begins.
    const QString frequency = company.field("BetaalPeriode").asString();
    if (periodLength(frequency) == 0) {
        prompt.warn(texts.frequency);
        return false;
    }
    appendPeriodAfterLast(periods, frequency);
    return true;
}

QString periodDaysText(const QDate &first, const QDate &last)
{
    // A fixed format, so the text does not vary with the computer's regional settings.
    const QString format = QStringLiteral("yyyy/MM/dd");
    return QStringLiteral("%1 to %2").arg(first.toString(format), last.toString(format));
}

int appendPeriodAfterLast(Table &periods, const QString &betaalPeriode)
{
    periods.last();
    // Number and end date are read before append(), which moves the table off the last row. After
    // period 3 ending 2026/03/31 comes period 4 beginning 2026/04/01.
    const qint64 lastNumber = periods.field("Periodenr").asInteger();
    const QDate lastEnd = periods.field("Einddatum").asDate();
    periods.append();
    periods.field("Periodenr").setInteger(lastNumber + 1);
    periods.field("Begindatum").setDate(lastEnd.addDays(1));
    periods.field("Einddatum").setDate(nextPeriodEnd(betaalPeriode, lastEnd));
    periods.field("Opdateer").setString(QStringLiteral("NEE"));
    periods.post();
    return int(lastNumber + 1);
}

void setPeriodDate(Databases &databases, Table &periods, Table &company, PeriodBoundary boundary,
                   const QDate &date)
{
    // The enum value is the row index, so PeriodBoundary and BoundaryFields must keep the same
    // order: Start is 0, End is 1.
    const auto fields = BoundaryFields[int(boundary)];
    Transaction transaction(databases);
    periods.edit();
    // On an empty table edit() starts a new row instead, which has no number yet.
    if (periods.state() == DatasetState::Insert)
        periods.field("Periodenr").setInteger(1);
    periods.field(QLatin1String(fields[0])).setDate(date);
    periods.post();
    // Tested after the number is set, so a first period just made also reaches the company record
    // when `Periode` is 1.
    if (isCurrentPeriod(periods, company)) {
        company.edit();
        company.field(QLatin1String(fields[1])).setDate(date);
        company.post();
    }
    transaction.commit();
}

ProcessedPeriod currentPeriodAsRecorded(Table &company)
{
    const ScopedOpen open(company);
    company.first();
    return {int(company.field("Periode").asInteger()), company.field("EPerDatum").asDate()};
}

void makeCurrentPeriod(Table &periods, Table &company, int periodNumber)
{
    company.edit();
    company.field("Periode").setInteger(periodNumber);
    // For a number the table does not hold, `Periode` still changes while the company's dates stay
    // as they were.
    if (periods.findKey({periodNumber}))
        takePeriodDates(company, periods);
    company.post();
}

void setCurrentPeriod(Databases &databases, Table &periods, Table &company, int periodNumber)
{
    Transaction transaction(databases);
    company.edit(); // the row as stored now, whatever another computer set since it was shown
    // Must be read before makeCurrentPeriod() overwrites `Periode`. Choosing the current period
    // again still refreshes its dates but leaves the stamp alone.
    const bool moved = company.field("Periode").asInteger() != periodNumber;
    makeCurrentPeriod(periods, company, periodNumber);
    // Stamped before the commit, so the new period and its stamp are stored together or not at
    // all.
    if (moved)
        stampPaySheets(databases, company.databaseFolder(), SheetChange::PeriodSet, periodNumber);
    transaction.commit();
}

void setCurrentPeriodHoldingPayroll(Session &session, Table &periods, Table &company,
                                    int periodNumber)
{
    // Held until the function returns, and so until after the commit inside setCurrentPeriod().
    const OpenPayrollHold hold(session, HeldFor::Step);
    setCurrentPeriod(session.databases, periods, company, periodNumber);
}

void copyCurrentPeriodDates(Table &periods, Table &company)
{
    if (periods.isEmpty() || !isCurrentPeriod(periods, company))
        return;
    const auto taken = [&](const char *const fields[2]) {
        return company.field(QLatin1String(fields[1])).asDate() ==
               periods.field(QLatin1String(fields[0])).asDate();
    };
    // With both dates already equal, the company record is neither put in edit nor written.
    if (std::all_of(std::begin(BoundaryFields), std::end(BoundaryFields), taken))
        return;
    company.edit();
    takePeriodDates(company, periods);
    company.post();
}

void setPayFrequency(Table &company, const QString &betaalPeriode)
{
    // The row is left in edit on purpose; postCompany() finishes it.
    company.edit();
    company.field("BetaalPeriode").setString(betaalPeriode);
}

void postCompany(Table &company)
{
    // Closing the panel without a change finds no edit under way and posts nothing.
    if (company.state() == DatasetState::Edit)
        company.post();
}

bool askTechnicianCode(Session &session)
{
    const auto typed =
        session.prompt.inputText(QStringLiteral("Password"),
                                 QStringLiteral("Please enter the technician password:"), {}, true);
    // Cancel gives no value at all, unlike a code typed wrong, which goes on to the check and its
    // message.
    if (!typed)
        return false;
    if (BuiltinLogins(session.programFolder).isTechnicianCode(*typed))
        return true;
    session.prompt.inform(QStringLiteral("Incorrect Password"));
    return false;
}

} // namespace velder
