// The kinds of pay lines the Act sets a least for.
#include "core/minimums/act_lines.h"

namespace velder {

namespace {

struct DescribedKind {
    QString description;
    std::optional<ActLineKind> kind;
    bool roads; // a road writes it; else an account's name
};

// Descriptions compared without case or surrounding blanks; the special
// post's daily rate, basic rate and ration are ordinary pay on lines 1 to 3.
const DescribedKind DescribedKinds[] = {
    {NormalOvertimeLineDescription, ActLineKind::Overtime, true},
    {QStringLiteral("Overtime"), ActLineKind::Overtime, false},
    {SpecialOvertimeLineDescription, ActLineKind::SundayOrHoliday, true},
    {QStringLiteral("Sunday overtime"), ActLineKind::SundayOrHoliday, false},
    {SaturdayLineDescription, ActLineKind::OvertimeDays, true},
    {DoubleDaysLineDescription, ActLineKind::DoubleDays, true},
    {QStringLiteral("TOTAL DAILY RATE"), std::nullopt, true},
    {QStringLiteral("Basic Daily Rate"), std::nullopt, true},
    {QStringLiteral("Ration"), std::nullopt, true},
};

bool says(const QString &description, const DescribedKind &known)
{
    return description.trimmed().compare(known.description, Qt::CaseInsensitive) == 0;
}

constexpr int OvertimeLine = 2;
constexpr int SundayLine = 3;

} // namespace

std::optional<ActLineKind> actLineKindOf(int line, const QString &description)
{
    for (const DescribedKind &known : DescribedKinds)
        if (says(description, known))
            return known.kind;
    if (line == OvertimeLine)
        return ActLineKind::Overtime;
    if (line == SundayLine)
        return ActLineKind::SundayOrHoliday;
    return std::nullopt;
}

bool isRoadsLineDescription(const QString &description)
{
    for (const DescribedKind &known : DescribedKinds)
        if (known.roads && says(description, known))
            return true;
    return false;
}

} // namespace velder
