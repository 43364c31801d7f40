// Choosing a picture file to store in a picture field: the chooser in the
// given folder, then the file's bytes once they are known to be a picture.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velder {

class Prompt;

// Nothing when the person cancels, or when the file is no picture (said
// through the prompt).
std::optional<QByteArray> choosePicture(Prompt &prompt, const QString &folder);

} // namespace velder
