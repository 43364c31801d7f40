// The register's rows against the current period.
#include "attendance/register/register_period_check.h"

#include "core/session.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"

namespace velder {

// Reads the current period from the company and period tables, then searches the register for one
// row that does not belong to it and raises an error naming that row. Nothing is written here: the
// refusal is the exception itself, which must leave through the caller before it goes on. The
// period is looked up in the tables on each call, so a caller's older copy of it plays no part.
std::optional<RegisterPeriod> storedCurrentPeriod(Session &session)
{
    Table company(session.databases, QStringLiteral("FIRMA"));
    Table periods(session.databases, QStringLiteral("PERIODES"));
    for (Table *table : {&company, &periods}) {
        table->setDatabaseFolder(session.payrollFolder);
        table->open();
    }
    return currentRegisterPeriod(company, periods);
}

void requireRowsInCurrentPeriod(Session &session)
{
    const std::optional<RegisterPeriod> period = storedCurrentPeriod(session);
    // With no period there are no bounds to test against, so the rows pass unchecked.
    if (!period)
        return;
    // A row without a date is no day of the period either.
    Query outside(session.databases);
    outside.setDatabaseFolder(session.payrollFolder);
    // NULL needs its own test because comparing it with a bound is never true. IS NOT NULL sorts
    // as 0 for undated rows, putting them first: for 1 to 31 March, rows of 28 February, 2 April
    // and no date give the undated one, and without it 28 February. Both end days count as inside.
    outside.setSql(
        QStringLiteral("SELECT \"No\", \"Datum\" FROM {db}.\"RegInlees\" WHERE \"Datum\" IS NULL "
                       "OR \"Datum\" < :begin OR \"Datum\" > :end "
                       "ORDER BY \"Datum\" IS NOT NULL, \"Datum\" LIMIT 1"));
    // The bounds go in as yyyy-MM-dd; the slashed format below serves only the message.
    outside.bind(QStringLiteral(":begin"), period->begin.toString(Qt::ISODate));
    outside.bind(QStringLiteral(":end"), period->end.toString(Qt::ISODate));
    outside.open();
    if (outside.eof())
        return;
    const QDate date = outside.value(QStringLiteral("Datum")).toDate();
    const QString format = QStringLiteral("yyyy/MM/dd");
    const QString periodText =
        QStringLiteral("%1 (%2 - %3)")
            .arg(QString::number(period->number), period->begin.toString(format),
                 period->end.toString(format));
    // A NULL date arrives as an invalid QDate, so the employee is named instead.
    if (!date.isValid())
        throw Error(pick(session.english,
                         QStringLiteral("Die register hou 'n ry van werknemer %1 sonder 'n datum, "
                                        "geen dag van die huidige periode %2 nie: voer die huidige "
                                        "periode in en skep die register weer. Niks is oorgedra "
                                        "nie."),
                         QStringLiteral("The register holds a row of employee %1 without a date, "
                                        "no day of the current period %2: enter the current "
                                        "period and create the register again. Nothing was "
                                        "carried."))
                        .arg(outside.value(QStringLiteral("No")).toString(), periodText));
    throw Error(pick(session.english,
                     QStringLiteral("Die register hou %1, 'n dag buite die huidige periode %2: "
                                    "voer die huidige periode in en skep die register weer. Niks "
                                    "is oorgedra nie."),
                     QStringLiteral("The register holds %1, a day outside the current period %2: "
                                    "enter the current period and create the register again. "
                                    "Nothing was carried."))
                    .arg(date.toString(format), periodText));
}

} // namespace velder
