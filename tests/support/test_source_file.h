#pragma once

#include <QDir>
#include <QString>

namespace velder {

// A file of the test tree (a helper server's script, an expected output),
// found through the folder the test run names: a batch's __FILE__ may be
// relative to wherever its compiler ran.
inline QString testSourceFile(const QString &relative)
{
    return QDir(qEnvironmentVariable("VELDER_TEST_SOURCES")).filePath(relative);
}

} // namespace velder
