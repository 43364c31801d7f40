// A SARS record's line builder and its field writer dispatch.
#include "returns/sars/sars_record.h"

#include "core/reference_checks.h"
#include "platform/db/table/field.h"
#include "returns/sars/fields/error_log.h"

#include <cmath>

namespace velder {

void SarsRecord::addField(const QString &codeAndValue)
{
    if (codeAndValue.endsWith(QLatin1Char(',')))
        return;
    if (line_.isEmpty())
        line_.reserve(1024); // a record's usual length, grown as one piece
    line_ += codeAndValue;
    line_ += QLatin1Char(',');
    codeSum_ += codeOf(codeAndValue);
}

// The field's code, its first four characters as a number (0 when they are
// not one); a code is four digits, read without a conversion of the text.
qint64 SarsRecord::codeOf(const QString &codeAndValue)
{
    const QStringView code = QStringView(codeAndValue).left(4);
    qint64 number = 0;
    for (const QChar c : code) {
        if (c < u'0' || c > u'9')
            return code.toLongLong();
        number = number * 10 + (c.unicode() - u'0');
    }
    return code.isEmpty() ? 0 : number;
}

QString SarsRecord::finish()
{
    line_ += QLatin1String("9999");
    codeSum_ += 9999;
    return line_;
}

QString writeSarsField(ErrorLog &log, const FieldContext &who, SarsWriter writer, int width,
                       const QString &code, const QString &value, bool required)
{
    switch (writer) {
    case SarsWriter::CodeAndText:
        return codeAndText(log, who, width, code, value, required);
    case SarsWriter::CodeAndNumber:
        return codeAndNumber(log, who, width, code, value, required);
    case SarsWriter::CodeAndExactNumber:
        break;
    }
    return codeAndExactNumber(log, who, width, code, value, required);
}

QString wholeNumberText(const Field &field)
{
    return field.isNull() ? QString() : QString::number(qint64(std::llround(field.asFloat())));
}

void checkReference(ErrorLog &log, const QString &reference, const char *invalidLine)
{
    if (!validTaxRefNumber(reference))
        log.append(QString::fromLatin1(invalidLine));
}

} // namespace velder
