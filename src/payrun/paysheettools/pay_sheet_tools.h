// The pay sheet's tools that change a figure of every employee at once: the
// envelope message, the overtime rates, hours into days, hours.minutes into
// decimal hours on line 1, and the adjusted rate and hours copied to the
// employee file.  Each asks first where the pay sheet asks (No changes
// nothing) and writes every row or none, in one transaction.
#pragma once

#include "platform/db/table/filter.h"
#include "platform/prompt/prompt.h"

#include <QString>
#include <functional>

namespace velder {

class Table;
class DataModule;
struct Session;

inline const QString EnvelopeMessageQuestion =
    QStringLiteral("Gee vir alle persone die huidige boodskap?");
inline const QString EnvelopeMessageQuestionEnglish =
    QStringLiteral("Give all persons the current message?");
inline const QString OvertimeRatesQuestion = QStringLiteral("Opdateer oortyd tariewe ?");
inline const QString OvertimeRatesQuestionEnglish = QStringLiteral("Update overtime rates ?");
inline const QString HoursToDaysQuestion =
    QStringLiteral("Omskakeling van ure na dae. Deel Basiese hoeveelheid deur deeltal?");
inline const QString HoursToDaysQuestionEnglish =
    QStringLiteral("Conversion of hours to days. Divide the basic quantity by the divisor?");
inline const QString DecimalHoursQuestion =
    QStringLiteral("Convert hours and minutes to decimal hours for account1?");

// Hours as days of `hoursPerDay`, up to the hundredth (40 / 9 is 4.45): a
// day's wage times them never pays below what the hours earn.
double daysFromHours(double hours, double hoursPerDay);
// Hours written as hours.minutes ("10.15", ten hours fifteen minutes) as
// decimal hours rounded to cents (10.25); ".6" reads as sixty minutes.
double decimalHours(double hoursDotMinutes);

// True when the person answers Yes to the question.
bool answeredYes(Session &session, const QString &question, QuestionKind kind);
// The data module's pay sheet, when open, goes to its first row.
void endOnFirstRow(DataModule &data);

// Walks a view of the pay sheet of its own (narrowed to `rows` when not
// empty) from its first row to its last in one transaction: each row is
// edited, changed by `change` and stored, stepping the progress window.
// The data module's pay sheet then reads its rows again.
void changePaySheetRows(Session &session, DataModule &data, const QString &label,
                        const std::function<void(Table &row)> &change, const Filter &rows = {});

// "Huidige boodskap vir almal": the current message of "BOODSK" (messages)
// into every envelope.  An empty message list says so and changes nothing.
void giveEnvelopeMessage(Session &session, DataModule &data);
// "Bereken Oortyd Tariewe": Tarief2 and Tarief3 of every row from Tarief1.
void updateOvertimeRates(Session &session, DataModule &data);
// "Ure na Dae omskakeling": Hoev1 of every employee paid by the day divided
// by the hours of his own day, read when it runs, and marked as days
// (data/paysheet/line_one_days.h); hourly and period's wages, and a line 1
// that already holds days, stay as they are.  Says how many were converted
// and left, and why; the pay sheet ends on its first row.
void convertHoursToDays(Session &session, DataModule &data);
// "Convert Hours dot minutes to decimal hours for account1"; the pay sheet
// ends on its first row.
void convertDecimalHours(Session &session, DataModule &data);
// "Pos aangepaste tariewe na personeelêer": each employee's Uurtarief and
// Werksure take his row's Tarief1 and Hoev1.
void postAdjustedRates(Session &session, DataModule &data);

} // namespace velder
