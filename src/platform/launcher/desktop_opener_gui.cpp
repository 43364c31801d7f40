// Opening documents and addresses through QDesktopServices.
#include "platform/launcher/desktop_opener_gui.h"

#include <QDesktopServices>
#include <QUrl>

namespace velder {

void DesktopOpener::openDocument(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopOpener::openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace velder
