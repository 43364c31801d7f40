// Check digits of the South African identity number and the employer's SARS
// reference numbers: the declarations check them, and so do the fields where
// they are typed.
#pragma once

#include <QString>

namespace velder {

// True for thirteen decimal digits whose last is the identity number's check
// digit.
bool validIdNumber(const QString &text);

// True when the tenth character is the check digit of a SARS reference
// (PAYE "7...", SDL "L...", UIF "U..."): the first character counts as 4
// whatever it is, characters 2 to 10 must be digits, and anything after the
// tenth is left to the field's width check.
bool validTaxRefNumber(const QString &text);

// True for a whole SARS reference of one kind: `first` ('7', 'L' or 'U')
// followed by nine digits, the last its check digit.
bool validSarsReference(const QString &text, QChar first);

} // namespace velder
