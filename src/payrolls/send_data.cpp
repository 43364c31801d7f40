// Writing the hand-over file for the outside sending program.
#include "payrolls/send_data.h"

#include "platform/files/path_lookup.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

const QString SendDataFileName = QStringLiteral("SendData.inf");

void writeSendData(const QString &programFolder, const QString &kind, const QString &filePath)
{
    writeAnsiLines(findCaseInsensitive(programFolder, SendDataFileName),
                   {kind + QDir::toNativeSeparators(QFileInfo(filePath).absoluteFilePath())});
}

} // namespace velder
