// Reading and checking the UIF reference number.
#include "core/uif_reference.h"

#include "platform/db/table/table.h"
#include "platform/i18n/texts.h"
#include "platform/text/digits.h"

#include <array>

namespace velder {

namespace {

// The tax tables of a South African payroll; none chosen counts as these.
const QString SouthAfricanTables = QStringLiteral("R.S.A.");
constexpr int FileDigits = 9;
constexpr int NumberDigits = 8;
constexpr int OldNumberDigits = 7;

// The UIF's weights for the seven digits before the check digit, left to
// right: each product counts modulo 11, and the check digit is their sum
// modulo 10.
constexpr std::array<int, NumberDigits - 1> CheckWeights = {1, 2, 4, 5, 7, 8, 2};

// `number` holds eight digits.
bool checkDigitFits(const QString &number)
{
    int sum = 0;
    for (int position = 0; position < NumberDigits - 1; ++position)
        sum += (number.at(position).unicode() - '0') * CheckWeights[position] % 11;
    return sum % 10 == number.at(NumberDigits - 1).unicode() - '0';
}

UifReferenceFault faultOf(const QString &typed, QString &number)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return UifReferenceFault::Empty;
    if (text.size() > 2 && text.at(text.size() - 2) == u'/')
        text.remove(text.size() - 2, 1);
    if (!allAsciiDigits(text))
        return UifReferenceFault::NotDigits;
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u'0')
        ++first;
    const QString significant = text.mid(first);
    if (significant.size() < OldNumberDigits)
        return UifReferenceFault::TooShort;
    if (significant.size() > NumberDigits)
        return UifReferenceFault::TooLong;
    number = significant.rightJustified(NumberDigits, u'0');
    return checkDigitFits(number) ? UifReferenceFault::None : UifReferenceFault::WrongCheckDigit;
}

} // namespace

UifReference readUifReference(const QString &typed)
{
    QString number;
    UifReference reference;
    reference.fault = faultOf(typed, number);
    if (reference.fault == UifReferenceFault::None)
        reference.digits = number.rightJustified(FileDigits, u'0');
    return reference;
}

QString uifReferenceFaultText(const QString &typed, bool eng)
{
    const QString shown = typed.trimmed();
    switch (readUifReference(typed).fault) {
    case UifReferenceFault::None:
        return QString();
    case UifReferenceFault::Empty:
        return pick(eng,
                    QStringLiteral("Die maatskappy het geen WVF verwysingsnommer nie. Tik die "
                                   "nommer wat die WVF gegee het, nie die SAID se U-nommer nie."),
                    QStringLiteral("The company has no UIF reference number. Enter the number "
                                   "the UIF gave, not the SARS U number."));
    case UifReferenceFault::NotDigits:
        return pick(eng,
                    QStringLiteral("Die WVF verwysingsnommer \"%1\" mag net syfers hê, met 'n "
                                   "\"/\" voor die kontrolesyfer."),
                    QStringLiteral("The UIF reference number \"%1\" may hold only digits, with "
                                   "a \"/\" before the check digit."))
            .arg(shown);
    case UifReferenceFault::TooShort:
        return pick(eng,
                    QStringLiteral("Die WVF verwysingsnommer \"%1\" het te min syfers: die WVF "
                                   "gee 8, die laaste 'n kontrolesyfer."),
                    QStringLiteral("The UIF reference number \"%1\" has too few digits: the UIF "
                                   "gives 8, the last a check digit."))
            .arg(shown);
    case UifReferenceFault::TooLong:
        return pick(eng,
                    QStringLiteral("Die WVF verwysingsnommer \"%1\" het te veel syfers: die WVF "
                                   "gee 8, die laaste 'n kontrolesyfer."),
                    QStringLiteral("The UIF reference number \"%1\" has too many digits: the "
                                   "UIF gives 8, the last a check digit."))
            .arg(shown);
    case UifReferenceFault::WrongCheckDigit:
        return pick(eng,
                    QStringLiteral("Die WVF verwysingsnommer \"%1\" is ongeldig: sy "
                                   "kontrolesyfer klop nie."),
                    QStringLiteral("The UIF reference number \"%1\" is not valid: its check "
                                   "digit is wrong."))
            .arg(shown);
    }
    return QString();
}

bool isSouthAfricanTables(const QString &tables)
{
    return tables.isEmpty() || tables == SouthAfricanTables;
}

QString typedUifNumberFault(Table &company, const QString &typed, bool eng)
{
    if (!isSouthAfricanTables(company.field("BelastingTabelle").asString()))
        return QString();
    return uifReferenceFaultText(typed, eng);
}

} // namespace velder
