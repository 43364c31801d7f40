// The employees' ETI month marks in the employee master: a true mark says the
// employee does not qualify in that calendar month for a reason the program
// cannot see (related to the employer, not a citizen, ...); empty and false
// both mean he qualifies.  Each command walks the master (the ETI form's
// order, by number) and writes in one transaction.
#pragma once

#include <QString>
#include <array>

namespace velder {

struct Session;
class DataModule;

// The marks' fields for January .. December.
inline const std::array<QString, 12> MonthMarkFields = {
    QStringLiteral("Tool1"), QStringLiteral("Tool2"),   QStringLiteral("Tool3"),
    QStringLiteral("Tool4"), QStringLiteral("Tool5"),   QStringLiteral("Tool6"),
    QStringLiteral("Tool7"), QStringLiteral("Tool8"),   QStringLiteral("Tool9"),
    QStringLiteral("Tool0"), QStringLiteral("BKlere1"), QStringLiteral("Bklere2")};
// The month lists' items and the marks' grid captions.
inline const std::array<QString, 12> MonthAbbreviations = {
    QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
    QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

inline const QString NotAFollowingMonth = QStringLiteral("Not a following month");

// "RESET" (`resetMonthMarks`): after its question, every mark of every employee emptied.
void resetMonthMarks(Session &session, DataModule &data);
// "Disable ETI for workers with no ID" (`disableEtiWithoutId`): every employee
// without an ID number gets all twelve marks true; no mark is ever cleared.
void disableEtiWithoutId(Session &session, DataModule &data);
// "COPY" (`copyMonthMarks`): after its question, the mark of month `from`
// (1..12) copied as stored into month `to`, which must follow it (December
// to January too); another pair shows NotAFollowingMonth once per employee,
// except from December, which then does nothing.
void copyMonthMarks(Session &session, DataModule &data, int from, int to);

} // namespace velder
