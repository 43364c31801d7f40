// quotedText and bareDigits: the bare fields of the UIF and Namibia files.
#include "returns/sars/fields/bare_field_writers.h"

#include "returns/sars/fields/error_log.h"
#include "returns/sars/fields/field_findings.h"

namespace velder {

namespace {

// Characters that would end a quoted field or its record early.
constexpr QStringView fieldBreakers = u"\"\r\n";

enum class Verdict { RejectOnVerwerp, RejectOnVerwerpOrAbort };

bool startsWithInCapitals(const QString &line, const QString &word)
{
    return line.left(word.size()).toUpper() == word;
}

// Logs the line and applies the rule by which a finding rejects the file.
void logFinding(ErrorLog &log, const QString &line, Verdict verdict)
{
    log.append(line);
    if (startsWithInCapitals(line, QStringLiteral("VERWERP")) ||
        (verdict == Verdict::RejectOnVerwerpOrAbort &&
         startsWithInCapitals(line, QStringLiteral("ABORT"))))
        log.rejectDeclaration();
}

// "/" and the employee master's name, which every finding of these fields ends with.
QString ofEmployee(const FieldContext &who)
{
    return QLatin1Char('/') + who.masterName;
}

} // namespace

QString quotedText(ErrorLog &log, const FieldContext &who, int width, int employeeNumber,
                   const QString &errorText, QString value, bool required, QStringView unquotable)
{
    const QString employee = ofEmployee(who) + QLatin1Char('/') + QString::number(employeeNumber);
    const bool broken = removeCharacters(value, fieldBreakers);
    if (removeCharacters(value, unquotable) || broken)
        logFinding(log, errorText + findingText(Finding::InvalidCharacter, who.eng) + employee,
                   Verdict::RejectOnVerwerp);
    if (required) {
        value = trimBlanks(value);
        if (value.isEmpty())
            logFinding(log, errorText + findingText(Finding::Required, who.eng) + employee,
                       Verdict::RejectOnVerwerp);
    }
    if (value.isEmpty())
        return QString();
    return QLatin1Char('"') + value.left(width) + QLatin1Char('"');
}

QString bareDigits(ErrorLog &log, const FieldContext &who, int width, const QString &errorText,
                   QString value, bool required)
{
    if (required) {
        value = trimBlanks(value);
        if (value.isEmpty())
            logFinding(log,
                       errorText + findingText(Finding::Required, who.eng) + ofEmployee(who) +
                           QLatin1Char('/') + QString::number(who.masterNumber),
                       Verdict::RejectOnVerwerp);
    }
    if (hasLetters(value)) {
        QString line = errorText + findingText(Finding::Letters, who.eng);
        if (required)
            line = findingText(Finding::LettersPrefix, who.eng) + line + ofEmployee(who);
        logFinding(log, line, Verdict::RejectOnVerwerpOrAbort);
        value.clear();
    }
    if (value.size() > width) {
        logFinding(log, errorText + findingText(Finding::TooLong, who.eng) + ofEmployee(who),
                   Verdict::RejectOnVerwerpOrAbort);
        return value.left(width);
    }
    return value;
}

} // namespace velder
