// Opening files through the desktop.
#include "platform/launcher/desktop_document_opener_gui.h"

#include "platform/launcher/link_address.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace velder {

bool DesktopDocumentOpener::open(const QString &path)
{
    // Some desktops accept a missing file and fail later out of sight.
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void DesktopDocumentOpener::openAddress(const QString &address)
{
    const QString link = openableLink(address);
    if (!link.isEmpty())
        QDesktopServices::openUrl(QUrl(link));
}

} // namespace velder
