// Records the documents asked of a test's opener.
#include "support/recording_document_opener.h"

#include <QFileInfo>

namespace velder {

bool RecordingDocumentOpener::open(const QString &path)
{
    opened.append(path);
    return QFileInfo::exists(path);
}

} // namespace velder
