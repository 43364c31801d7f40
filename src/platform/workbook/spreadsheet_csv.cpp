// Comma-separated files for the spreadsheet program.
#include "platform/workbook/spreadsheet_csv.h"

#include "platform/text/cp1252.h"
#include "platform/text/file_dates.h"
#include "platform/workbook/comma_lines.h"

#include <algorithm>

namespace velder {

namespace {

// A number written in C notation ("-1234.5"), in the computer's marks.
QString inLocalMarks(QString number, const QLocale &locale)
{
    number.replace(u'.', locale.decimalPoint());
    if (number.startsWith(u'-'))
        number.replace(0, 1, locale.negativeSign());
    return number;
}

const QChar TextMark = u'\'';

bool runsAsFormula(QChar first)
{
    return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}

// The spreadsheet program passes over blanks and control characters before
// it looks for a formula's first character.
bool startsAFormula(QStringView text)
{
    for (const QChar c : text)
        if (!c.isSpace() && c.category() != QChar::Other_Control)
            return runsAsFormula(c);
    return false;
}

// An apostrophe before a mark or a formula's first character is marked too,
// so that the readers' taking off gives it back as it was.
bool needsMark(QStringView text)
{
    if (text.isEmpty())
        return false;
    if (text.front() != TextMark)
        return startsAFormula(text);
    return text.size() > 1 && (text[1] == TextMark || startsAFormula(text.mid(1)));
}

// The import's "Space" separator splits a cell at its blanks, and the part
// after a blank would run as a formula or leave the mark in a cell of its own.
bool blankBeforeAFormula(QStringView text)
{
    for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', at + 1))
        if (startsAFormula(text.mid(at + 1)))
            return true;
    return false;
}

bool isCellSeparator(QChar c)
{
    return c == u',' || c == u';' || c == u'\t' || c == u'|' || c == u' ';
}

// What the import takes at a cell's start as a formula or a quoted cell; a
// formula's first character alone in its cell runs nothing.
bool opensACell(QStringView text, bool afterBlank)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isSpace() || c.category() == QChar::Other_Control)
            continue;
        if (c == u'"')
            return true;
        const bool standsAlone = at + 1 == text.size() || (afterBlank && text[at + 1] == u' ');
        return runsAsFormula(c) && !standsAlone;
    }
    return false;
}

// Marked as needsMark says, at a cell start inside a text.
bool needsCellStartMark(QStringView text, bool afterBlank)
{
    if (text.isEmpty())
        return false;
    if (text.front() != TextMark)
        return opensACell(text, afterBlank);
    return text.size() > 1 && (text[1] == TextMark || opensACell(text.mid(1), afterBlank));
}

bool isCellStart(QStringView text, qsizetype at)
{
    return at == 0 || isCellSeparator(text[at - 1]);
}

bool followsABlank(QStringView text, qsizetype at)
{
    return at > 0 && text[at - 1] == u' ';
}

// The text of cellStartsMarked as it was; with `asTextToo`, the mark of
// spreadsheetText at its start taken off as well.
QString withoutMarks(const QString &text, bool asTextToo)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QStringView after = QStringView(text).mid(at + 1);
        const bool mark = text[at] == TextMark && isCellStart(text, at) &&
                          (needsCellStartMark(after, followsABlank(text, at)) ||
                           (asTextToo && at == 0 && needsMark(after)));
        if (!mark)
            plain += text[at];
    }
    return plain;
}

} // namespace

QString cellStartsMarked(const QString &text)
{
    // From the end, so that each start is judged by the text after it as the
    // reader finds it, its later marks in place.
    QString marked = text;
    for (qsizetype at = text.size(); at >= 0; --at)
        if (isCellStart(text, at) &&
            needsCellStartMark(QStringView(marked).mid(at), followsABlank(text, at)))
            marked.insert(at, TextMark);
    return marked;
}

QString withoutCellStartMarks(const QString &text)
{
    return withoutMarks(text, false);
}

QString withoutEarlierMarks(const QString &text)
{
    return withoutMarks(text, true);
}

QString spreadsheetText(const QString &text)
{
    return needsMark(text) ? TextMark + text : text;
}

QString withoutSpreadsheetMark(const QString &cell)
{
    return cell.startsWith(TextMark) && needsMark(cell.mid(1)) ? cell.mid(1) : cell;
}

QString spreadsheetTextField(const QString &text)
{
    return spreadsheetField(spreadsheetText(text));
}

QString spreadsheetCell(const QString &cell)
{
    QString bare = cell;
    bare.remove(u' ').remove(QChar::Nbsp);
    for (const QLocale &notation : {QLocale::c(), QLocale()}) {
        bool ok = false;
        notation.toDouble(bare, &ok);
        if (ok)
            return cell;
    }
    return spreadsheetText(cell);
}

QString spreadsheetValueText(const SpreadsheetValue &value, const QLocale &locale)
{
    if (const auto *text = std::get_if<QString>(&value))
        return spreadsheetText(*text);
    if (const auto *whole = std::get_if<qint64>(&value))
        return QString::number(*whole);
    if (const auto *number = std::get_if<double>(&value))
        return inLocalMarks(QString::number(*number, 'f', QLocale::FloatingPointShortest), locale);
    if (const auto *amount = std::get_if<Money>(&value))
        return inLocalMarks(amount->toShortestString(), locale);
    if (const auto *date = std::get_if<QDate>(&value))
        return fileDateText(*date);
    return {};
}

QString spreadsheetField(const QString &text)
{
    // The separators the spreadsheet program's import offers at first
    // (comma, semicolon and tab), the "|" a clerk may tick as "Other",
    // besides the quote and the line ends.
    const bool plain = std::none_of(text.begin(), text.end(),
                                    [](QChar c) {
                                        return c == u',' || c == u';' || c == u'\t' || c == u'|' ||
                                               c == u'"' || c == u'\r' || c == u'\n';
                                    }) &&
                       !blankBeforeAFormula(text);
    if (plain)
        return text;
    QString quoted = text;
    return u'"' + quoted.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QStringList spreadsheetLines(const SpreadsheetText &text, const QLocale &locale)
{
    QStringList labels;
    for (const QString &label : text.labels)
        labels.append(spreadsheetText(label));
    QStringList lines{spreadsheetField(spreadsheetText(text.title)), commaLine(labels)};
    for (const QList<SpreadsheetValue> &row : text.rows) {
        QStringList fields;
        for (const SpreadsheetValue &value : row)
            fields.append(spreadsheetValueText(value, locale));
        lines.append(commaLine(fields));
    }
    return lines;
}

void writeSpreadsheetText(const QString &path, const SpreadsheetText &text, const QLocale &locale)
{
    writeAnsiLines(path, spreadsheetLines(text, locale));
}

} // namespace velder
