// What the declaration field writers share: the texts of their findings and
// the tests they apply to a value.
#pragma once

#include <QString>
#include <QStringView>

namespace velder {

enum class Finding {
    Required,         // a required bare field is empty
    Mandatory,        // a mandatory code field is empty
    Letters,          // a numeric field holds something other than digits
    LettersPrefix,    // a required numeric bare field holds letters
    TooLong,          // a numeric field exceeds its maximum width
    ExactTooLong,     // a numeric field exceeds its exact width
    TooShort,         // a numeric field falls short of its exact width
    InvalidCharacter, // a character that would break the file was removed
};

QLatin1String findingText(Finding finding, bool eng);

// True when any character is not one of the digits 0 to 9 (blanks, signs and
// decimal points included).
bool hasLetters(const QString &value);

// The value without leading and trailing blanks and control characters.
QString trimBlanks(const QString &value);

// Removes every character of `forbidden` from the value; true when it held any.
bool removeCharacters(QString &value, QStringView forbidden);

} // namespace velder
