// Telling web and file links from everything else.
#include "platform/launcher/link_address.h"

#include <QDir>
#include <QUrl>

namespace velder {

QString openableLink(const QString &address)
{
    const QString text = address.trimmed();
    if (QDir::isAbsolutePath(text))
        return QUrl::fromLocalFile(text).toString();
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return QString();
    const QString scheme = url.scheme().toLower();
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
        return url.toString();
    if (url.isLocalFile() && !url.toLocalFile().isEmpty())
        return url.toString();
    return QString();
}

} // namespace velder
