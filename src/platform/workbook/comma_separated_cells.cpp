// Comma-separated text read as the spreadsheet program opens it.
#include "platform/error.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/sheet_reader.h"

#include <QStringDecoder>
#include <algorithm>

namespace velder {

namespace {

// Bytes no text holds: the control characters other than tab, line ends,
// form feed and the end-of-file mark of old editors.
bool holdsBinary(const QByteArray &bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code < 0x20 && code != '\t' && code != '\n' && code != '\r' && code != '\f' &&
               code != 0x1A;
    });
}

QString decodedText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return fromCp1252(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

SheetCell fieldCell(const QString &field, const QLocale &locale, CommaFields fields)
{
    if (field.isEmpty())
        return {};
    if (fields == CommaFields::Numbers)
        if (const std::optional<double> number = sheetNumber(field, locale))
            return *number;
    return field;
}

} // namespace

SheetCells commaSeparatedCells(const QByteArray &bytes, const QLocale &locale, CommaFields fields)
{
    if (holdsBinary(bytes))
        throw Error(QStringLiteral("it is neither a workbook nor comma-separated text"));
    SheetCells cells;
    int row = 1;
    for (const QStringList &record : commaRecords(decodedText(bytes))) {
        for (int column = 1; column <= record.size(); ++column) {
            SheetCell cell = fieldCell(record[column - 1], locale, fields);
            if (!std::holds_alternative<std::monostate>(cell))
                cells[{row, column}] = std::move(cell);
        }
        ++row;
    }
    return cells;
}

} // namespace velder
