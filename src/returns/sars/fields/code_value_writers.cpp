// codeAndText, VNPresies and codeAndNumber: the code-and-value fields of the SARS files.
#include "returns/sars/fields/code_value_writers.h"

#include "returns/sars/fields/error_log.h"
#include "returns/sars/fields/field_findings.h"
#include "returns/sars/fields/sars_code_descriptions.h"

#include <QStringBuilder>
#include <charconv>

namespace velder {

namespace {

// What would end the field or its record early, and what the SARS file rules
// forbid in any value.
constexpr QStringView forbiddenInValues = u"\"\r\n,|";

// A finding's line: the code, the finding and its text ("/" and the
// description, or the description alone), and whose field it is: the
// employer's below "3000", else the employee's.  Built as one piece with
// QStringBuilder: a file logs a line for most fields.
template <typename FindingText>
QString ownedLine(const FieldContext &who, const QString &code, const FindingText &finding)
{
    if (code >= QLatin1String("3000")) {
        char number[16];
        const char *end = std::to_chars(number, number + sizeof number, who.paySheetNumber).ptr;
        return code % finding % QLatin1Char('/') % who.paySheetName % QLatin1Char('/') %
               QLatin1String(number, end - number);
    }
    return code % finding % QLatin1String("/Company or Employer Information");
}

QString findingLine(const FieldContext &who, const QString &code, Finding finding)
{
    return ownedLine(who, code,
                     findingText(finding, who.eng) % QLatin1Char('/') % sarsCodeDescription(code));
}

// The findings SARS refuses a file for.
void refuse(ErrorLog &log, const QString &line)
{
    log.append(line);
    log.rejectDeclaration();
}

void logMandatory(ErrorLog &log, const FieldContext &who, const QString &code)
{
    refuse(log, ownedLine(who, code,
                          findingText(Finding::Mandatory, who.eng) % sarsCodeDescription(code)));
}

QString pair(const QString &code, const QString &value)
{
    return code % QLatin1Char(',') % value;
}

// The first step of both numeric writers: a required value is trimmed and
// must not be empty.
void checkRequiredNumber(ErrorLog &log, const FieldContext &who, const QString &code,
                         QString &value, bool required)
{
    if (!required)
        return;
    value = trimBlanks(value);
    if (value.isEmpty())
        logMandatory(log, who, code);
}

} // namespace

QString codeAndText(ErrorLog &log, const FieldContext &who, int width, const QString &code,
                    QString value, bool required)
{
    if (removeCharacters(value, forbiddenInValues))
        log.append(findingLine(who, code, Finding::InvalidCharacter));
    // Not trimmed: a single leading blank before text is part of the value.
    if (required &&
        (value.isEmpty() || value == QLatin1String(" ") || value.startsWith(QLatin1String("  ")))) {
        logMandatory(log, who, code);
        value.clear();
    }
    if (value.isEmpty())
        return pair(code, QString());
    return code % QLatin1String(",\"") % QStringView(value).left(width) % QLatin1Char('"');
}

QString codeAndExactNumber(ErrorLog &log, const FieldContext &who, int width, const QString &code,
                           QString value, bool required)
{
    checkRequiredNumber(log, who, code, value, required);
    if (hasLetters(value)) {
        refuse(log,
               code + findingText(Finding::Letters, who.eng) + QLatin1Char('/') + who.paySheetName);
        value.clear();
    }
    if (value.size() > width) {
        log.append(code + findingText(Finding::ExactTooLong, who.eng) + QLatin1Char('/') +
                   sarsCodeDescription(code) + QLatin1Char('/') + who.paySheetName);
        return pair(code, value.left(width));
    }
    if (value.size() < width)
        log.append(findingLine(who, code, Finding::TooShort));
    return pair(code, value);
}

QString codeAndNumber(ErrorLog &log, const FieldContext &who, int width, const QString &code,
                      QString value, bool required)
{
    checkRequiredNumber(log, who, code, value, required);
    if (hasLetters(value)) {
        refuse(log, findingLine(who, code, Finding::Letters));
        value.clear();
    }
    if (value.size() > width) {
        log.append(findingLine(who, code, Finding::TooLong));
        return pair(code, value.left(width));
    }
    return pair(code, value);
}

} // namespace velder
