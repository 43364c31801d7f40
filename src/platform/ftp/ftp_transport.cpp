// The exchange folder's directories and the names a file there may carry.
#include "platform/ftp/ftp_transport.h"

#include <QRegularExpression>

namespace velder {

QStringList exchangeDirectories(const FtpServer &server)
{
    return {QStringLiteral("public_html"), server.domainDirectory,
            QStringLiteral("clientuploads"), server.folder};
}

bool isExchangeFileName(const QString &name)
{
    static const QRegularExpression bare(
        QStringLiteral("^[A-Za-z0-9 ._-]+\\.(csv|txt|xlsx|xls)$"),
        QRegularExpression::CaseInsensitiveOption);
    return bare.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

} // namespace velder
