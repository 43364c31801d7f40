// Reading and writing the exchange files, line by line.
#include "platform/workbook/exchange_lines.h"

#include "platform/text/cp1252.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <optional>

namespace velder {

namespace {

bool endsALine(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// A line of the text: where it starts and ends (before its line end).
struct TextLine {
    qsizetype start = 0;
    qsizetype end = 0;
    int number = 0;
};

// The lines of the text; CR LF ends one line, and a last line end opens none.
QList<TextLine> textLinesOf(QStringView text)
{
    QList<TextLine> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!endsALine(text[at]))
            continue;
        lines.append({start, at, int(lines.size()) + 1});
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.append({start, text.size(), int(lines.size()) + 1});
    return lines;
}

bool isLastOfRest(const ExchangeLayout &layout, qsizetype field)
{
    return layout.lastTakesRest && field == layout.fields - 1;
}

// The line split at its commas, as the layout says: every comma ends a
// field, but the last field of a layout so made takes the rest of the line.
QStringList splitAtCommas(QStringView line, const ExchangeLayout &layout)
{
    QStringList fields;
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma =
            isLastOfRest(layout, fields.size()) ? -1 : line.indexOf(u',', start);
        if (comma < 0) {
            fields.append(line.mid(start).toString());
            return fields;
        }
        fields.append(line.mid(start, comma - start).toString());
        start = comma + 1;
    }
}

// The text between the quotes of a field that begins and ends with a double
// quote and doubles every one between them; nothing for any other field.
std::optional<QString> insideQuotes(QStringView field)
{
    if (field.size() < 2 || field.front() != u'"' || field.back() != u'"')
        return std::nullopt;
    QString inside;
    for (qsizetype at = 1; at < field.size() - 1; ++at) {
        if (field[at] == u'"' && (at + 2 >= field.size() || field[++at] != u'"'))
            return std::nullopt;
        inside += field[at];
    }
    return inside;
}

// A field as it stands, unless a writer quoted it because it had to.
QString writtenValue(const QString &field)
{
    const std::optional<QString> inside = insideQuotes(field);
    return inside && spreadsheetField(*inside) != *inside ? *inside : field;
}

// A record read as a CSV writer writes one: a double quote at a field's
// start opens it, unless it is a lone ditto mark (directly before a comma or
// the line end), and closes it before a comma or the line end, its quotes
// between doubled.  A line end inside quotes stays in the field.
class CsvWriterReading {
public:
    CsvWriterReading(QStringView text, const ExchangeLayout &layout) : text_(text), layout_(layout)
    {}

    // False when a quote opened does not close so.
    bool read()
    {
        for (;;) {
            const bool last = isLastOfRest(layout_, fields.size());
            if (opensQuotes()) {
                if (!quotedField(last))
                    return false;
            } else {
                plainField(last);
            }
            if (at_ == text_.size() || text_[at_] != u',') {
                end = at_;
                return true;
            }
            ++at_;
        }
    }

    // A field in quotes holds a comma where the line splits: one the line's
    // own commas would cut.
    bool quotesASplitComma() const
    {
        for (qsizetype field = 0; field < fields.size(); ++field)
            if (quoted[field] && !isLastOfRest(layout_, field) && fields[field].contains(u','))
                return true;
        return false;
    }

    // At least one field quoted, and every other empty or a figure (numbers
    // and dates, which such writers may leave bare).
    bool quotesEveryText() const
    {
        for (qsizetype field = 0; field < fields.size(); ++field)
            if (!quoted[field] && !isFigure(fields[field]))
                return false;
        return quoted.contains(true);
    }

    QStringList fields;
    QList<bool> quoted;
    qsizetype end = 0; // where the record's line end or the text's end is

private:
    static bool isFigure(QStringView field)
    {
        for (const QChar c : field)
            if (!c.isDigit() && c != u'/' && c != u'-' && c != u'.' && c != u':' && c != u' ')
                return false;
        return true;
    }

    bool opensQuotes() const
    {
        if (at_ == text_.size() || text_[at_] != u'"')
            return false;
        const qsizetype next = at_ + 1;
        return next < text_.size() && text_[next] != u',' && !endsALine(text_[next]);
    }

    bool quotedField(bool last)
    {
        QString field;
        for (qsizetype at = at_ + 1; at < text_.size(); ++at) {
            if (text_[at] != u'"') {
                field += text_[at];
            } else if (at + 1 < text_.size() && text_[at + 1] == u'"') {
                field += text_[++at];
            } else {
                at_ = at + 1;
                fields.append(field);
                quoted.append(true);
                return at_ == text_.size() || endsALine(text_[at_]) ||
                       (!last && text_[at_] == u',');
            }
        }
        return false;
    }

    void plainField(bool last)
    {
        const qsizetype start = at_;
        while (at_ < text_.size() && !endsALine(text_[at_]) && (last || text_[at_] != u','))
            ++at_;
        fields.append(text_.mid(start, at_ - start).toString());
        quoted.append(false);
    }

    QStringView text_;
    const ExchangeLayout layout_;
    qsizetype at_ = 0;
};

// The fields of a line written elsewhere (exchange_lines.h).
QStringList laidOutFields(QStringView line, const ExchangeLayout &layout)
{
    QStringList fields = splitAtCommas(line, layout);
    CsvWriterReading csv(line, layout);
    if (csv.read() && (layout.fields == 0 || csv.fields.size() == layout.fields) &&
        ((layout.fields > 0 && csv.quotesASplitComma()) || csv.quotesEveryText()))
        return csv.fields;
    for (QString &field : fields)
        field = writtenValue(field);
    return fields;
}

// The fields of a line of the program's own form; nothing when the line is
// not so written.
std::optional<QStringList> ownFormFields(QStringView line, const ExchangeLayout &layout)
{
    QStringList fields;
    qsizetype at = 0;
    for (;;) {
        const bool last = isLastOfRest(layout, fields.size());
        QString field;
        if (at < line.size() && line[at] == u'"') {
            for (++at;; ++at) {
                if (at == line.size())
                    return std::nullopt;
                if (line[at] != u'"') {
                    field += line[at];
                    continue;
                }
                const QChar next = at + 1 < line.size() ? line[at + 1] : QChar();
                if (next != u'"' && next != u'r' && next != u'n')
                    break;
                field += next == u'"' ? u'"' : next == u'r' ? u'\r' : u'\n';
                ++at;
            }
            ++at;
            if (at < line.size() && (last || line[at] != u','))
                return std::nullopt;
        } else {
            const qsizetype start = at;
            while (at < line.size() && (last || line[at] != u','))
                ++at;
            field = line.mid(start, at - start).toString();
        }
        fields.append(field);
        if (at == line.size())
            return fields;
        ++at;
    }
}

// Reads the records of a text line by line.
class ExchangeSplitter {
public:
    ExchangeSplitter(const QString &text, const ExchangeLayout &layout)
        : text_(text), lines_(textLinesOf(text_)), layout_(layout)
    {
        for (qsizetype line = 0; line < lines_.size(); ++line)
            tooShort_.append(splitAtCommas(lineText(line), layout_).size() < layout_.fields);
    }

    ExchangeText split()
    {
        ExchangeText read;
        qsizetype next = 0;
        if (!lines_.isEmpty() && lineText(0) == OwnFormMark) {
            read.form = ExchangeForm::Own;
            next = 1;
        }
        while (next < lines_.size()) {
            ExchangeRecord record;
            record.line = lines_[next].number;
            const QStringView line = lineText(next);
            qsizetype taken = 1;
            if (read.form == ExchangeForm::Own) {
                const std::optional<QStringList> own = ownFormFields(line, layout_);
                record.fields = own ? *own : laidOutFields(line, layout_);
            } else if (!spanningRecord(next, record.fields, taken)) {
                record.fields = laidOutFields(line, layout_);
            }
            const qsizetype start = lines_[next].start;
            record.text = text_.mid(start, lines_[next + taken - 1].end - start);
            read.records.append(record);
            next += taken;
        }
        return read;
    }

private:
    QStringView lineText(qsizetype line) const
    {
        return QStringView(text_).mid(lines_[line].start, lines_[line].end - lines_[line].start);
    }

    // The record from line `first` on that runs over line ends inside
    // quotes, through lines each too short to be a record of its own: its
    // fields and the lines it takes.
    bool spanningRecord(qsizetype first, QStringList &fields, qsizetype &taken) const
    {
        if (layout_.fields == 0)
            return false;
        qsizetype last = first;
        while (last + 1 < lines_.size() && tooShort_[last + 1])
            ++last;
        if (last == first)
            return false;
        const qsizetype start = lines_[first].start;
        CsvWriterReading csv(QStringView(text_).mid(start, lines_[last].end - start), layout_);
        if (!csv.read() || csv.fields.size() != layout_.fields)
            return false;
        taken = 1;
        while (first + taken <= last && lines_[first + taken].start < start + csv.end)
            ++taken;
        if (taken == 1)
            return false;
        fields = csv.fields;
        return true;
    }

    const QString text_;
    const QList<TextLine> lines_;
    const ExchangeLayout layout_;
    QList<bool> tooShort_; // whether a line is too short to be a record of its own
};

bool needsQuotesInLine(const QString &field, bool commaHeld)
{
    return field.startsWith(u'"') || field.contains(u'\r') || field.contains(u'\n') ||
           (!commaHeld && field.contains(u','));
}

QString quotedForFile(const QString &field, ExchangeForm form)
{
    QString text = QString(field).replace(u'"', QStringLiteral("\"\""));
    if (form == ExchangeForm::Own)
        text.replace(u'\r', QStringLiteral("\"r")).replace(u'\n', QStringLiteral("\"n"));
    return u'"' + text + u'"';
}

bool holdsALineEnd(const QStringList &fields)
{
    for (const QString &field : fields)
        if (field.contains(u'\r') || field.contains(u'\n'))
            return true;
    return false;
}

QString quotedLine(const QStringList &fields, const ExchangeLayout &layout, ExchangeForm form)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written.append(needsQuotesInLine(field, isLastOfRest(layout, written.size()))
                           ? quotedForFile(field, form)
                           : field);
    return written.join(u',');
}

// The record's line as laid out: its fields as they stand where the line
// reads back so, else quoted where the line cannot hold them; nothing when
// neither reads back.
std::optional<QString> laidOutLine(const QStringList &fields, const ExchangeLayout &layout)
{
    if (holdsALineEnd(fields))
        return std::nullopt;
    for (const QString &line :
         {fields.join(u','), quotedLine(fields, layout, ExchangeForm::AsLaidOut)})
        if (line != OwnFormMark && laidOutFields(line, layout) == fields)
            return line;
    return std::nullopt;
}

} // namespace

ExchangeForm exchangeForm(const QList<QStringList> &records, const ExchangeLayout &layout,
                          bool marked)
{
    if (marked)
        return ExchangeForm::Own;
    for (const QStringList &fields : records)
        if (!laidOutLine(fields, layout))
            return ExchangeForm::Own;
    return ExchangeForm::AsLaidOut;
}

QString exchangeLine(const QStringList &fields, const ExchangeLayout &layout, ExchangeForm form)
{
    if (form == ExchangeForm::AsLaidOut)
        if (const std::optional<QString> line = laidOutLine(fields, layout))
            return *line;
    return quotedLine(fields, layout, form);
}

QStringList exchangeFileLines(const QList<QStringList> &records, const ExchangeLayout &layout,
                              bool marked)
{
    const ExchangeForm form = exchangeForm(records, layout, marked);
    QStringList lines;
    if (form == ExchangeForm::Own)
        lines.append(OwnFormMark);
    for (const QStringList &fields : records)
        lines.append(exchangeLine(fields, layout, form));
    return lines;
}

ExchangeText exchangeRecords(const QString &text, const ExchangeLayout &layout)
{
    return ExchangeSplitter(text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text, layout)
        .split();
}

ExchangeText readExchangeRecords(const QString &path, const ExchangeLayout &layout)
{
    return exchangeRecords(fromCp1252OrUtf8(readAnsiText(path)), layout);
}

} // namespace velder
