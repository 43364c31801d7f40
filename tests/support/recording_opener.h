// An opener for tests: opens nothing, records what it was asked to open.
#pragma once

#include "platform/launcher/document_opener.h"

#include <QStringList>

namespace velder {

class RecordingOpener : public DocumentOpener {
public:
    void openDocument(const QString &path) override { documents.append(path); }
    void openAddress(const QString &address) override { addresses.append(address); }

    QStringList documents;
    QStringList addresses;
};

} // namespace velder
