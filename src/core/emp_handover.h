// The EMP hand-over file "EMP_Detail.dat": the processing wizard leaves the
// run's SDL, UIF and PAYE totals in it, and the EMP201 month dialog of the
// period update reads them back before the period is posted.
//
// One record of 24 bytes: three signed 64-bit little-endian counts of
// ten-thousandths of a rand, SDL at offset 0, UIF at 8 and PAYE at 16.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace velder {

struct PeriodTotals;
struct Session;

inline const QString EmpHandOverFileName = QStringLiteral("EMP_Detail.dat");

struct EmpHandOver {
    Money sdl;
    Money uif;
    Money paye;
};

// What the EMP201 month dialog hands the posting: the file's amounts with the
// return's financial year ("2024") and month ("Mar"), and the day of "Okay".
struct EmpMonthHandOver {
    EmpHandOver amounts;
    QString finYear;
    QString month;
    QDate date;
};

// The folder of the open payroll's file, for the processing reports that
// write it and the month dialog that reads it: the payroll's own folder.
QString empHandOverFolder(const Session &session);

// SDL and UIF payable rounded to cents; PAYE as summed.
EmpHandOver empHandOverOf(const PeriodTotals &totals);

// Writes the file in `folder` whole, replacing an earlier one.  Raises Error
// naming the file and the reason when it cannot; an earlier file then stays
// as it was.
void writeEmpHandOver(const QString &folder, const EmpHandOver &amounts);

// The amounts in `folder`'s file; nothing when there is no such file.  Raises
// Error when the file cannot be read or holds no whole record.
std::optional<EmpHandOver> readEmpHandOver(const QString &folder);

} // namespace velder
