// Fetching the upload list and its files, writing and sending the name list.
#include "capture/hours_exchange.h"

#include "core/servers/file_server.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/ftp/ftp_transport.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_dates.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"
#include "setup/company/company_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace velder {

QString exchangeFailureText(const QString &ownWords, const Error &error)
{
    return ownWords + u'\n' + error.message();
}

std::optional<QString> fetchIntoDownloads(const ExchangeAccess &access, const FtpServer &server,
                                          const QString &name, const QString &failedText)
{
    const QString folder = exchangeDownloadFolder(access.session.programFolder);
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("The folder %1 cannot be made.").arg(folder));
    const QString local = QDir(folder).filePath(name);
    try {
        access.ftp.get(server, name, local);
    } catch (const Error &error) {
        access.session.prompt.warn(exchangeFailureText(failedText, error));
        return std::nullopt;
    }
    return local;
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
    const QString folder = readUploadFolder(access.session.programFolder).trimmed();
    std::optional<FtpServer> server;
    if (!folder.isEmpty())
        server = exchangeServer(access.session.programFolder, access.secrets, folder);
    if (!server)
        access.session.prompt.inform(ExchangeNotSetUpText);
    return server;
}

std::optional<QStringList> loadUploadList(const ExchangeAccess &access)
{
    const std::optional<FtpServer> server = exchangeServerOrSay(access);
    if (!server)
        return std::nullopt;
    const std::optional<QString> local =
        fetchIntoDownloads(access, *server, UploadListName, ServerProblemText);
    if (!local)
        return std::nullopt;
    return readAnsiLines(*local);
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
    return fetchIntoDownloads(access, *server, name, ServerProblemText);
}

QString nameListFileName(const Session &session)
{
    return exchangePayrollName(session) + QStringLiteral("_NameList.csv");
}

QStringList nameListLines(Table &paySheet, const QString &payrollName)
{
    QStringList lines = {commaLine({QStringLiteral("NameList"), spreadsheetText(payrollName)}),
                         QStringLiteral("Number,Name,Workgroup")};
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        lines.append(
            commaLine({paySheet.field(QStringLiteral("Nommer")).asString(),
                       spreadsheetText(paySheet.field(QStringLiteral("Naam")).asString()),
                       spreadsheetText(paySheet.field(QStringLiteral("Werkspan")).asString())}));
    paySheet.first();
    return lines;
}

void exportNameList(Session &session, DataModule &data, DocumentOpener &opener)
{
    const QString path = QDir(session.payrollFolder).filePath(nameListFileName(session));
    writeAnsiLines(path, nameListLines(data.paySheet, exchangePayrollName(session)));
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
    const QString list = QDir(session.payrollFolder).filePath(name);
    if (!QFileInfo(list).isFile()) {
        session.prompt.inform(NoNameListText);
        return;
    }
    try {
        access.ftp.put(*server, list, name);
    } catch (const Error &error) {
        session.prompt.warn(exchangeFailureText(UploadFailedText, error));
        return;
    }
    const QString log = QDir(session.dataRoot).filePath(NameListLogName);
    QStringList lines = QFileInfo(log).exists() ? readAnsiLines(log) : QStringList();
    const QDateTime now = session.now();
    const QLocale locale;
    lines.append(QStringList{name, fileDateText(now.date()),
                             locale.toString(now.time(), QLocale::LongFormat)}
                     .join(QStringLiteral(", ")));
    writeAnsiLines(log, lines);
    try {
        access.ftp.put(*server, log, NameListLogName);
    } catch (const Error &error) {
        session.prompt.warn(exchangeFailureText(UploadFailedText, error));
    }
    session.prompt.inform(UploadedText);
}

} // namespace velder
