// Runs one step a person started on a form and shows why it failed: an
// Error's text through the prompt; an Abort (a record rule that cancels
// without a word) shows nothing.  True when the step ran through.
#pragma once

#include <functional>

namespace velder {

class Prompt;

bool showingErrors(Prompt &prompt, const std::function<void()> &step);

} // namespace velder
