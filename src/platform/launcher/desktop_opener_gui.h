// The desktop's default programs behind DocumentOpener.
#pragma once

#include "platform/launcher/document_opener.h"

namespace velder {

class DesktopOpener : public DocumentOpener {
public:
    void openDocument(const QString &path) override;
    void openAddress(const QString &address) override;
};

} // namespace velder
