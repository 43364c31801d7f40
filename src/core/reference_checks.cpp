// Check digits of identity and SARS reference numbers.
#include "core/reference_checks.h"

namespace velder {

namespace {

// The digit at a 1-based position, or -1 when there is none.
int digitAt(const QString &text, qsizetype position)
{
    if (position > text.size())
        return -1;
    const QChar c = text.at(position - 1);
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}

int sumOfDigits(int number)
{
    int sum = 0;
    for (; number > 0; number /= 10)
        sum += number % 10;
    return sum;
}

} // namespace

bool validIdNumber(const QString &text)
{
    if (text.size() != 13)
        return false;
    for (qsizetype position = 1; position <= 13; ++position) {
        if (digitAt(text, position) < 0)
            return false;
    }
    int oddSum = 0;
    int evenNumber = 0;
    for (qsizetype position = 1; position <= 12; position += 2) {
        oddSum += digitAt(text, position);
        evenNumber = evenNumber * 10 + digitAt(text, position + 1);
    }
    const int check = (10 - (oddSum + sumOfDigits(evenNumber * 2)) % 10) % 10;
    return check == digitAt(text, 13);
}

bool validTaxRefNumber(const QString &text)
{
    int sum = 0;
    for (qsizetype position = 1; position <= 9; ++position) {
        const int digit = position == 1 ? 4 : digitAt(text, position);
        if (digit < 0)
            return false;
        sum += position % 2 == 1 ? sumOfDigits(digit * 2) : digit;
    }
    const int checkDigit = digitAt(text, 10);
    if (checkDigit < 0)
        return false;
    const int last = sum % 10;
    return last > 0 ? 10 - last == checkDigit : checkDigit == 0;
}

bool validSarsReference(const QString &text, QChar first)
{
    return text.size() == 10 && text.front() == first && validTaxRefNumber(text);
}

} // namespace velder
