// The desktop's opener refuses a document that is not there before the
// desktop is asked, so a missing file is reported rather than lost.
#include "platform/launcher/desktop_document_opener_gui.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(DesktopDocumentOpener, MissingDocumentIsNotOpened)
{
    QTemporaryDir folder;
    DesktopDocumentOpener opener;
    EXPECT_FALSE(
        opener.open(QDir(folder.path()).filePath(QStringLiteral("IRP5_PROSEDURE_FEB26.pdf"))));
}

} // namespace
} // namespace velder
