// Runs one step a person started on a form and shows why it failed: an
// Error's text through the prompt; an Abort (a record rule that cancels
// without a word) shows nothing.
#pragma once

#include <functional>

namespace velder {

class Prompt;

void showingErrors(Prompt &prompt, const std::function<void()> &step);

} // namespace velder
