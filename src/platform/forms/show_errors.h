// Runs one step a person started on a form and shows why it failed: an
// Error's text through the prompt; an Abort (a record rule that cancels
// without a word) shows nothing.  True when the step ran through.
//
// While a failure is being told, a step that the message itself sets off
// (the focus it takes from a field, which stores the field's record, or the
// window's activation) is not run and is false: what the message says was
// not stored stays so until the person, having read it, stores again.
#pragma once

#include <QString>
#include <functional>

namespace velder {

class Prompt;

bool showingErrors(Prompt &prompt, const std::function<void()> &step);

// Tells a failure through the prompt as showingErrors() does.
void tellFailure(Prompt &prompt, const QString &text);

// Whether a failure is being told now.
bool tellingFailure();

} // namespace velder
