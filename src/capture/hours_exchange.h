// The hours sheets and name lists on the client's exchange folder of the
// file server (platform/ftp), as the speed entries use it.
//
//  - The upload list "LogFile.txt": fetched and shown line by line; a line's
//    file name is its text before the first comma.  Only a bare name of
//    letters, digits, blanks, ".", "_" and "-" ending in .csv, .txt, .xlsx or
//    .xls is fetched, into a download folder of its own under the program
//    folder; a failed fetch stops, so an older copy is never imported.
//  - The name list "<payroll>_NameList.csv" in the payroll folder: line 1
//    "NameList,<payroll>", line 2 "Number,Name,Workgroup", then `Nommer`,
//    `Naam` and `Werkspan` of the pay sheet's rows in its current order and
//    filter, Windows-1252 with CR LF, unquoted as the capture tools read it.
//  - "Upload To Cloud": puts the name list, appends "<list>, <date>, <time>"
//    to "NameListLogFile.txt" in the data root, puts that log, "Uploaded".
//
// The folder is "Upload.ini" [Upload] Folder, the server "Velder.ini"
// [FileServer] with its password in the secret store; either missing is
// "not set up".
#pragma once

#include "core/servers/file_server.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class DocumentOpener;
class Error;
class FtpTransport;
class SecretStore;
class DataModule;
class Table;
struct FtpServer;
struct Session;

inline const QString UploadListName = QStringLiteral("LogFile.txt");
inline const QString NameListLogName = QStringLiteral("NameListLogFile.txt");
inline const QString ExchangeNotSetUpText =
    QStringLiteral("Please do the Upload Setup in Company information first.");
inline const QString ServerProblemText = QStringLiteral("Problem connecting with server.");
inline const QString SelectFileText = QStringLiteral("Pleas select a file.");
inline const QString UploadFailedText =
    QStringLiteral("Error connecting to the server please try again.");
inline const QString NoNameListText =
    QStringLiteral("Right click on the table by week 1 and 2 and export the namelist first.");
inline const QString UploadedText = QStringLiteral("Uploaded");

// What reaching the exchange folder takes.
struct ExchangeAccess {
    Session &session;
    FtpTransport &ftp;
    SecretStore &secrets;
};

// A failed transfer in the person's words, then the server's.
QString exchangeFailureText(const QString &ownWords, const Error &error);

// One file fetched into the download folder, its local path; nothing after
// saying `failedText` with the server's words.  The name is checked first
// by the caller (fetchableOrSay).
std::optional<QString> fetchIntoDownloads(const ExchangeAccess &access, const FtpServer &server,
                                          const QString &name, const QString &failedText);

// Whether a listed name may be fetched; false after saying why.
bool fetchableOrSay(Session &session, const QString &name);

// The server and folder; nothing after saying "Please do the Upload Setup ...".
std::optional<FtpServer> exchangeServerOrSay(const ExchangeAccess &access);

// LoadUploadList: the lines of the fetched "LogFile.txt"; nothing after
// saying why (not set up, "Problem connecting with server.").
std::optional<QStringList> loadUploadList(const ExchangeAccess &access);

// DownloadSelectedFile: the local path of the listed file, fetched; nothing
// after saying why (no item, a name that is refused, a failed fetch).
std::optional<QString> downloadSelectedFile(const ExchangeAccess &access, const QString &item);

// The name list of the pay sheet as it is shown now.
QString nameListFileName(const Session &session);
QStringList nameListLines(Table &paySheet, const QString &payrollName);
// "Numbers and Names": writes the list whole and opens it.
void exportNameList(Session &session, DataModule &data, DocumentOpener &opener);
// "Upload To Cloud".
void uploadNameList(const ExchangeAccess &access);

} // namespace velder
