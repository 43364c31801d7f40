// Salted password hashes for users' passwords and the program's built-in codes.
//
// A password is never stored, only its PBKDF2-HMAC-SHA256 hash, kept as one
// text "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>" so that the
// iteration count can be raised later without breaking stored hashes.
#pragma once

#include <QString>

namespace velder {

// A new hash with a fresh random salt: two hashes of one password differ.
QString hashPassword(const QString &password);

// Whether the password matches the stored hash; false for a malformed text,
// also one that asks for more than 1,000,000 rounds.
bool verifyPassword(const QString &password, const QString &stored);

} // namespace velder
