// Reading the date of birth and the gender from an identity number.
#include "employees/identity_number.h"

#include "core/reference_checks.h"
#include "platform/i18n/texts.h"
#include "platform/text/digits.h"

namespace velder {

std::optional<IdentityFacts> identityFacts(const QString &idNumber, const QDate &today)
{
    const QString digits = idNumber.trimmed();
    if (digits.size() != 13 || !allAsciiDigits(digits))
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

std::optional<QDate> birthByCentury(const QString &idNumber, int currentYear)
{
    const QString date = idNumber.left(6);
    if (date.size() != 6 || !allAsciiDigits(date))
        return std::nullopt;
    const int year = date.left(2).toInt();
    const int century = year > currentYear - 2000 ? 1900 : 2000;
    const QDate birth(century + year, date.mid(2, 2).toInt(), date.mid(4, 2).toInt());
    if (!birth.isValid())
        return std::nullopt;
    return birth;
}

QString idNumberWarning(const QString &typed, bool eng)
{
    const QString digits = typed.trimmed();
    if (digits.size() != 13 || !allAsciiDigits(digits) || validIdNumber(digits))
        return QString();
    return pick(eng,
                QStringLiteral("Die ID-nommer \"%1\" se kontrolesyfer klop nie: kyk die nommer "
                               "na."),
                QStringLiteral("The ID number \"%1\" has a wrong check digit: check the "
                               "number."))
        .arg(digits);
}

} // namespace velder
