// Reading the date of birth and the gender from an identity number.
#include "employees/identity_number.h"

#include <algorithm>

namespace velder {

std::optional<IdentityFacts> identityFacts(const QString &idNumber, const QDate &today)
{
    const QString digits = idNumber.trimmed();
    if (digits.size() != 13 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int year = digits.left(2).toInt();
    const int month = digits.mid(2, 2).toInt();
    const int day = digits.mid(4, 2).toInt();
    QDate birth(2000 + year, month, day);
    if (!birth.isValid() || birth > today)
        birth = QDate(1900 + year, month, day);
    if (!birth.isValid())
        return std::nullopt;
    const bool male = digits.mid(6, 4).toInt() >= 5000;
    return IdentityFacts{birth, male ? QStringLiteral("Manlik") : QStringLiteral("Vroulik")};
}

} // namespace velder
