// Listing and fetching the farm product's piecework files.
#include "capture/imports/farm_piecework_cloud.h"

#include "capture/hours_exchange.h"
#include "core/servers/file_server.h"
#include "core/session.h"
#include "platform/ftp/ftp_transport.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

QString farmFolderPath(const Session &session)
{
    return QDir(session.programFolder).filePath(FarmFolderFileName);
}

// The server with the folder of "UploadFolder.txt"; nothing after saying why.
std::optional<FtpServer> farmServer(const ExchangeAccess &access, const QString &missingText)
{
    Session &session = access.session;
    const QString path = farmFolderPath(session);
    if (!QFileInfo(path).isFile()) {
        session.prompt.warn(missingText);
        return std::nullopt;
    }
    const QString folder = readAnsiLines(path).value(0).trimmed();
    if (folder.isEmpty()) {
        session.prompt.warn(QStringLiteral("The first line of %1 holds no folder name.")
                                .arg(QDir::toNativeSeparators(path)));
        return std::nullopt;
    }
    std::optional<FtpServer> server = exchangeServer(session.programFolder, access.secrets, folder);
    if (!server)
        session.prompt.inform(ExchangeNotSetUpText);
    return server;
}

// The file fetched into the download folder; nothing after saying `failedText`.
std::optional<QString> fetchFarmListed(const ExchangeAccess &access, const FtpServer &server,
                                       const QString &name, const QString &failedText)
{
    if (!fetchableOrSay(access.session, name))
        return std::nullopt;
    return fetchIntoDownloads(access, server, name, failedText);
}

} // namespace

QString farmUploadListName(const Session &session, qint64 period)
{
    return QStringLiteral("%1_%2_BoerLogFile.txt").arg(exchangePayrollName(session)).arg(period);
}

std::optional<QStringList> loadFarmUploadList(const ExchangeAccess &access, qint64 period)
{
    const QString path = QDir::toNativeSeparators(farmFolderPath(access.session));
    const std::optional<FtpServer> server = farmServer(
        access,
        QStringLiteral("File %1 not found. Contact support if File %1does not exists.").arg(path));
    if (!server)
        return std::nullopt;
    const std::optional<QString> local = fetchFarmListed(
        access, *server, farmUploadListName(access.session, period), FarmListFailedText);
    if (!local)
        return std::nullopt;
    return readAnsiLines(*local);
}

std::optional<QString> fetchFarmFile(const ExchangeAccess &access, const QString &item)
{
    const QString name = item.section(u',', 0, 0).trimmed();
    if (name.isEmpty()) {
        access.session.prompt.inform(SelectFileText);
        return std::nullopt;
    }
    const std::optional<FtpServer> server = farmServer(access, FarmFileFailedText);
    if (!server)
        return std::nullopt;
    return fetchFarmListed(access, *server, name, ServerProblemText);
}

} // namespace velder
