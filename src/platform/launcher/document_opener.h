// Opening a document or a web address with the desktop's default program
// (the shell's "open"), as the help buttons do.  Tests put a recording
// opener in its place.
#pragma once

#include <QString>

namespace velder {

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;

    virtual void openDocument(const QString &path) = 0;
    virtual void openAddress(const QString &address) = 0;
};

} // namespace velder
