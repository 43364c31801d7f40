// A pay group number as a person types it, for the selections by pay group.
#pragma once

#include <QString>
#include <optional>

namespace velder {

// A whole number, blanks around it allowed; nothing otherwise.
std::optional<int> payGroupNumberIn(const QString &text);

// The same, raising "'<text>' is not a valid pay group number" when it is not one.
int payGroupNumber(const QString &text);

} // namespace velder
