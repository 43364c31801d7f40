// Fetching the upload list and its files, writing and sending the name list.
#include "capture/hours_exchange.h"

#include "core/file_server.h"
#include "core/session.h"
#include "data/formdata.h"
#include "platform/error.h"
#include "platform/ftp/ftp_transport.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "setup/company/company_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace velder {

namespace {

QString payrollName(const Session &session)
{
    return QFileInfo(session.PayrollFolder).fileName();
}

QString failedText(const QString &ownWords, const Error &error)
{
    return ownWords + u'\n' + error.message();
}

QString fetchedPath(const ExchangeAccess &access, const QString &name)
{
    const QString folder = exchangeDownloadFolder(access.session.ProgramFolder);
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("The folder %1 cannot be made.").arg(folder));
    return QDir(folder).filePath(name);
}

// One fetch; false after saying "Problem connecting with server.".
bool fetch(const ExchangeAccess &access, const FtpServer &server, const QString &name,
           const QString &localPath)
{
    try {
        access.ftp.get(server, name, localPath);
        return true;
    } catch (const Error &error) {
        access.session.prompt.warn(failedText(ServerProblemText, error));
        return false;
    }
}

} // namespace

QString exchangeDownloadFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("CloudDownloads"));
}

bool fetchableOrSay(Session &session, const QString &name)
{
    if (isExchangeFileName(name))
        return true;
    session.prompt.warn(
        QStringLiteral("\"%1\" is not fetched: only a plain file name ending in .csv, .txt, "
                       ".xlsx or .xls, without a folder or drive, can be fetched.")
            .arg(name));
    return false;
}

std::optional<FtpServer> exchangeServerOrSay(const ExchangeAccess &access)
{
    const QString folder = readUploadFolder(access.session.ProgramFolder).trimmed();
    std::optional<FtpServer> server;
    if (!folder.isEmpty())
        server = exchangeServer(access.session.ProgramFolder, access.secrets, folder);
    if (!server)
        access.session.prompt.inform(ExchangeNotSetUpText);
    return server;
}

std::optional<QStringList> loadUploadList(const ExchangeAccess &access)
{
    const std::optional<FtpServer> server = exchangeServerOrSay(access);
    if (!server)
        return std::nullopt;
    const QString local = fetchedPath(access, UploadListName);
    if (!fetch(access, *server, UploadListName, local))
        return std::nullopt;
    return readAnsiLines(local);
}

std::optional<QString> downloadSelectedFile(const ExchangeAccess &access, const QString &item)
{
    const QString name = item.section(u',', 0, 0).trimmed();
    if (name.isEmpty()) {
        access.session.prompt.inform(SelectFileText);
        return std::nullopt;
    }
    if (!fetchableOrSay(access.session, name))
        return std::nullopt;
    const std::optional<FtpServer> server = exchangeServerOrSay(access);
    if (!server)
        return std::nullopt;
    const QString local = fetchedPath(access, name);
    if (!fetch(access, *server, name, local))
        return std::nullopt;
    return local;
}

QString nameListFileName(const Session &session)
{
    return payrollName(session) + QStringLiteral("_NameList.csv");
}

QStringList nameListLines(Table &paySheet, const QString &payrollName)
{
    QStringList lines = {QStringLiteral("NameList,") + payrollName,
                         QStringLiteral("Number,Name,Workgroup")};
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        lines.append(QStringList{paySheet.field(QStringLiteral("Nommer")).asString(),
                                 paySheet.field(QStringLiteral("Naam")).asString(),
                                 paySheet.field(QStringLiteral("Werkspan")).asString()}
                         .join(u','));
    paySheet.first();
    return lines;
}

void exportNameList(Session &session, TFormdata &data, DocumentOpener &opener)
{
    const QString path = QDir(session.PayrollFolder).filePath(nameListFileName(session));
    writeAnsiLines(path, nameListLines(data.Table16, payrollName(session)));
    if (!opener.open(path))
        session.prompt.inform(QStringLiteral("Filename: ") + path);
}

void uploadNameList(const ExchangeAccess &access)
{
    Session &session = access.session;
    const std::optional<FtpServer> server = exchangeServerOrSay(access);
    if (!server)
        return;
    const QString name = nameListFileName(session);
    const QString list = QDir(session.PayrollFolder).filePath(name);
    if (!QFileInfo(list).isFile()) {
        session.prompt.inform(NoNameListText);
        return;
    }
    try {
        access.ftp.put(*server, list, name);
    } catch (const Error &error) {
        session.prompt.warn(failedText(UploadFailedText, error));
        return;
    }
    const QString log = QDir(session.DataRoot).filePath(NameListLogName);
    QStringList lines = QFileInfo(log).exists() ? readAnsiLines(log) : QStringList();
    const QDateTime now = session.now();
    const QLocale locale;
    lines.append(QStringList{name, locale.toString(now.date(), QLocale::ShortFormat),
                             locale.toString(now.time(), QLocale::LongFormat)}
                     .join(QStringLiteral(", ")));
    writeAnsiLines(log, lines);
    try {
        access.ftp.put(*server, log, NameListLogName);
    } catch (const Error &error) {
        session.prompt.warn(failedText(UploadFailedText, error));
    }
    session.prompt.inform(UploadedText);
}

} // namespace velder
