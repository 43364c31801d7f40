// The pay sheet's statistics ("Statistiek"): the men and women of every work
// team into "WSPAN" (`Mans`, `Vroue`) and, for every department of the
// payroll's "DEPT", its members (`WLede`), their rounded net pay (`WKoste`),
// their planned cost, the employee file's hourly rate times normal hours
// (`BKoste`), and their hours worked (`Hoev`).  An employee whose gender is
// not "Manlik" or "Male" (or not filled in) counts as a woman.
#pragma once

#include <QString>

namespace velder {

class DataModule;
struct Session;

struct HeadCount {
    int men = 0;
    int women = 0;

    int total() const { return men + women; }
};

// "Manlik" or "Male", in any letter case.
bool countsAsMan(const QString &gender);

// Writes both tables in one transaction and gives the head count of the whole
// pay sheet.  The pay sheet stays on the employee it was on.
HeadCount calculateStatistics(Session &session, DataModule &data);

} // namespace velder
