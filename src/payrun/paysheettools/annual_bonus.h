// The annual bonus ("Bonus Berekening"): for every paid pay sheet in a range
// of employees and work groups, the quantity one earning account recorded in
// the payment history over a range of periods becomes the quantity of an
// earning line of the pay sheet, at a typed rate; the pay sheet prices the
// line as usual.  The line is set, not added to, so a second run gives the
// same result.  Everything is read and checked before the first change, and
// the pay sheets change in one transaction.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class DataModule;

// The items the form chooses from.
struct BonusLists {
    QStringList accounts;   // earning accounts: "1 - Salaris"
    QStringList employees;  // the pay sheets: "12 - Adams J"
    QStringList workGroups; // whole names, in character-code order
    QStringList periods;    // "3 - <first day> tot <last day>"
};

BonusLists bonusLists(DataModule &data);

// The number an item starts with, before its " - ".
std::optional<int> numberBeforeDash(const QString &item);

// The chosen items as the lists show them, and the typed rate.
struct BonusChoice {
    QString source;         // vanList
    QString target;         // naList
    QString rate;           // tariefEdit: empty makes the rate empty
    QString firstEmployee;  // bWerknemer
    QString lastEmployee;   // eWerknemer
    QString firstWorkGroup; // bWerkspan
    QString lastWorkGroup;  // eWerkspan
    QString firstPeriod;    // bPerList
    QString lastPeriod;     // ePerList
};

// False, with the reason said, when a choice or the rate is wrong; nothing
// changes then.  The pay sheet stays on the employee it was on.
bool calculateBonus(DataModule &data, const BonusChoice &choice);

} // namespace velder
