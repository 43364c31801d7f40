// One record (line) of a SARS code-and-value file and the tables of rows its
// fields are written from.
//
// A record is a run of "code,value," fields ended by the code 9999 alone: the
// record appends each field present with its comma and adds its code to its
// code sum.  A table of `SarsFieldRow`s says for each field its
// value, writer and width, when it stands in the record and when its writer
// logs an empty value; `writeFields` walks such a table for one source (the
// employer, or the pay sheet's current employee).  The e-filing certificate
// file and the income-tax registration file share these rows.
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
    // Appends "code,value," and adds the code to the code sum.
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

// When a field stands in the record, besides its row's condition.
enum class Presence {
    Always,           // whenever the condition holds
    WhenFilled,       // and the written value is not empty
    RequiredOrFilled, // and the field is required or its value is filled
};

// The value is the source's `text(field)`, or what `value` makes of the
// source when the field is not one of its own.
template <class Source>
struct SarsFieldRow {
    const char16_t *code; // four digits
    const char *field = nullptr;
    QString (*value)(const Source &) = nullptr;
    SarsWriter writer = SarsWriter::VA;
    int width = 0;
    Presence presence = Presence::Always;
    bool (*condition)(const Source &) = nullptr; // nothing: always
    bool (*required)(const Source &) = nullptr;  // nothing: never
    // A SARS reference checked before the field (when filled, or always for a
    // field that always stands): the log line when its check digit is wrong.
    const char *invalidReference = nullptr;
};

template <class Source>
bool always(const Source &)
{
    return true;
}

// Runs the writer (its log lines come whether or not the field then stands).
QString writeSarsField(ErrorLog &log, const FieldContext &who, SarsWriter writer, int width,
                       const QString &code, const QString &value, bool required);
// A floating field as a whole number without blanks ("" when empty).
QString wholeNumberText(const Field &field);
// Whether a written "code,value" holds no value.
bool isEmptyField(const QString &codeAndValue);
// The reference check of a row, logged when it fails.
void checkReference(ErrorLog &log, const QString &reference, const char *invalidLine);

// Writes every row of the table that stands for the source into the record.
template <class Source>
void writeFields(std::span<const SarsFieldRow<Source>> rows, const Source &source, ErrorLog &log,
                 const FieldContext &who, SarsRecord &record)
{
    for (const SarsFieldRow<Source> &row : rows) {
        // The code's own characters: a file writes each row once per employee.
        const QString code =
            QString::fromRawData(reinterpret_cast<const QChar *>(row.code),
                                 qsizetype(std::char_traits<char16_t>::length(row.code)));
        const QString value = row.value ? row.value(source) : source.text(row.field);
        const bool required = row.required && row.required(source);
        if (row.invalidReference && (!value.isEmpty() || row.presence == Presence::Always))
            checkReference(log, value, row.invalidReference);
        const QString written =
            writeSarsField(log, who, row.writer, row.width, code, value, required);
        if (row.condition && !row.condition(source))
            continue;
        const bool filled = !isEmptyField(written);
        if ((row.presence == Presence::WhenFilled && !filled) ||
            (row.presence == Presence::RequiredOrFilled && !required && !filled))
            continue;
        record.addField(written);
    }
}

} // namespace velder
