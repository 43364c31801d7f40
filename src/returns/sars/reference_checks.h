// Check digits of the numbers a declaration carries: the South African
// identity number and the SARS reference numbers of the employer.
#pragma once

#include <QString>

namespace velder {

// True for thirteen decimal digits whose last is the identity number's check
// digit.
bool ValidIdNumber(const QString &text);

// True when the tenth character is the check digit of a SARS reference
// (PAYE "7...", SDL "L...", UIF "U..."): the first character counts as 4
// whatever it is, characters 2 to 10 must be digits, and anything after the
// tenth is left to the field's width check.
bool ValidTaxRefNumber(const QString &text);

} // namespace velder
