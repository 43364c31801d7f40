// The older window's punch commands.
#include "attendance/older/older_punches.h"

#include "attendance/older/older_clock.h"
#include "attendance/punches/double_clockings.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

constexpr int OlderDoubleMinutes = 6;

} // namespace

void removeOlderDoubleClockings(OlderClock &clock, Progress *progress)
{
    if (!clock.punches.isActive())
        clock.punches.open();
    removeDoubleClockings(clock.data.session().databases, clock.punches, OlderDoubleMinutes,
                          clock.formats, progress);
}

void setStatusByWindow(OlderClock &clock)
{
    if (!confirmed(clock,
                   pick(clock.data.session().english,
                        QStringLiteral("Stel die STATUS volgens die VENSTERTYE in die opstelling?"),
                        QStringLiteral("Set the STATUS by the WINDOW TIMES of the setup?"))))
        return;
    // Every time on the same zero date, to the whole second.
    const auto timeOfDay = [&clock](const QTime &time) {
        return datumtyd(QDate(), time, clock.formats);
    };
    const auto within = [&](const QDateTime &at, const char *from, const char *to) {
        return timeOfDay(clock.settings.time(QLatin1String(from))) <= at &&
               at <= timeOfDay(clock.settings.time(QLatin1String(to)));
    };
    Table &punches = clock.punches;
    if (!punches.isActive())
        punches.open();
    Transaction transaction(clock.data.session().databases);
    for (punches.first(); !punches.eof(); punches.next()) {
        const QDateTime at = timeOfDay(punches.field(QStringLiteral("Tyd")).asTime());
        QString status = punches.field(QStringLiteral("Status")).asString();
        if (within(at, "V_IN1", "V_IN2"))
            status = QStringLiteral("IN");
        if (within(at, "V_UIT1", "V_UIT2"))
            status = QStringLiteral("OUT");
        if (status == punches.field(QStringLiteral("Status")).asString())
            continue;
        punches.edit();
        punches.field(QStringLiteral("Status")).setString(status);
        punches.post();
    }
    transaction.commit();
    punches.first();
}

} // namespace velder
