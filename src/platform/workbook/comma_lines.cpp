// Reading and writing comma-separated lines.
#include "platform/workbook/comma_lines.h"

#include "platform/text/cp1252.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <utility>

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

// Splits the text into records and fields; a line end inside double quotes
// stays in its field as it stands.
class RecordSplitter {
public:
    QList<CommaRecord> split(const QString &text)
    {
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar c = text[at];
            if (quoted_) {
                if (isLineEnd(c) && lineEndLength(text, at) == 1)
                    ++line_; // CR LF counted at its LF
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
                recordLine_ = ++line_;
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
        records_.append({fields_, recordLine_});
        fields_.clear();
    }

    QList<CommaRecord> records_;
    int line_ = 1;       // the line the reading is on
    int recordLine_ = 1; // the line the record being read starts on
    QStringList fields_;
    QString field_;
    bool quoted_ = false;
    bool atFieldStart_ = true;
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

QList<QStringList> commaRecords(const QString &text)
{
    QList<QStringList> records;
    for (CommaRecord &record : RecordSplitter().split(text))
        records.append(std::move(record.fields));
    return records;
}

QList<CommaRecord> readCommaFileRecords(const QString &path)
{
    return RecordSplitter().split(readTextLines(path).join(u'\n'));
}

QList<QStringList> readCommaFile(const QString &path)
{
    return commaRecords(readTextLines(path).join(u'\n'));
}

} // namespace velder
