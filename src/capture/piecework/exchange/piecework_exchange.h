// Piecework with the outside capture app, through the client's exchange
// folder (capture/hours_exchange.h).
//
//  - "Upload Data": the payroll is added to "PW_Payrolls.txt" of the program
//    folder when missing; "<payroll>_Worklist.txt" (`No`, `Workgroup`,
//    `CostingAccount`, `Activity`, `Date`) and "<payroll>_WorkerList.txt"
//    (`BundleNo`, `WorkerNo`, `Name`, `Qty`) of the unposted bundles in the
//    list's current order and filter go to the payroll folder, unquoted as
//    the app reads them; the three are put under their names, then "Done".
//  - "Download Data": "<payroll>_PieceWork.txt" is fetched into the payroll
//    folder; its records (fields 2, 3 and 5: bundle, worker, quantity; lines
//    under 5 characters skipped) are all checked, then set `Qty` of the
//    matching lines of unposted bundles under the current filter in one
//    transaction, a later record winning.  Only then is the remote file
//    emptied with the empty "PieceWork.txt", so a failure keeps the
//    captured quantities for another try.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class Table;
class DataModule;
struct ExchangeAccess;

inline const QString PayrollListName = QStringLiteral("PW_Payrolls.txt");
inline const QString EmptyQuantityName = QStringLiteral("PieceWork.txt");
inline const QString EnterUploadFolderText =
    QStringLiteral("Enter the Upload Folder first in Company Information.");
inline const QString UploadErrorText = QStringLiteral("Error Uploading.");
inline const QString DownloadErrorText = QStringLiteral("Error Downloading please try again");

// The two lists of the bundles as they are shown now; the list keeps its place.
struct PieceworkLists {
    QStringList work;
    QStringList workers;
};
PieceworkLists pieceworkLists(Table &bundles, Table &lines);

void uploadPiecework(const ExchangeAccess &access, DataModule &data);
void downloadPiecework(const ExchangeAccess &access, DataModule &data);

} // namespace velder
