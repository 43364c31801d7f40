// A document opener for tests: opens nothing, records every path and address
// it is asked to open and answers as the desktop would, true only for a path
// that exists.
#pragma once

#include "platform/launcher/document_opener.h"

#include <QStringList>

namespace velder {

class RecordingDocumentOpener : public DocumentOpener {
public:
    bool open(const QString &path) override;
    void openAddress(const QString &address) override { addresses.append(address); }

    QStringList opened;
    QStringList addresses;
};

} // namespace velder
