// Deleting a pay period with what was posted for it: its payment history, its
// posted pay sheets and its row in "PERIODES", the debt transactions
// generated at its end date and the leave rows ending then.
//
// The whole deletion is one transaction: a failure part-way leaves every
// table as it was.  The current period keeps its row in "PERIODES", though
// the rest of it goes.  Dates are compared as dates.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace velder {

class Databases;
class Progress;
class DataModule;
struct Session;

struct PeriodChoice {
    int number = 0;
    QDate start;
    QDate end;
};

// The periods of the payroll in table order.
QList<PeriodChoice> periodChoices(Databases &databases, const QString &payrollFolder);
// The list's text of a period: "3 - <start> tot <end>", dates in the short format.
QString periodChoiceText(const PeriodChoice &period);

// What the three boxes tick.
struct PeriodParts {
    bool transactions = true; // "Transaksies": the generated debt transactions
    bool history = true;      // "Betaalgeskiedenis": history, posted pay sheets, the period row
    bool leave = true;        // "Verlof ": leave rows ending on the period's end date
};

// "Aanvaar": asks, then deletes the ticked parts of the period, stepping
// `progress` once per row looked at.  True when the deletion ran; a refusal
// or "Periode nommer is ongeldig" (no period chosen) deletes nothing.  A
// failure raises velder::Error after everything was rolled back.
bool deletePeriod(Session &session, DataModule &data, const std::optional<PeriodChoice> &period,
                  const PeriodParts &parts, Progress &progress);

} // namespace velder
