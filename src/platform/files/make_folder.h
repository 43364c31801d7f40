// Making a folder the program is about to write into.
#pragma once

#include <QString>

namespace velder {

// Makes the folder and any missing parents; raises velder::Error "The folder
// <path> could not be made." when it cannot.
void makeFolder(const QString &path);

} // namespace velder
