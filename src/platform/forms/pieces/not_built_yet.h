// The answer of an entry whose form is still to come: an information box that
// names the entry, so that pressing it never passes in silence.
#pragma once

#include <QString>

namespace velder {

class Prompt;

// Shows "<caption>: this function is not available yet.", with the caption's
// accelerator mark and outer spaces taken off.
void showNotBuiltYet(Prompt &prompt, const QString &caption);
// The same words for a page or label that stands in for what is to come.
QString notBuiltYetText(const QString &caption);

} // namespace velder
