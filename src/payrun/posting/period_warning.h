// What the warning before a period is posted shows: the period and the pay
// sheets that will not be paid.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class DataModule;

struct PeriodWarning {
    int period = 0;
    QString begin; // the period's first and last day, or "Fout!" without its row
    QString end;
    QStringList unpaid; // "<number> <name>" of every pay sheet marked "Betaal nie"
};

// Removes the pay sheets' filter, as every pay sheet is posted whatever its
// work team.
PeriodWarning periodWarningOf(DataModule &data);

} // namespace velder
