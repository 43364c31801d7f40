// The kinds of pay lines the Act sets a least for.
#include "core/minimums/act_lines.h"

#include <utility>

namespace velder {

namespace {

// Descriptions compared without case or surrounding blanks; the special
// post's basic rate and ration are ordinary pay on lines 2 and 3.
const std::pair<QString, std::optional<ActLineKind>> DescribedKinds[] = {
    {NormalOvertimeLineDescription, ActLineKind::Overtime},
    {QStringLiteral("Overtime"), ActLineKind::Overtime},
    {SpecialOvertimeLineDescription, ActLineKind::SundayOrHoliday},
    {QStringLiteral("Sunday overtime"), ActLineKind::SundayOrHoliday},
    {SaturdayLineDescription, ActLineKind::OvertimeDays},
    {DoubleDaysLineDescription, ActLineKind::DoubleDays},
    {QStringLiteral("Basic Daily Rate"), std::nullopt},
    {QStringLiteral("Ration"), std::nullopt},
};

constexpr int OvertimeLine = 2;
constexpr int SundayLine = 3;

} // namespace

std::optional<ActLineKind> actLineKindOf(int line, const QString &description)
{
    const QString said = description.trimmed();
    for (const auto &[known, kind] : DescribedKinds)
        if (said.compare(known, Qt::CaseInsensitive) == 0)
            return kind;
    if (line == OvertimeLine)
        return ActLineKind::Overtime;
    if (line == SundayLine)
        return ActLineKind::SundayOrHoliday;
    return std::nullopt;
}

} // namespace velder
