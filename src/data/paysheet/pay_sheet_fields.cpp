// The pay sheet's numbered field names.
#include "data/paysheet/pay_sheet_fields.h"

#include <array>

namespace velder {

namespace {

// Builds the numbered field names once and hands them out from function-local statics, which C++
// initialises on first use and only once even with several threads. Line names come by reference
// from one struct; register cells and week figures come from tables indexed by week. Weeks outside
// the tables get their names built on each call by the same pattern. The order of these letters
// fixes the day numbers, Monday being 0.
const char *const DayLetters[] = {"M", "T", "W", "Th", "F", "S", "Su"};

PaySheetLineFields makeLineFields()
{
    PaySheetLineFields names;
    for (int line = 1; line <= EarningAccountCount; ++line) {
        const int i = line - 1;
        names.descriptions[i] = QStringLiteral("Beskr%1").arg(line);
        names.Hoev[i] = QStringLiteral("Hoev%1").arg(line);
        names.Tarief[i] = QStringLiteral("Tarief%1").arg(line);
        names.resetModes[i] = QStringLiteral("Vas%1").arg(line);
        names.earningCodes[i] = QStringLiteral("Kode%1").arg(line, 2, 10, QLatin1Char('0'));
        names.Ind[i] = QStringLiteral("Ind%1").arg(line);
        names.lineAmounts[i] = QStringLiteral("Bedr%1").arg(line);
    }
    for (int line = 1; line <= DeductionLineCount; ++line) {
        const int i = line - 1;
        names.deductionDescriptions[i] =
            line == 8 ? QStringLiteral("Abeskr8") : QStringLiteral("ABeskr%1").arg(line);
        names.Bedrag[i] = QStringLiteral("Bedrag%1").arg(line);
        names.deductionResetModes[i] = QStringLiteral("A_Vas%1").arg(line);
        // Numbered by account rather than by line, which keeps these names apart from the earning
        // codes.
        names.Kode[i] = QStringLiteral("Kode%1").arg(deductionAccount(i));
        names.fundNumbers[i] = QStringLiteral("Klaring%1").arg(line);
        names.balances[i] = QStringLiteral("Bal%1").arg(line);
    }
    return names;
}

} // namespace

const PaySheetLineFields &paySheetLineFields()
{
    static const PaySheetLineFields names = makeLineFields();
    return names;
}

// The register's names are made once: the weeks' walks ask for them for
// every day of every employee.
QString registerCell(int week, int day)
{
    constexpr int Weeks = 8;
    static const auto names = [] {
        // One slot more than there are weeks, so a week number is its own index; slot 0 stays
        // empty.
        std::array<std::array<QString, 7>, Weeks + 1> made;
        for (int each = 1; each <= Weeks; ++each)
            for (int letter = 0; letter < 7; ++letter)
                made[size_t(each)][size_t(letter)] =
                    QString::number(each) + QLatin1String(DayLetters[letter]);
        return made;
    }();
    // Only the week is checked here; day must be 0 to 6 on both paths.
    if (week >= 1 && week <= Weeks)
        return names[size_t(week)][size_t(day)];
    return QString::number(week) + QLatin1String(DayLetters[day]);
}

QStringList weekFigureFields(int week)
{
    constexpr int Weeks = 8;
    // Shared by the table and the fallback, so both spell the names alike and in the same order:
    // total, N, O1, O2.
    const auto named = [](int each) {
        const QString stem = QStringLiteral("W%1").arg(each);
        return QStringList{stem + QStringLiteral("tot"), stem + QStringLiteral("N"),
                           stem + QStringLiteral("O1"), stem + QStringLiteral("O2")};
    };
    // The reference to the local lambda is used only while this initialiser runs, so it does not
    // outlive the call.
    static const auto names = [&named] {
        std::array<QStringList, Weeks + 1> made;
        for (int each = 1; each <= Weeks; ++each)
            made[size_t(each)] = named(each);
        return made;
    }();
    // A week such as 9 still gets names, "W9tot" and so on, made afresh.
    return week >= 1 && week <= Weeks ? names[size_t(week)] : named(week);
}

} // namespace velder
