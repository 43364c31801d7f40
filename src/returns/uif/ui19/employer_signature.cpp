// Loading the signature picture of the signature settings.
#include "returns/uif/ui19/employer_signature.h"

#include "setup/company/signature.h"

#include <QFile>

namespace velder {

// Follows the folder's signature setting to a picture file and returns its raw bytes. Each early
// return gives the default result, so used is true only together with a non-empty picture.
EmployerSignature loadSignature(const QString &folder)
{
    const std::optional<SignatureSetting> setting = readSignatureSetting(folder);
    if (!setting || !setting->use || setting->path.isEmpty())
        return {};
    QFile picture(setting->path);
    if (!picture.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = picture.readAll();
    // readAll has no failure result of its own, so the file's error state is what tells a broken
    // read from a complete one.
    if (picture.error() != QFileDevice::NoError || bytes.isEmpty())
        return {};
    return {bytes, true};
}

} // namespace velder
