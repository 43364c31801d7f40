// Reading and writing comma-separated lines.
#include "platform/workbook/comma_lines.h"

#include "platform/text/cp1252.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <algorithm>

namespace velder {

namespace {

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
            } else if (c == u'"') {
                quoted_ = true;
            } else if (c == u',') {
                endField();
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
                    ++at;
                endRecord();
            } else {
                field_ += c;
            }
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

QString exchangeLine(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields) {
        const bool breaksTheLine = std::any_of(field.begin(), field.end(), [](QChar c) {
            return c == u',' || c == u'"' || c == u'\r' || c == u'\n';
        });
        written.append(breaksTheLine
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

} // namespace velder
