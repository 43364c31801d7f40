// The hand-over file "SendData.inf" in the program folder, which tells the
// outside sending program what to send: one line, the kind of file ("ZIP",
// "UIF", "SS") followed at once by the file's full path.
#pragma once

#include <QString>

namespace velder {

extern const QString SendDataFileName;

// Rewrites "SendData.inf" (Windows-1252, CR LF); raises velder::Error on failure.
void writeSendData(const QString &programFolder, const QString &kind, const QString &filePath);

} // namespace velder
