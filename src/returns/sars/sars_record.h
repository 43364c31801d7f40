// One record (line) of a SARS code-and-value file and the tables of rows its
// fields are written from.
//
// A record is a run of "code,value," fields ended by the code 9999 alone: the
// record appends each field that has a value with its comma and adds its code
// to its code sum; a field without a value is left out (SARS refuses
// "code,," in the file; a mandatory one was logged by its writer).  A table
// of `SarsFieldRow`s says for each field its value, writer and width, when it
// applies and when it is mandatory; `writeFields` walks such a table for one
// source (the employer, or the pay sheet's current employee).  The e-filing
// certificate file and the income-tax registration file share these rows.
#pragma once

#include "platform/money/money.h"
#include "returns/sars/code_value_writers.h"
#include "returns/sars/field_context.h"

#include <QString>
#include <span>
#include <string>

namespace velder {

class ErrorLog;
class Field;

class SarsRecord {
public:
    // Appends "code,value," and adds the code to the code sum; "code," alone
    // is left out.
    void addField(const QString &codeAndValue);
    // Appends "9999", adds it to the code sum and gives the line.
    QString finish();

    qint64 codeSum() const { return codeSum_; }
    // The amounts written in the record, as the trailer's 6030 sums them.
    Money amountTotal() const { return amountTotal_; }
    void addAmount(Money amount) { amountTotal_ += amount; }

private:
    static qint64 codeOf(const QString &codeAndValue);

    QString line_;
    qint64 codeSum_ = 0;
    Money amountTotal_;
};

enum class SarsWriter { VA, VN, VNPresies };

// The files written from the same rows: the e-filing certificate file and the
// income-tax registration file.
enum class SarsFileKind { Certificate, Registration };

// The value is the source's `text(field)`, or what `value` makes of the
// source when the field is not one of its own.
template <class Source>
struct SarsFieldRow {
    const char16_t *code; // four digits
    const char *field = nullptr;
    QString (*value)(const Source &) = nullptr;
    SarsWriter writer = SarsWriter::VA;
    int width = 0;
    // When the field applies at all: one that does not is neither checked
    // nor written.  Nothing: always.
    bool (*condition)(const Source &) = nullptr;
    bool (*required)(const Source &) = nullptr; // nothing: never
    // A SARS reference checked before the field (when filled, or always for a
    // mandatory one): the log line when its check digit is wrong.
    const char *invalidReference = nullptr;
};

template <class Source>
bool always(const Source &)
{
    return true;
}

// Runs the writer.
QString writeSarsField(ErrorLog &log, const FieldContext &who, SarsWriter writer, int width,
                       const QString &code, const QString &value, bool required);
// A floating field as a whole number without blanks ("" when empty).
QString wholeNumberText(const Field &field);
// The reference check of a row, logged when it fails.
void checkReference(ErrorLog &log, const QString &reference, const char *invalidLine);

// Checks every row of the table that applies to the source and writes those
// with a value into the record.
template <class Source>
void writeFields(std::span<const SarsFieldRow<Source>> rows, const Source &source, ErrorLog &log,
                 const FieldContext &who, SarsRecord &record)
{
    for (const SarsFieldRow<Source> &row : rows) {
        if (row.condition && !row.condition(source))
            continue;
        // The code's own characters: a file writes each row once per employee.
        const QString code =
            QString::fromRawData(reinterpret_cast<const QChar *>(row.code),
                                 qsizetype(std::char_traits<char16_t>::length(row.code)));
        const QString value = row.value ? row.value(source) : source.text(row.field);
        const bool required = row.required && row.required(source);
        if (row.invalidReference && (!value.isEmpty() || required))
            checkReference(log, value, row.invalidReference);
        record.addField(writeSarsField(log, who, row.writer, row.width, code, value, required));
    }
}

} // namespace velder
