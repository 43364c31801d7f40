// Checking the UI-19 print options.
#include "returns/uif/ui19/ui19_options.h"

namespace velder {

namespace {

// Reads the typed employee bounds as whole numbers and returns the warning of the first check that
// fails, so each later check can rely on the earlier ones having passed.
std::optional<int> wholeNumber(const QString &typed)
{
    bool ok = false;
    const int number = typed.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

std::optional<QString> ui19OptionsFault(const Ui19Options &options, bool monthAsked)
{
    if (monthAsked && options.Month.isEmpty())
        return SelectMonthFirstText;
    const std::optional<int> from = wholeNumber(options.fromEmployee);
    const std::optional<int> to = wholeNumber(options.toEmployee);
    if (!from || !to)
        return ValidNumbersText;
    // Equal bounds pass: 5 to 5 is a range of one number.
    if (*to < *from)
        return FromAfterToText;
    return std::nullopt;
}

} // namespace velder
