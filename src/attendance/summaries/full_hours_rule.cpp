// The full hours before overtime.
#include "attendance/summaries/full_hours_rule.h"

#include "attendance/shift_patterns.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/line_one_pay.h"

namespace velder {

namespace {

const QString NormalHours = QStringLiteral("Hoev1");
const QString Overtime = QStringLiteral("Hoev2");

// The row's hours split at F: up to F normal, the rest overtime.
void splitAtFullHours(Table &paySheet, double hours, double fullHours)
{
    paySheet.edit();
    paySheet.field(NormalHours).setFloat(hours > fullHours ? fullHours : hours);
    paySheet.field(Overtime).setFloat(hours > fullHours ? hours - fullHours : 0);
    paySheet.post();
}

double periodHoursOf(Table &paySheet)
{
    return paySheet.field(NormalHours).asFloat() + paySheet.field(Overtime).asFloat();
}

// Overtime moved into normal hours where they fall short of F, whatever
// the sum; a row with negative normal hours can so lose its overtime.
void fillSheetNormalHours(Table &paySheet, double fullHours)
{
    if (paySheet.field(Overtime).asFloat() > 0 && paySheet.field(NormalHours).asFloat() < fullHours)
        splitAtFullHours(paySheet, periodHoursOf(paySheet), fullHours);
}

void capNormalHours(Table &paySheet, double fullHours)
{
    const double hours = periodHoursOf(paySheet);
    if (hours > 0)
        splitAtFullHours(paySheet, hours, fullHours);
}

double fullHoursOf(const ClockSettings &settings, const SystemFormats &formats)
{
    return settingNumber(settings, shiftPattern(1).fullHours, formats);
}

// F read, the question asked, then the passes in one transaction.
void recalculate(DataModule &data, const ClockSettings &settings, const SystemFormats &formats,
                 const QString &question, bool withFirstPass)
{
    const double fullHours = fullHoursOf(settings, formats);
    const LineOnePays lineOnePays(data);
    Session &session = data.session();
    if (askDefaultNo(session.prompt, question, QuestionKind::Warning) != Answer::Yes)
        return;
    Transaction transaction(session.databases);
    Table &paySheet = data.paySheet;
    // Only a line 1 paid by the hour holds hours to move.
    const auto paidByTheHour = [&] {
        return lineOnePays.of(paySheet.field(QStringLiteral("Nommer")).asInteger()) ==
               LineOnePay::Hour;
    };
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (!paidByTheHour())
            continue;
        if (withFirstPass)
            fillSheetNormalHours(paySheet, fullHours);
        capNormalHours(paySheet, fullHours);
    }
    transaction.commit();
}

} // namespace

void fullHoursBeforeOvertime(DataModule &data, const ClockSettings &settings,
                             const SystemFormats &formats)
{
    recalculate(data, settings, formats, QStringLiteral("Recalc overtime?"), true);
}

void recalculateWithinFullHours(DataModule &data, const ClockSettings &settings,
                                const SystemFormats &formats)
{
    recalculate(data, settings, formats,
                QStringLiteral("Recalc overtime - normal time not exceeding full normal hours? "),
                false);
}

} // namespace velder
