// The clock form's exchanges with the mobile clocking app through the file
// server (core/servers/file_server.h, platform/ftp): the client's folder
// ("clientuploads" and "Upload.ini" [Upload] Folder) and the maker's shared
// "files".  The folder, the domain directory and the payroll's name are
// checked as plain path segments before anything is sent.
//
//  - "Upload": "PayrollC.txt" of the data root (mobile_clocking_files.h) and
//    the worker list "<payroll>_PayWorkers.txt" of the payroll folder,
//    written whole in Windows-1252 with CR LF, are put under their names.
//  - "Mobile App Download": "<payroll>_PayAttendance.txt" is fetched into a
//    dated copy in the payroll folder ("<payroll>_PayAttendance_yyyyMMdd_
//    HHmmss.txt"; an earlier copy is never replaced), named so only once its
//    records are in ("..._not_imported.txt" until then).  Its punches join
//    the punch table and its notifications "Atten.txt" in one transaction;
//    a file that begins with the lines of the newest earlier dated copy (a
//    server copy that could not be emptied) adds only the lines after them.
//    Only then is the file fetched again, lines the app added meanwhile are
//    brought in the same way, and once a fetch shows nothing new the server's
//    copy is emptied with the data root's empty "PayAttendance.txt".  A file
//    that cannot be read adds nothing and leaves the server's copy alone.
//  - "Mobile Download": the authorised clock file FILENAME ("sss.txt" when
//    empty), a bare file name, is fetched from "files" into the download
//    folder "CloudDownloads".
#pragma once

#include <QString>

namespace velder {

class ClockFormLife;
class FtpTransport;
class SecretStore;
class Table;
struct Session;

struct MobileClockingAccess {
    Session &session;
    FtpTransport &ftp;
    SecretStore &secrets;
};

inline const QString UploadSetupFirstText = QStringLiteral("Do Upload Setup first.");
inline const QString MobileUploadFailedText = QStringLiteral("Error Uploading.");
inline const QString MobileDownloadFailedText = QStringLiteral("Error Downloading.");
inline const QString ConnectionFailedText = QStringLiteral("Connection failed!");
inline const QString EmptyAttendanceFile = QStringLiteral("PayAttendance.txt");
inline const QString DefaultAuthorisedFile = QStringLiteral("sss.txt");

// The worker list's name for the open payroll.
QString workerListName(const Session &session);
// The app's attendance file's name on the server.
QString appAttendanceName(const Session &session);

// "Upload"; true when both files were put.
bool uploadWorkerList(const MobileClockingAccess &access, Table &paySheet);

// "Mobile App Download"; true when the records were added ("Done" said).
bool downloadAppRecords(const MobileClockingAccess &access, ClockFormLife &life);

// "Mobile Download" (RunPayReg) of the FILENAME setting as typed.
bool downloadAuthorisedFile(const MobileClockingAccess &access, const QString &fileName);

} // namespace velder
