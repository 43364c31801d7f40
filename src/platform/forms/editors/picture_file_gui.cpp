// Reading a chosen picture file.
#include "platform/forms/editors/picture_file_gui.h"

#include "platform/prompt/prompt.h"

#include <QFile>
#include <QImage>

namespace velder {

std::optional<QByteArray> choosePicture(Prompt &prompt, const QString &folder)
{
    const auto path = prompt.chooseFile(QStringLiteral("Selekteer die beeld wat u wil invoer..."),
                                        folder, QStringLiteral("Bitmaps (*.bmp);;All files (*)"));
    if (!path)
        return std::nullopt;
    QFile file(*path);
    // A file that cannot be opened gives empty bytes, which decode to a null image, so it is
    // refused below like a file that is no picture.
    const QByteArray image = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Decoded only as a test, as the chooser also offers all files.
    if (QImage::fromData(image).isNull()) {
        prompt.error(QStringLiteral("%1 is not a picture.").arg(*path));
        return std::nullopt;
    }
    return image;
}

} // namespace velder
