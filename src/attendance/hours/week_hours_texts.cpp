// The hours window's two languages.
#include "attendance/hours/week_hours_texts.h"

#include "platform/i18n/texts.h"

#include <utility>

namespace velder {

namespace {

struct Caption {
    WeekHoursText item;
    const char *afrikaans;
    const char *english;
};

constexpr Caption Captions[] = {
    {WeekHoursText::Window, "Ure", "Hours"},
    {WeekHoursText::Close, "Voltooi", "Done"},
    {WeekHoursText::TimeWorkPage, "Tydwerk", "Time work"},
    {WeekHoursText::Reset, "Reset", "Reset"},
    {WeekHoursText::Process, "Verwerk", "Process"},
    {WeekHoursText::PostReplace, "POS net ure en verlof  totale - Reset eers", "Post - Reset"},
    {WeekHoursText::PostAdd, "POS net ure en verlof totale - Voeg by", "Post - Add"},
    {WeekHoursText::AbsentPage, "Afwesig", "Absent"},
    {WeekHoursText::SetupPage, "Opstel", "Setup"},
};

// Grid titles whose English differs from the field name.
constexpr std::pair<const char *, const char *> FieldTitles[] = {
    {"Naam", "Name"},      {"Ma", "Mo"},       {"Di", "Tu"},   {"Wo", "We"},
    {"Do", "Th"},          {"Vr", "Fr"},       {"Sa", "Sa"},   {"So", "Su"},
    {"ASV", "AWOL"},       {"BV", "PL"},       {"OV", "UL"},   {"MV", "HL"},
    {"SV", "ML"},          {"Rede", "Reason"}, {"Dag", "Day"}, {"Vakansie", "Vacation"},
    {"Normale", "Normal"},
};

} // namespace

QString weekHoursText(WeekHoursText item, bool eng)
{
    for (const Caption &caption : Captions)
        if (caption.item == item)
            return pick(eng, QString::fromUtf8(caption.afrikaans),
                        QString::fromUtf8(caption.english));
    return {};
}

QStringList weekHoursTitles(const QStringList &fields, bool eng)
{
    QStringList titles;
    for (const QString &field : fields) {
        QString english = field;
        for (const auto &[name, title] : FieldTitles)
            if (field == QLatin1String(name))
                english = QString::fromUtf8(title);
        titles.append(pick(eng, field, english));
    }
    return titles;
}

QString periodWeekCaption(int week, const WeekDates &dates)
{
    const QString shown = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("Week %1: %2 - %3")
        .arg(week)
        .arg(dates.front().toString(shown), dates.back().toString(shown));
}

} // namespace velder
