// The descriptions of the SARS field codes that the declaration findings name.
#pragma once

#include <QString>
#include <span>

namespace velder {

struct SarsCodeText {
    const char *code; // four digits
    const char *text; // English in both languages
};

// Every described code, in the order of the SARS file.
std::span<const SarsCodeText> sarsCodeTexts();

// The description of a field code; "" for a code without one.
QString sarsCodeDescription(const QString &code);

} // namespace velder
