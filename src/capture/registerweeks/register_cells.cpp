// The register's reset and its per-day fills.
#include "capture/registerweeks/register_cells.h"

#include "capture/registerweeks/register_totals.h"
#include "capture/speedentry/speed_entry_walk.h"
#include "platform/db/table/table.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/overtime_settings.h"

namespace velder {

const QString InvalidHours = QStringLiteral("Invalid number of hours!");

namespace {

const char *const DayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};
constexpr int FilledWeeks = 5;

QStringList weekFields(int week)
{
    QStringList fields;
    for (int day = 0; day < 7; ++day)
        fields.append(registerCell(week, day));
    return fields + weekFigureFields(week);
}

} // namespace

void resetRegister(DataModule &data, Prompt &prompt, int week, Progress *progress)
{
    if (!answeredYes(prompt,
                     week == 0 ? QStringLiteral("Reset all weeks of register?")
                               : QStringLiteral("Reset week %1?").arg(week),
                     QuestionKind::Information))
        return;
    QStringList fields;
    for (int each = 1; each <= RegisterWeeks; ++each)
        if (week == 0 || week == each)
            fields += weekFields(each);
    walkRegisterRows(data, progress, [&fields](Table &row) {
        for (const QString &field : fields)
            row.field(field).clear();
    });
}

const QList<RegisterDayFill> &registerDayFills()
{
    static const QList<RegisterDayFill> fills = [] {
        QList<RegisterDayFill> list;
        for (int week = 1; week <= FilledWeeks; ++week)
            for (int day = 0; day < 7; ++day)
                list.append({week, QString::fromLatin1(DayNames[day]), registerCell(week, day),
                             weekFigureFields(week)});
        return list;
    }();
    return fills;
}

// The hours are those of one day, read with "," or "." as the decimal mark,
// whatever the desktop's (typedHoursOnADay()).
void fillRegisterDay(DataModule &data, Prompt &prompt, const RegisterDayFill &fill,
                     Progress *progress)
{
    if (!answeredYes(prompt, QStringLiteral("Fill %1 week%2?").arg(fill.dayName).arg(fill.week),
                     QuestionKind::Information))
        return;
    const std::optional<QString> typed =
        prompt.inputText(QStringLiteral("Hours worked"), QStringLiteral("Number of hours worked ?"),
                         QStringLiteral("0"));
    if (!typed)
        return;
    const std::optional<double> hours = typedHoursOnADay(*typed);
    if (!hours) {
        prompt.error(InvalidHours);
        return;
    }
    walkRegisterRows(data, progress, [&fill, hours](Table &row) {
        row.field(fill.cell).setFloat(*hours);
        for (const QString &figure : fill.figures)
            row.field(figure).clear();
    });
}

} // namespace velder
