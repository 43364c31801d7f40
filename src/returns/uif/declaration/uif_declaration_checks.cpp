// The UIF's own checks of a declaration's fields.
#include "returns/uif/declaration/uif_declaration_checks.h"

#include "core/reference_checks.h"
#include "core/uif_reference.h"
#include "platform/i18n/texts.h"
#include "returns/sars/fields/error_log.h"
#include "returns/sars/fields/field_context.h"
#include "returns/uif/uif_codes.h"

namespace velder {

namespace {

// The code that stands for "none" in a service status or a reason code.
const QString NoCode = QStringLiteral("00");

// Logs the fault and rejects the declaration together, so a caller cannot do one without the
// other. A line reads "Verwerp agv Diensstatus - No service status/", then the employee's name,
// "/" and his number.
void reject(ErrorLog &log, const FieldContext &who, const char *label, const QString &finding)
{
    log.append(QString::fromLatin1(label) + QStringLiteral(" - ") + finding + u'/' +
               who.masterName + u'/' + QString::number(who.masterNumber));
    log.rejectDeclaration();
}

QString unknownCode(const QString &code, bool eng)
{
    return pick(eng, QStringLiteral("Onbekende kode %1"), QStringLiteral("Unknown code %1"))
        .arg(code);
}

// Drops only blanks and hyphens, so "12 34-5" becomes "12345", while letters stay in for the
// validity check to judge.
QString withoutSeparators(QString number)
{
    number.removeIf([](QChar c) { return c.isSpace() || c == u'-'; });
    return number;
}

} // namespace

QString checkedUifReference(ErrorLog &log, const FieldContext &who, const QString &uifNumber)
{
    const UifReference reference = readUifReference(uifNumber);
    if (reference.fault == UifReferenceFault::None)
        return reference.digits;
    // Does not go through reject(), because the fault is the employer's and its line names no
    // employee.
    log.append(QStringLiteral("Verwerp agv WVF verwysingsnommer - ") +
               uifReferenceFaultText(uifNumber, who.eng));
    log.rejectDeclaration();
    return uifNumber.trimmed();
}

QString checkedIdNumber(ErrorLog &log, const FieldContext &who, const QString &idNumber,
                        const QString &passport)
{
    const QString digits = withoutSeparators(idNumber);
    // A field of only blanks or hyphens counts as no identity number, and then a passport number
    // is enough.
    if (digits.isEmpty()) {
        if (passport.trimmed().isEmpty())
            reject(log, who, "Verwerp agv ID nommer of paspoortnr",
                   pick(who.eng, QStringLiteral("Geen ID nommer of paspoortnommer nie"),
                        QStringLiteral("No identity or passport number")));
        return QString();
    }
    // A number that was typed must be valid: a passport does not excuse a wrong one.
    if (validIdNumber(digits))
        return digits;
    reject(log, who, "Verwerp agv ID nommer",
           pick(who.eng, QStringLiteral("Ongeldige ID nommer %1"),
                QStringLiteral("Not a valid identity number %1"))
               .arg(idNumber.trimmed()));
    return QString();
}

QString checkedServiceStatus(ErrorLog &log, const FieldContext &who, const QString &status)
{
    if (isServiceStatusCode(status))
        return status;
    // Blank and "00" both mean that nothing was chosen and are reported as missing; any other code
    // is quoted as unknown.
    reject(log, who, "Verwerp agv Diensstatus",
           status.isEmpty() || status == NoCode
               ? pick(who.eng, QStringLiteral("Geen diensstatus nie"),
                      QStringLiteral("No service status"))
               : unknownCode(status, who.eng));
    return QString();
}

QString checkedReasonCode(ErrorLog &log, const FieldContext &who, const QString &reason,
                          bool contributes)
{
    // Decided before the code is looked at, so a reason still stored for a contributor is dropped
    // without a fault.
    if (contributes)
        return QString();
    if (isNonContributorReason(reason))
        return reason;
    reject(log, who, "Verwerp agv UIF Redekode",
           reason.isEmpty() || reason == NoCode
               ? pick(who.eng,
                      QStringLiteral("Geen UIF bydrae nie: die redekode 01 tot 06 ontbreek"),
                      QStringLiteral("No UIF contribution: the reason code 01 to 06 is missing"))
               : unknownCode(reason, who.eng));
    // The field stays empty, so the refused code does not reach the line; the log entry above
    // still quotes it when it is an unknown one.
    return QString();
}

} // namespace velder
