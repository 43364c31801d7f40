// Two steps the ETI rule sets and the posting run over the month rows
// ("ETIReport") of the employee master's employees.  Each reads and checks
// every box it is given before a row changes, and writes in one transaction.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class DataModule;

// The texts of the boxes "From Month (1-12) :", "To Month (1-12):", "From
// Employee :" and "To Employee :".
struct EtiSelection {
    QString firstMonth;
    QString lastMonth;
    QString firstEmployee;
    QString lastEmployee;
};

// The four boxes' captions.
inline const QString FirstMonthCaption = QStringLiteral("From Month (1-12) :");
inline const QString LastMonthCaption = QStringLiteral("To Month (1-12):");
inline const QString FirstEmployeeCaption = QStringLiteral("From Employee :");
inline const QString LastEmployeeCaption = QStringLiteral("To Employee :");

// Both ends included; a range whose first end lies above its last holds nothing.
struct EtiRange {
    qint64 first = 0;
    qint64 last = 0;
    bool holds(qint64 value) const { return first <= value && value <= last; }
};

struct EtiBounds {
    EtiRange months;
    EtiRange employees;
};

// The four boxes as whole numbers; a box that holds none raises Error naming
// the box and what it holds.
EtiBounds readEtiBounds(const EtiSelection &selection);

// The newly computed ETI becomes the posted one: `ETI` := `ETI_m` of the
// chosen employees' chosen months, and `ETI_per` := `ETI_m` of the chosen
// months of the summary "ETIMaand", whatever the employees; the months of
// `leftOut` (1 = January) keep theirs.  The boxes are read by readEtiBounds
// before a row changes.
void acceptNewEti(DataModule &data, const EtiSelection &selection, const QList<int> &leftOut = {});

// `ETI_m` := 0 wherever `Gross_m` is below the typed monthly minimum wage;
// returns a line for each employee who had such a month with remuneration:
// "<number>, <surname and initials>'s Gross_m was under the minimum wage.".
// A minimum wage that is no amount is the conversion error.
QStringList zeroBelowMinimumWage(DataModule &data, const QString &minimumWage);

} // namespace velder
