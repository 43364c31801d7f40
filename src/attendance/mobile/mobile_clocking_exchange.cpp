// Uploading the worker list, downloading the app's records and the
// authorised clock file.
#include "attendance/mobile/mobile_clocking_exchange.h"

#include "attendance/clock/clock_form_life.h"
#include "attendance/imports/clock_imports.h"
#include "attendance/mobile/mobile_clocking_files.h"
#include "core/servers/file_server.h"
#include "core/session.h"
#include "payrolls/payroll_folders.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/files/whole_file.h"
#include "platform/ftp/ftp_transport.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "setup/company/company_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace velder {

namespace {

// A server file that keeps growing while it is read is left for the next download.
constexpr int MostFetchesAfterImport = 5;

QString withReason(const QString &ownWords, const QString &reason)
{
    return ownWords + u'\n' + reason;
}

// The server and its folders; nothing after saying why they cannot be used.
std::optional<FtpServer> serverOrSay(const MobileClockingAccess &access, FtpArea area)
{
    Session &session = access.session;
    const QString folder = readUploadFolder(session.programFolder).trimmed();
    std::optional<FtpServer> server;
    if (area == FtpArea::SharedFiles || !folder.isEmpty())
        server = exchangeServer(session.programFolder, access.secrets, folder);
    if (!server) {
        session.prompt.inform(UploadSetupFirstText);
        return std::nullopt;
    }
    server->area = area;
    QList<std::pair<QString, QString>> segments = {
        {QStringLiteral("domain directory"), server->domainDirectory},
        {QStringLiteral("payroll name"), exchangePayrollName(session)}};
    if (area == FtpArea::ClientFolder)
        segments.append({QStringLiteral("upload folder"), server->folder});
    for (const auto &[what, name] : segments)
        if (!isPlainPathSegment(name)) {
            session.prompt.warn(
                QStringLiteral("The %1 \"%2\" is not a plain folder or file name (no \"/\", "
                               "\"\\\", \":\" or \"..\"). Nothing was sent.")
                    .arg(what, name));
            return std::nullopt;
        }
    return server;
}

QString inPayrollFolder(const Session &session, const QString &name)
{
    return QDir(session.payrollFolder).filePath(name);
}

// The name the app's file is fetched under; it takes its dated name only once
// its records are in, so a dated copy holds nothing that was not added.
QString notImportedPath(const QString &datedPath)
{
    return datedPath.chopped(4) + QStringLiteral("_not_imported.txt");
}

// A copy of the app's file under a name no earlier download took.
QString datedCopyPath(const Session &session)
{
    const QString base = exchangePayrollName(session) + QStringLiteral("_PayAttendance_") +
                         session.now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = inPayrollFolder(session, base + QStringLiteral(".txt"));
    for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(notImportedPath(path)); ++n)
        path = inPayrollFolder(session, QStringLiteral("%1_%2.txt").arg(base).arg(n));
    return path;
}

// The lines of the newest dated copy: added before, but still on the server
// when its copy could not be emptied.
QStringList linesAddedBefore(const Session &session)
{
    const QRegularExpression dated(
        QStringLiteral("^%1_PayAttendance_(\\d{8}_\\d{6})(?:_(\\d+))?\\.txt$")
            .arg(QRegularExpression::escape(exchangePayrollName(session))));
    std::optional<std::pair<QString, int>> newest;
    QString newestName;
    for (const QString &name : QDir(session.payrollFolder).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = dated.match(name);
        if (!match.hasMatch())
            continue;
        const std::pair key{match.captured(1),
                            match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()};
        if (!newest || key > *newest) {
            newest = key;
            newestName = name;
        }
    }
    return newest ? readAnsiLines(inPayrollFolder(session, newestName)) : QStringList();
}

// How many leading lines of the download were added before.
qsizetype alreadyAdded(const Session &session, const QStringList &lines)
{
    const QStringList before = linesAddedBefore(session);
    return lines.mid(0, before.size()) == before ? before.size() : 0;
}

QSet<int> paySheetNumbers(Session &session)
{
    QSet<int> numbers;
    const auto paySheet =
        openTableIn(session.databases, session.payrollFolder, QStringLiteral("BSTAAT"));
    for (const QVariantList &row : paySheet->valuesOfRows({QStringLiteral("Nommer")}))
        numbers.insert(row[0].toInt());
    return numbers;
}

// The punches and notifications of the app, all or none.
void addAppRecords(Session &session, ClockFormLife &life, const AppRecords &read)
{
    Table &punches = life.clockDetailsView;
    const QList<Notification> before = life.notifications;
    Transaction transaction(session.databases);
    for (const ClockPunch &punch : read.punches) {
        appendPunch(punches, punch);
        punches.post();
    }
    life.notifications.append(read.notifications);
    bool saved = false;
    try {
        life.saveNotifications();
        saved = true;
        transaction.commit();
    } catch (...) {
        life.notifications = before;
        if (saved)
            life.saveNotifications();
        throw;
    }
}

bool fetched(const MobileClockingAccess &access, const FtpServer &server, const QString &remote,
             const QString &local, QString *failure)
{
    try {
        access.ftp.get(server, remote, local);
        return true;
    } catch (const Error &error) {
        *failure = error.message();
        return false;
    }
}

struct AppDownload {
    const MobileClockingAccess &access;
    ClockFormLife &life;
    FtpServer server;
    QString remote;
    QString copy;
    QSet<int> numbers;
    int added = 0;
    int skipped = 0;

    // Reads lines[from..] and adds them; false after saying why nothing was added.
    bool bringIn(const QStringList &lines, qsizetype from)
    {
        const AppRecords read = readAppRecords(lines.mid(from), numbers, life.formats, int(from));
        if (!read.refusal.isEmpty()) {
            access.session.prompt.error(
                QStringLiteral(
                    "%1\n%2\nNothing of these records was added; the file on the server is "
                    "left as it was. The downloaded copy is kept.")
                    .arg(QDir::toNativeSeparators(copy), read.refusal));
            return false;
        }
        addAppRecords(access.session, life, read);
        added += int(read.punches.size() + read.notifications.size());
        skipped += read.skipped;
        return true;
    }

    void takeDatedName(const QString &dated)
    {
        if (!QFile::rename(copy, dated))
            throw Error(QStringLiteral("%1 could not be renamed to %2.")
                            .arg(QDir::toNativeSeparators(copy), QDir::toNativeSeparators(dated)));
        copy = dated;
    }

    // The later fetch replaces the dated copy whole, so a copy is never gone first.
    void keepAsCopy(const QString &check)
    {
        QFile later(check);
        if (!later.open(QIODevice::ReadOnly))
            throw Error(
                QStringLiteral("%1 could not be read.").arg(QDir::toNativeSeparators(check)));
        writeWholeFile(copy, later.readAll());
        later.close();
        QFile::remove(check);
    }

    // Empties the server's copy once a fetch shows no lines beyond `imported`;
    // the reason it was left, or nothing when it was emptied.
    std::optional<QString> emptyServerCopy(QStringList imported)
    {
        const QString check = copy + QStringLiteral(".check");
        for (int fetch = 0; fetch < MostFetchesAfterImport; ++fetch) {
            QString failure;
            if (!fetched(access, server, remote, check, &failure))
                return failure;
            const QStringList now = readAnsiLines(check);
            if (now.mid(0, imported.size()) != imported) {
                QFile::remove(check);
                return QStringLiteral("the file changed on the server while it was read");
            }
            if (now.size() == imported.size()) {
                QFile::remove(check);
                const QString empty = QDir(access.session.dataRoot).filePath(EmptyAttendanceFile);
                if (!QFileInfo(empty).isFile() || QFileInfo(empty).size() != 0)
                    writeWholeFile(empty, {});
                try {
                    access.ftp.put(server, empty, remote);
                } catch (const Error &error) {
                    return error.message();
                }
                return std::nullopt;
            }
            if (!bringIn(now, imported.size()))
                return QStringLiteral("records the app added meanwhile could not be read");
            keepAsCopy(check);
            imported = now;
        }
        return QStringLiteral("the app kept adding records while they were read");
    }
};

} // namespace

QString workerListName(const Session &session)
{
    return exchangePayrollName(session) + QStringLiteral("_PayWorkers.txt");
}

QString appAttendanceName(const Session &session)
{
    return exchangePayrollName(session) + QStringLiteral("_PayAttendance.txt");
}

bool uploadWorkerList(const MobileClockingAccess &access, Table &paySheet)
{
    Session &session = access.session;
    const std::optional<FtpServer> server = serverOrSay(access, FtpArea::ClientFolder);
    if (!server)
        return false;
    const QString listPath = QDir(session.dataRoot).filePath(PayrollListFile);
    std::optional<QStringList> current;
    if (QFileInfo::exists(listPath))
        current = readAnsiLines(listPath);
    if (const auto lines = payrollListAfterUpload(current, payrollFolders(session.dataRoot),
                                                  exchangePayrollName(session)))
        writeAnsiLines(listPath, *lines);
    const QString workers = inPayrollFolder(session, workerListName(session));
    writeAnsiLines(workers, workerListLines(paySheet));
    try {
        access.ftp.put(*server, listPath, PayrollListFile);
        access.ftp.put(*server, workers, workerListName(session));
    } catch (const Error &error) {
        session.prompt.warn(withReason(MobileUploadFailedText, error.message()));
        return false;
    }
    session.prompt.inform(QStringLiteral("Done"));
    return true;
}

bool downloadAppRecords(const MobileClockingAccess &access, ClockFormLife &life)
{
    Session &session = access.session;
    const std::optional<FtpServer> server = serverOrSay(access, FtpArea::ClientFolder);
    if (!server)
        return false;
    const QString dated = datedCopyPath(session);
    AppDownload download{access,
                         life,
                         *server,
                         appAttendanceName(session),
                         notImportedPath(dated),
                         paySheetNumbers(session)};
    QString failure;
    if (!fetched(access, *server, download.remote, download.copy, &failure)) {
        session.prompt.warn(withReason(MobileDownloadFailedText, failure));
        return false;
    }
    const QStringList lines = readAnsiLines(download.copy);
    if (!download.bringIn(lines, alreadyAdded(session, lines)))
        return false;
    download.takeDatedName(dated);
    const std::optional<QString> left = download.emptyServerCopy(lines);
    QString done =
        QStringLiteral("Done\n%1 record(s) added; %2 skipped (employee not on the pay sheet).")
            .arg(download.added)
            .arg(download.skipped);
    if (!left) {
        session.prompt.inform(done);
        return true;
    }
    session.prompt.warn(done +
                        QStringLiteral("\nThe file on the server was not emptied (%1); the next "
                                       "download adds only the records after these.")
                            .arg(*left));
    return true;
}

bool downloadAuthorisedFile(const MobileClockingAccess &access, const QString &fileName)
{
    Session &session = access.session;
    const QString name = fileName.trimmed().isEmpty() ? DefaultAuthorisedFile : fileName.trimmed();
    if (!isBareFileName(name)) {
        session.prompt.warn(
            QStringLiteral("\"%1\" is not fetched: the authorised download file name must be a "
                           "plain name of letters, digits, blanks, \".\", \"_\" and \"-\", "
                           "without a folder or drive.")
                .arg(name));
        return false;
    }
    const std::optional<FtpServer> server = serverOrSay(access, FtpArea::SharedFiles);
    if (!server)
        return false;
    const QString folder = exchangeDownloadFolder(session.programFolder);
    if (!QDir().mkpath(folder))
        throw Error(
            QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
    QString failure;
    if (!fetched(access, *server, name, QDir(folder).filePath(name), &failure)) {
        session.prompt.warn(withReason(ConnectionFailedText, failure));
        return false;
    }
    session.prompt.inform(QStringLiteral("Done"));
    return true;
}

} // namespace velder
