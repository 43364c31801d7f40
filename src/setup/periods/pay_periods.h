// The pay periods "PERIODES" and the company record's fields that tie the
// payroll to them: the pay frequency `BetaalPeriode`, the current period
// `Periode` and its dates `BPerDatum` and `EPerDatum`.
//
// The first period is made here by picking a date on an empty table; a next
// period may be added by hand; the period update of the pay run adds the
// following ones.  The functions take the data module's period and company
// views (open, the company on its row), so that their record rules run.
#pragma once

#include "core/pay_frequencies.h"
#include "core/processing/processing_record_file.h"

#include <QDate>
#include <QString>

namespace velder {

// A period's `Opdateer`: still open, or posted.
inline const QString OpenPeriodMark = QStringLiteral("NEE");
inline const QString PostedPeriodMark = QStringLiteral("JA");

class Databases;
class Prompt;
class Table;
struct Session;

// What adding the next period asks and the two reasons it refuses.
struct NextPeriodTexts {
    QString question;  // "Add next period?"
    QString firstLine; // the table has no row
    QString frequency; // no pay frequency of the seven
};

// Asks `question`, then continues from the last period, whichever row is
// current.  True when a period was added.
bool addNextPeriod(Prompt &prompt, Table &periods, Table &company, const NextPeriodTexts &texts);
// Appends the period after the last one (numbered on, beginning the day
// after its end, ending as nextPeriodEnd() says for the pay frequency, open)
// and returns its number.  The table must hold a period and the frequency be
// one of the seven.
int appendPeriodAfterLast(Table &periods, const QString &betaalPeriode);

// A period's days as messages name them: "2026/03/01 to 2026/03/31".
QString periodDaysText(const QDate &first, const QDate &last);

enum class PeriodBoundary { Start, End };
// Writes a picked date into the current period (period 1 on an empty table),
// and into the company record when that period is the current one; both or
// neither.
void setPeriodDate(Databases &databases, Table &periods, Table &company, PeriodBoundary boundary,
                   const QDate &date);

// The company's current period as a processing's record names it: its
// `Periode` and last day.  `company` is opened here when it is not open.
ProcessedPeriod currentPeriodAsRecorded(Table &company);

// Makes the period the company's current one, with its dates when it exists,
// in one transaction; a period other than the current one gives the pay
// sheets a new stamp, which refuses an edit begun for the period before.
void setCurrentPeriod(Databases &databases, Table &periods, Table &company, int periodNumber);
// "Set Current Period" as a clerk chooses it: the same, with the open payroll
// held for the step, so that it never runs under another computer's update or
// year end; raises the in-use Error while another computer holds the payroll.
void setCurrentPeriodHoldingPayroll(Session &session, Table &periods, Table &company,
                                    int periodNumber);
// The company record (on its row) takes the period and, where `periods` holds
// it, its dates, in one write within the caller's transaction.
void makeCurrentPeriod(Table &periods, Table &company, int periodNumber);
// When the period row is the company's current one, the company record takes
// its dates where it does not hold them already; otherwise nothing changes.
void copyCurrentPeriodDates(Table &periods, Table &company);

// The pay frequency goes into the company record at once and is posted when
// its panel closes (postCompany).
void setPayFrequency(Table &company, const QString &betaalPeriode);
void postCompany(Table &company);

// "Edit Table": asks for the technician's code; true when it was typed right,
// "Incorrect Password" when not, false without a word on Cancel.
bool askTechnicianCode(Session &session);

} // namespace velder
