// The English switch of the command line.
#include "shell/startup.h"

namespace velder {

bool englishRequested(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first().toUpper() == QStringLiteral("/ENG");
}

} // namespace velder
