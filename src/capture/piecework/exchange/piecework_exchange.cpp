// Uploading the open bundles and downloading the quantities captured outside.
#include "capture/piecework/exchange/piecework_exchange.h"

#include "capture/hours_exchange.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/ftp/ftp_transport.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_dates.h"
#include "setup/company/company_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <optional>

namespace velder {

namespace {

// Trades text files with a file server: open bundles and their workers go out, captured quantities
// come back. An upload adds the payroll to the shared list, builds both lists from the tables,
// writes them to disk and then sends all three files. A download fetches one file, parses all of
// it, sets the quantities in one transaction and only then overwrites the server's copy with an
// empty file. That order matters, because the server's copy is what a failed download is repeated
// from. Both table walks pass over posted bundles and return to the record they started on.
QString inPayrollFolder(const Session &session, const QString &suffix)
{
    return QDir(session.payrollFolder).filePath(exchangePayrollName(session) + suffix);
}

// Numbers without group separators: a "," would split the unquoted field.
QLocale pieceworkLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The server, after checking the folder name first as both buttons do.
std::optional<FtpServer> pieceworkServer(const ExchangeAccess &access)
{
    if (readUploadFolder(access.session.programFolder).trimmed().isEmpty()) {
        access.session.prompt.warn(EnterUploadFolderText);
        return std::nullopt;
    }
    return exchangeServerOrSay(access);
}

// "PW_Payrolls.txt" with this payroll at its end when it was missing.
QString payrollListPath(const Session &session)
{
    const QString path = QDir(session.programFolder).filePath(PayrollListName);
    const QString name = exchangePayrollName(session);
    // A missing file counts as an empty list. Names already in it are kept, since the program
    // folder's list can hold several payrolls, and the file is rewritten only when this one is
    // new.
    QStringList names = QFileInfo(path).exists() ? readAnsiLines(path) : QStringList();
    if (!names.contains(name)) {
        names.append(name);
        writeAnsiLines(path, names);
    }
    return path;
}

struct QuantityKey {
    qint64 bundle;
    qint64 worker;
    bool operator==(const QuantityKey &) const = default;
};

// QHash finds this function by its name. It must use the same members as operator==, since equal
// keys have to hash alike.
size_t qHash(const QuantityKey &key, size_t seed)
{
    return qHashMulti(seed, key.bundle, key.worker);
}

// Every record of the file, a later one for the same line winning; raises
// Error naming the first line that is no record.
QHash<QuantityKey, double> quantityRecords(const QString &path)
{
    const QLocale locale;
    QHash<QuantityKey, double> quantities;
    const QStringList lines = readAnsiLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blank and very short lines are passed over before any check. A line such as "1,2,3" has
        // exactly five characters, so it is checked and then refused for its lack of a quantity.
        if (lines[i].size() < 5)
            continue;
        const QStringList fields = lines[i].split(u',');
        bool bundleOk = false, workerOk = false, qtyOk = false;
        // value() gives an empty string past the last field, which fails to convert, so a record
        // with too few fields ends in the error below. "A,12,7,B,40" gives bundle 12, worker 7 and
        // quantity 40; the first and fourth fields are not looked at.
        const QuantityKey key{fields.value(1).trimmed().toLongLong(&bundleOk),
                              fields.value(2).trimmed().toLongLong(&workerOk)};
        const double qty = locale.toDouble(fields.value(4).trimmed(), &qtyOk);
        // Throwing here leaves the tables untouched, as the caller gets no quantities at all. The
        // path and the line are filled in by one arg call, so a "%3" inside the path is not taken
        // for a placeholder.
        if (!bundleOk || !workerOk || !qtyOk)
            throw Error(QStringLiteral("Line %1 of %2 is not a quantity record (a whole bundle "
                                       "number, a whole worker number and a quantity in fields "
                                       "2, 3 and 5): \"%3\".\nNo quantity was changed.")
                            .arg(i + 1)
                            .arg(QDir::toNativeSeparators(path), lines[i]));
        quantities.insert(key, qty);
    }
    return quantities;
}

// Sets the quantities on the unposted bundles shown now, in one transaction.
void applyQuantities(DataModule &data, const QHash<QuantityKey, double> &quantities)
{
    Table &bundles = data.pieceworkBundles;
    Table &lines = data.pieceworkBundleLines;
    // Remembered because the walk moves the bundle table; a negative number means there is no
    // record to go back to.
    const int place = bundles.recNo();
    Transaction transaction(data.session().databases);
    for (bundles.first(); !bundles.eof(); bundles.next()) {
        if (bundles.field(QStringLiteral("Posted")).asBool())
            continue;
        const qint64 bundle = bundles.field(QStringLiteral("No")).asInteger();
        // The line table is walked afresh for each bundle and its rows are paired with that
        // bundle's number, so this relies on it following the current bundle.
        for (lines.first(); !lines.eof(); lines.next()) {
            const auto found =
                quantities.constFind({bundle, lines.field(QStringLiteral("WorkerNo")).asInteger()});
            // A line without a record keeps its quantity, and a record without a line is ignored.
            // If a worker stands on two lines of a bundle, both get the same quantity.
            if (found == quantities.constEnd())
                continue;
            lines.edit();
            lines.field(QStringLiteral("Qty")).setFloat(*found);
            lines.post();
        }
    }
    transaction.commit();
    if (place >= 0)
        bundles.setRecNo(place);
}

} // namespace

PieceworkLists pieceworkLists(Table &bundles, Table &lines)
{
    const QLocale locale = pieceworkLocale();
    // A null becomes an empty field, so the reader can tell it from a real 0. Other numbers get
    // the fewest digits that still read back as the same value.
    const auto number = [&locale](Table &table, const char *name) {
        const Field field = table.field(QLatin1String(name));
        return field.isNull()
                   ? QString()
                   : locale.toString(field.asFloat(), 'g', QLocale::FloatingPointShortest);
    };
    PieceworkLists lists;
    const int place = bundles.recNo();
    for (bundles.first(); !bundles.eof(); bundles.next()) {
        if (bundles.field(QStringLiteral("Posted")).asBool())
            continue;
        // The same text starts the bundle's line in the work list and each of its worker lines,
        // which is what ties the two lists together.
        const QString bundle = number(bundles, "No");
        lists.work.append(QStringList{bundle, bundles.field(QStringLiteral("Workgroup")).asString(),
                                      bundles.field(QStringLiteral("CostingAccount")).asString(),
                                      bundles.field(QStringLiteral("Activity")).asString(),
                                      fileDateText(bundles.field(QStringLiteral("Date")).asDate())}
                              .join(u','));
        for (lines.first(); !lines.eof(); lines.next())
            lists.workers.append(QStringList{bundle, number(lines, "WorkerNo"),
                                             lines.field(QStringLiteral("Name")).asString(),
                                             number(lines, "Qty")}
                                     .join(u','));
    }
    if (place >= 0)
        bundles.setRecNo(place);
    return lists;
}

void uploadPiecework(const ExchangeAccess &access, DataModule &data)
{
    Session &session = access.session;
    const std::optional<FtpServer> server = pieceworkServer(access);
    if (!server)
        return;
    // All three files are written before the first is sent. A failure to write them is outside the
    // try below and goes to the caller instead of being shown as an upload error.
    const QString payrolls = payrollListPath(session);
    const PieceworkLists lists = pieceworkLists(data.pieceworkBundles, data.pieceworkBundleLines);
    const QString work = inPayrollFolder(session, QStringLiteral("_Worklist.txt"));
    const QString workers = inPayrollFolder(session, QStringLiteral("_WorkerList.txt"));
    writeAnsiLines(work, lists.work);
    writeAnsiLines(workers, lists.workers);
    try {
        // Sent one after the other, so a failure leaves the earlier files on the server and the
        // later ones unsent. A repeated upload writes and sends all three again.
        for (const QString &path : {payrolls, work, workers})
            access.ftp.put(*server, path, QFileInfo(path).fileName());
    } catch (const Error &error) {
        session.prompt.warn(exchangeFailureText(UploadErrorText, error));
        return;
    }
    session.prompt.inform(QStringLiteral("Done"));
}

void downloadPiecework(const ExchangeAccess &access, DataModule &data)
{
    Session &session = access.session;
    const std::optional<FtpServer> server = pieceworkServer(access);
    if (!server)
        return;
    const QString remoteName = exchangePayrollName(session) + QStringLiteral("_PieceWork.txt");
    const QString local = QDir(session.payrollFolder).filePath(remoteName);
    // Removing the old copy first makes sure that the records read below come from this fetch and
    // not from an earlier download.
    if (QFileInfo::exists(local) && !QFile::remove(local))
        throw Error(
            QStringLiteral("The file %1 cannot be removed.").arg(QDir::toNativeSeparators(local)));
    try {
        access.ftp.get(*server, remoteName, local);
    } catch (const Error &error) {
        // Leaving here keeps both the stored quantities and the server's file as they were.
        session.prompt.warn(exchangeFailureText(DownloadErrorText, error));
        return;
    }
    // The whole file is parsed before applyQuantities starts, so a bad last line stops the good
    // ones before it too.
    applyQuantities(data, quantityRecords(local));
    const QString empty = QDir(session.programFolder).filePath(EmptyQuantityName);
    if (!QFileInfo::exists(empty))
        writeAnsiLines(empty, {});
    try {
        // Sends the local empty file under the payroll's remote name, replacing the records just
        // applied. If this fails the quantities stay stored; as they are set and not added,
        // reading the same records again does not double them.
        access.ftp.put(*server, empty, remoteName);
    } catch (const Error &error) {
        session.prompt.warn(
            exchangeFailureText(QStringLiteral("The quantities were read, but %1 on the server "
                                               "could not be emptied; a later download reads "
                                               "them again.")
                                    .arg(remoteName),
                                error));
    }
}

} // namespace velder
