// Checks a text where it is typed: when the person leaves the field (or
// presses Enter) with text for which `fault` gives a message, the prompt
// shows it as an error and the cursor goes back into the field with the text
// kept for correcting.  An empty field passes.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace velder {

class Prompt;

void checkTextWhenLeft(QLineEdit *edit, Prompt &prompt,
                       std::function<QString(const QString &)> fault);

} // namespace velder
