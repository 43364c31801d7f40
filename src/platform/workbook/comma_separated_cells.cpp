// Comma-separated text read as the spreadsheet program opens it.
#include "platform/text/cp1252.h"
#include "platform/workbook/sheet_reader.h"

#include <QStringDecoder>
#include <cmath>

namespace velder {

namespace {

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

// A number when the whole field (spaces aside) reads as one, in the C
// notation or the computer's without grouping; nothing else is.
SheetCell fieldCell(const QString &field, const QLocale &locale)
{
    if (field.isEmpty())
        return {};
    const QString trimmed = field.trimmed();
    for (QLocale notation : {QLocale::c(), locale}) {
        notation.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double number = notation.toDouble(trimmed, &ok);
        if (ok && std::isfinite(number))
            return number;
    }
    return field;
}

// The fields of the text by line, as RFC 4180 reads them; a line end is CR
// LF, LF or CR.
class FieldSplitter {
public:
    FieldSplitter(SheetCells &cells, const QLocale &locale) : cells_(cells), locale_(locale) {}

    void split(const QString &text)
    {
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar c = text[at];
            if (quoted_) {
                if (c != u'"')
                    field_ += c;
                else if (at + 1 < text.size() && text[at + 1] == u'"')
                    field_ += text[++at];
                else
                    quoted_ = false;
            } else if (c == u'"') {
                quoted_ = true;
            } else if (c == u',') {
                endField();
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
                    ++at;
                endLine();
            } else {
                field_ += c;
            }
        }
        if (column_ > 1 || !field_.isEmpty())
            endLine();
    }

private:
    void endField()
    {
        SheetCell cell = fieldCell(field_, locale_);
        if (!std::holds_alternative<std::monostate>(cell))
            cells_[{row_, column_}] = std::move(cell);
        field_.clear();
        ++column_;
    }
    void endLine()
    {
        endField();
        ++row_;
        column_ = 1;
    }

    SheetCells &cells_;
    const QLocale &locale_;
    QString field_;
    bool quoted_ = false;
    int row_ = 1;
    int column_ = 1;
};

} // namespace

SheetCells commaSeparatedCells(const QByteArray &bytes, const QLocale &locale)
{
    SheetCells cells;
    FieldSplitter(cells, locale).split(decodedText(bytes));
    return cells;
}

} // namespace velder
