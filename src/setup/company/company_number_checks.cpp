// The checks of the company's numbers as they are typed.
#include "setup/company/company_number_checks.h"

#include "core/reference_checks.h"
#include "core/uif_reference.h"
#include "platform/i18n/texts.h"

#include <algorithm>

namespace velder {

namespace {

constexpr int BranchDigits = 6;

// A SARS reference field: its first character and its names.
struct SarsReferenceField {
    const char *field;
    char first;
    const char *afrikaans;
    const char *english;
};

const SarsReferenceField SarsReferenceFields[] = {
    {"LBSnommer", '7', "Die LBS-nommer", "The PAYE reference"},
    {"SDLRefNo", 'L', "Die SDL-verwysingsnommer", "The SDL reference"},
    {"UIFRefNo", 'U', "Die SAID se WVF-nommer", "The SARS UIF number"},
};

const char UifNumberField[] = "WVFNommer";
const char BranchField[] = "Banktak";
const char AccountField[] = "Bankrek";

bool allDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar character) { return character >= u'0' && character <= u'9'; });
}

const SarsReferenceField *sarsReferenceField(const QString &field)
{
    for (const SarsReferenceField &each : SarsReferenceFields)
        if (field == QLatin1String(each.field))
            return &each;
    return nullptr;
}

QString sarsReferenceFault(const SarsReferenceField &field, const QString &number, bool eng)
{
    const QString name =
        pick(eng, QString::fromUtf8(field.afrikaans), QString::fromUtf8(field.english));
    const QChar first = QLatin1Char(field.first);
    if (number.size() != 10 || number.front() != first || !allDigits(number.mid(1)))
        return pick(eng, QStringLiteral("%1 \"%2\" moet %3 wees, gevolg deur 9 syfers."),
                    QStringLiteral("%1 \"%2\" must be %3 followed by 9 digits."))
            .arg(name, number, first);
    if (!validSarsReference(number, first))
        return pick(eng, QStringLiteral("%1 \"%2\" is ongeldig: sy kontrolesyfer klop nie."),
                    QStringLiteral("%1 \"%2\" is not valid: its check digit is wrong."))
            .arg(name, number);
    return QString();
}

// Blanks and dashes between the digits are allowed, as the bank files drop them.
QString bankDigits(const QString &number)
{
    QString digits = number;
    return digits.remove(u' ').remove(u'-');
}

QString branchFault(const QString &number, bool eng)
{
    const QString digits = bankDigits(number);
    if (digits.size() == BranchDigits && allDigits(digits))
        return QString();
    return pick(eng, QStringLiteral("Die bank se takkode \"%1\" moet 6 syfers wees."),
                QStringLiteral("The bank branch code \"%1\" must be 6 digits."))
        .arg(number);
}

QString accountFault(const QString &number, bool eng)
{
    if (isBankAccountNumber(number))
        return QString();
    return pick(eng,
                QStringLiteral("Die bankrekeningnommer \"%1\" mag net syfers hê, hoogstens %2."),
                QStringLiteral("The bank account number \"%1\" may hold only digits, at most %2."))
        .arg(number)
        .arg(BankAccountDigits);
}

} // namespace

bool isBankAccountNumber(const QString &number)
{
    const QString digits = bankDigits(number);
    return digits.size() <= BankAccountDigits && allDigits(digits);
}

bool isCheckedCompanyNumber(const QString &field)
{
    return sarsReferenceField(field) || field == QLatin1String(UifNumberField) ||
           field == QLatin1String(BranchField) || field == QLatin1String(AccountField);
}

QString typedCompanyNumberFault(const QString &field, const QString &typed,
                                const QString &taxTables, bool eng)
{
    const QString number = typed.trimmed();
    if (number.isEmpty())
        return QString();
    if (field == QLatin1String(BranchField))
        return branchFault(number, eng);
    if (field == QLatin1String(AccountField))
        return accountFault(number, eng);
    if (!isSouthAfricanTables(taxTables))
        return QString();
    if (field == QLatin1String(UifNumberField))
        return uifReferenceFaultText(typed, eng);
    const SarsReferenceField *reference = sarsReferenceField(field);
    if (!reference)
        return QString();
    return sarsReferenceFault(*reference, number, eng);
}

} // namespace velder
