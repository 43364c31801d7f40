// A typed text its field cannot take is refused where it was typed: the
// message through the prompt, then the cursor back in the field with the
// text kept and selected.
#pragma once

#include <QString>

class QLineEdit;

namespace velder {

class Prompt;

// Showing the message takes the focus from the field, which would finish its
// editing again: `refusing` is set meanwhile, for the field to ignore that.
void refuseInPlace(QLineEdit &field, Prompt &prompt, const QString &message, bool &refusing);

} // namespace velder
