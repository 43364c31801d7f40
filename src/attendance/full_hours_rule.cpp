// The full hours before overtime.
#include "attendance/full_hours_rule.h"

#include "attendance/shift_patterns.h"
#include "core/session.h"
#include "data/formdata.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/prompt/prompt.h"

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

void capNormalHours(Table &paySheet, double fullHours)
{
    const double hours = paySheet.field(NormalHours).asFloat() + paySheet.field(Overtime).asFloat();
    if (hours > 0)
        splitAtFullHours(paySheet, hours, fullHours);
}

double fullHoursOf(const ClockSettings &settings, const SystemFormats &formats)
{
    return settingNumber(settings, shiftPattern(1).fullHours, formats);
}

// F read, the question asked, then the rule in one transaction.
void recalculate(TFormdata &data, const ClockSettings &settings, const SystemFormats &formats,
                 const QString &question)
{
    const double fullHours = fullHoursOf(settings, formats);
    Session &session = data.session();
    if (session.prompt.ask(question, QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
        return;
    Transaction transaction(session.databases);
    ApplyFullHoursRule(data.Table16, fullHours);
    transaction.commit();
}

} // namespace

void ApplyFullHoursRule(Table &paySheet, double fullHours)
{
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        capNormalHours(paySheet, fullHours);
}

void FullHoursBeforeOvertime(TFormdata &data, const ClockSettings &settings, const SystemFormats &formats)
{
    recalculate(data, settings, formats, QStringLiteral("Recalc overtime?"));
}

void Recalchavethenormaltimenotexceededfulltime1Click(TFormdata &data, const ClockSettings &settings,
                                                      const SystemFormats &formats)
{
    recalculate(data, settings, formats,
                QStringLiteral("Recalc overtime - normal time not exceeding full normal hours? "));
}

} // namespace velder
