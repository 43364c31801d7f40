// Reading and writing comma-separated lines.
#include "platform/workbook/comma_lines.h"

#include "platform/text/cp1252.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <optional>

namespace velder {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The length of the line end at `at`: CR LF, LF or CR.
qsizetype lineEndLength(QStringView text, qsizetype at)
{
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

// The line ends of the text, CR LF counted once.
int lineEnds(QStringView text)
{
    int ends = 0;
    for (qsizetype at = 0; at < text.size(); ++at)
        if (isLineEnd(text[at])) {
            at += lineEndLength(text, at) - 1;
            ++ends;
        }
    return ends;
}

// Splits the text into records and fields; a line end inside double quotes
// stays in its field as it stands.
class RecordSplitter {
public:
    QList<QStringList> split(const QString &text)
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
            } else if (c == u'"' && atFieldStart_) {
                quoted_ = true;
            } else if (c == u',') {
                endField();
                continue;
            } else if (isLineEnd(c)) {
                at += lineEndLength(text, at) - 1;
                endRecord();
                continue;
            } else {
                field_ += c;
            }
            atFieldStart_ = false;
        }
        if (!fields_.isEmpty() || !field_.isEmpty() || quoted_)
            endRecord(); // a last line without its line end, or an unclosed quote
        return records_;
    }

private:
    void endField()
    {
        fields_.append(withoutSpreadsheetMark(field_));
        field_.clear();
        atFieldStart_ = true;
    }
    void endRecord()
    {
        endField();
        records_.append(fields_);
        fields_.clear();
    }

    QList<QStringList> records_;
    QStringList fields_;
    QString field_;
    bool quoted_ = false;
    bool atFieldStart_ = true;
};

// Whether exchangeLine writes the text in quotes.
bool needsExchangeQuotes(QStringView text, bool commaHeld)
{
    return text.startsWith(u'"') || text.contains(u'\r') || text.contains(u'\n') ||
           (!commaHeld && text.contains(u','));
}

// Whether the program quoted the text in such a file: as exchangeLine does,
// or as its earlier versions did, which quoted every field commaLine quotes.
bool quotedByTheProgram(const QString &text, bool commaHeld)
{
    return needsExchangeQuotes(text, commaHeld) || spreadsheetField(text) != text;
}

// Reads the records of an exchange file.
class ExchangeSplitter {
public:
    ExchangeSplitter(const QString &text, const ExchangeLayout &layout)
        : text_(text), layout_(layout)
    {}

    QList<ExchangeRecord> split()
    {
        QList<ExchangeRecord> records;
        while (at_ < text_.size())
            records.append(record());
        return records;
    }

private:
    ExchangeRecord record()
    {
        const qsizetype start = at_;
        ExchangeRecord record;
        record.line = line_;
        for (;;) {
            const bool last = layout_.fields > 0 && record.fields.size() == layout_.fields - 1;
            record.fields.append(field(last));
            if (at_ < text_.size() && text_[at_] == u',') {
                ++at_;
                continue;
            }
            record.text = text_.mid(start, at_ - start);
            line_ += lineEnds(record.text) + 1;
            if (at_ < text_.size())
                at_ += lineEndLength(text_, at_);
            return record;
        }
    }

    QString field(bool last)
    {
        if (const std::optional<QString> quoted = quotedField(last))
            return *quoted;
        const qsizetype start = at_;
        while (at_ < text_.size() && !isLineEnd(text_[at_]) && (last || text_[at_] != u','))
            ++at_;
        return text_.mid(start, at_ - start);
    }

    // The field at the reading place when the program quoted it; the place
    // is then after its closing quote.
    std::optional<QString> quotedField(bool last)
    {
        if (at_ >= text_.size() || text_[at_] != u'"')
            return std::nullopt;
        QString field;
        for (qsizetype at = at_ + 1; at < text_.size(); ++at) {
            if (text_[at] != u'"') {
                field += text_[at];
            } else if (at + 1 < text_.size() && text_[at + 1] == u'"') {
                field += text_[++at];
            } else {
                const qsizetype after = at + 1;
                const bool ends = after == text_.size() || isLineEnd(text_[after]) ||
                                  (!last && text_[after] == u',');
                if (!ends || !quotedByTheProgram(field, last && layout_.lastHoldsCommas))
                    return std::nullopt;
                at_ = after;
                return field;
            }
        }
        return std::nullopt;
    }

    const QString &text_;
    const ExchangeLayout layout_;
    qsizetype at_ = 0;
    int line_ = 1;
};

} // namespace

QString commaLine(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written.append(spreadsheetField(field));
    return written.join(u',');
}

QString exchangeLine(const QStringList &fields, const ExchangeLayout &layout)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields) {
        const bool commaHeld = layout.lastHoldsCommas && written.size() == layout.fields - 1;
        written.append(needsExchangeQuotes(field, commaHeld)
                           ? u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"'
                           : field);
    }
    return written.join(u',');
}

QList<QStringList> commaRecords(const QString &text)
{
    return RecordSplitter().split(text);
}

QList<QStringList> readCommaFile(const QString &path)
{
    return commaRecords(readAnsiLines(path).join(u'\n'));
}

QList<ExchangeRecord> exchangeRecords(const QString &text, const ExchangeLayout &layout)
{
    return ExchangeSplitter(text, layout).split();
}

QList<ExchangeRecord> readExchangeRecords(const QString &path, const ExchangeLayout &layout)
{
    return exchangeRecords(fromCp1252(readAnsiText(path)), layout);
}

} // namespace velder
