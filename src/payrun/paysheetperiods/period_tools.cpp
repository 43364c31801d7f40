// The "Periodes" page's tools over the period rules of setup/periods/pay_periods.
#include "payrun/paysheetperiods/period_tools.h"

#include "core/session.h"
#include "payrun/pay_marks.h"
#include "platform/db/table/table.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/pay_periods.h"

namespace velder {

namespace {

// Changes period rows through the tables handed in, with the session supplying the language, the
// prompt, today's date and the access level. Each tool checks its precondition first and speaks or
// returns before it edits anything. The dating and status tools then work on the row the table
// stands on, while choosing an update period first seeks the row by number and leaves the change
// of current period to setCurrentPeriodHoldingPayroll.
constexpr int StatusLevel = 5;

} // namespace

QString frequencyFirst(const Session &session)
{
    return pick(session.english, QStringLiteral("Kies eers die betaal periode, bv. weekliks"),
                QStringLiteral("First select the pay period, eg. Weekly"));
}

bool addNextPeriodOnPaySheet(Session &session, Table &periods, Table &company)
{
    const bool eng = session.english;
    return addNextPeriod(session.prompt, periods, company,
                         {pick(eng, QStringLiteral("Voeg volgende periode by ?"),
                               QStringLiteral("Add next period ?")),
                          pick(eng, QStringLiteral("Vul eers self die eerste re\u00EBl"),
                               QStringLiteral("First enter the first line")),
                          frequencyFirst(session)});
}

bool datePeriodFromToday(Session &session, Table &periods, Table &company, DayOfToday day)
{
    const int length = periodLength(company.field("BetaalPeriode").asString());
    if (length == 0) {
        session.prompt.warn(frequencyFirst(session));
        return false;
    }
    // Taken once, so that both dates are reckoned from the same day.
    const QDate today = session.now().date();
    periods.edit();
    // A row without a number, as on an empty table, becomes period 1; an existing number is kept.
    if (periods.field("Periodenr").isNull())
        periods.field("Periodenr").setInteger(1);
    const bool begins = day == DayOfToday::BeginsToday;
    // Both end days count, hence the one less: with a length of 7 and today the 10th, the period
    // runs from the 10th to the 16th, or from the 4th to the 10th.
    periods.field("Begindatum").setDate(begins ? today : today.addDays(1 - length));
    periods.field("Einddatum").setDate(begins ? today.addDays(length - 1) : today);
    periods.field("Opdateer").setString(OpenPeriodMark);
    periods.post();
    return true;
}

bool changePostedStatus(Session &session, Table &periods)
{
    // The level must equal 5 exactly; a higher one is refused just as a lower one is.
    if (session.accessLevel != StatusLevel) {
        session.prompt.warn(pick(session.english, QStringLiteral("Wagwoord te laag"),
                                 QStringLiteral("Access too low")));
        return false;
    }
    if (periods.isEmpty())
        return false;
    periods.edit();
    Field flag = periods.field("Opdateer");
    flag.setString(flag.asString() == OpenPeriodMark ? PostedPeriodMark : OpenPeriodMark);
    periods.post();
    return true;
}

void chooseUpdatePeriod(Session &session, Table &periods, Table &company, int period)
{
    if (!periods.findKey({period})) {
        session.prompt.inform(pick(session.english, QStringLiteral("Fout met die datums?"),
                                   QStringLiteral("Error with the dates?")));
        return;
    }
    setCurrentPeriodHoldingPayroll(session, periods, company, period);
}

} // namespace velder
