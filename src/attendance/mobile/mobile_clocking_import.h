// The mobile punches brought in by hand and the second clock numbers they carry.
//
//  - "Mobile Import": the authorised clock file (mobile_clocking_files.h),
//    chosen in the download folder "CloudDownloads", is copied whole into the
//    data root's backup "Mobi_yyyyMMdd_<counter>.dat" (the counter stepped as
//    for the flash-drive downloads); its punches, with their position and
//    distance from the Mobile Setup tab's reference point, are added in one
//    transaction.  A line without a clock number is skipped and counted; a
//    line whose date or time cannot be read adds nothing of the file.
//  - "Autocreate Mobile number as clock number": each pay-sheet row's
//    `Alfanommer` becomes "+27" and the employee's `Cell` without its trunk
//    "0", in one transaction; employees whose cell number is empty or does
//    not begin with "0", and employees who share a cell number, keep theirs
//    and are named.
#pragma once

#include <QString>

namespace velder {

class Table;
struct ClockImportPlace;
struct Session;

inline const QString MobileImportCaption = QStringLiteral("Get Mobile ClockData file");
inline const QString MobileImportFilter = QStringLiteral("Mobile clock files (*attlog.dat *.txt)");
inline const QString MobileNumbersQuestion = QStringLiteral(
    "Autocreate a clocknumber from mobile no. Are you sure - current second clocknumbers will be "
    "replaced?");

// "Mobile Import"; true when the file's punches were added.  A cancelled
// chooser still fills the names.
bool importAuthorisedFile(const ClockImportPlace &place, const QString &referenceLatitude,
                          const QString &referenceLongitude);

// True when the numbers were made (the question answered Yes).
bool autocreateMobileNumbers(Session &session, Table &paySheet);

} // namespace velder
