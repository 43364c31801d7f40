// The English switch of the command line.
#include "shell/mainwindow/startup.h"

namespace velder {

bool englishRequested(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first().toUpper() == QStringLiteral("/ENG");
}

} // namespace velder
