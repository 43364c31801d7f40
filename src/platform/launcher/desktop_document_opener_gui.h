// The document opener of the running program: QDesktopServices, which hands
// the file to the desktop's default program for its kind.
#pragma once

#include "platform/launcher/document_opener.h"

namespace velder {

class DesktopDocumentOpener : public DocumentOpener {
public:
    bool open(const QString &path) override;
    void openAddress(const QString &address) override;
};

} // namespace velder
