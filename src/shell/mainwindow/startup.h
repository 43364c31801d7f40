// What the command line and the program's name decide at start-up.
//
// Only the first argument after the program's name counts: "/ENG" in any
// letter case switches the program to English.
#pragma once

#include "core/program_name.h"

#include <QString>
#include <QStringList>

namespace velder {

// Whether the arguments (without the program's own path) ask for English.
bool englishRequested(const QStringList &arguments);

} // namespace velder
