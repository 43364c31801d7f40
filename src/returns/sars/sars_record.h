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
// certificate file, the income-tax registration file and the two older files
// share these rows: each row says which kinds of file write it, and a table
// of changes with one column per kind says what a kind writes otherwise.
#pragma once

#include "platform/money/money.h"
#include "returns/sars/fields/code_value_writers.h"
#include "returns/sars/fields/error_log.h"
#include "returns/sars/fields/field_context.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velder {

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

enum class SarsWriter { CodeAndText, CodeAndNumber, CodeAndExactNumber };

// The files written from the same rows: the e-filing certificate file, the
// income-tax registration file, and the older registration file ("ITReg.txt")
// and certificate-layout file of the hidden writers.
enum class SarsFileKind { Certificate, Registration, OldRegistration, CertificateLayout };
constexpr std::size_t SarsFileKinds = 4;

constexpr unsigned fileKindBit(SarsFileKind kind)
{
    return 1u << unsigned(kind);
}

// The kinds of file that write a row.
template <class... Kinds> constexpr unsigned writtenIn(Kinds... kinds)
{
    return (fileKindBit(kinds) | ...);
}

constexpr unsigned EverySarsFile = (1u << SarsFileKinds) - 1;

// The value is the source's `text(field)`, or what `value` makes of the
// source when the field is not one of its own.
template <class Source> struct SarsFieldRow {
    const char16_t *code; // four digits
    const char *field = nullptr;
    QString (*value)(const Source &) = nullptr;
    SarsWriter writer = SarsWriter::CodeAndText;
    int width = 0;
    // When the field applies at all: one that does not is neither checked
    // nor written, unless `checkedWhenLeftOut`.  Nothing: always.
    bool (*condition)(const Source &) = nullptr;
    bool (*required)(const Source &) = nullptr; // nothing: never
    // A SARS reference checked before the field (when filled, or always for a
    // mandatory one): the log line when its check digit is wrong.
    const char *invalidReference = nullptr;
    unsigned files = EverySarsFile; // the kinds of file that write the field
    // A field left out by its condition is still checked: its findings are
    // logged, but cannot make the office refuse a file it is not in.
    bool checkedWhenLeftOut = false;
};

// What one kind of file writes otherwise for a field; what is not given
// stays.  A condition given as nothing means always, a required rule given
// as nothing means never.
template <class Source> struct SarsFieldChange {
    int width = 0; // 0: the same
    std::optional<SarsWriter> writer = {};
    std::optional<QString (*)(const Source &)> value = {};
    std::optional<bool (*)(const Source &)> condition = {};
    std::optional<bool (*)(const Source &)> required = {};
    bool checkedWhenLeftOut = false;
};

// A field's changes, one column per kind of file besides the certificate
// file.  The older files are written as the registration file wherever
// their own column gives nothing.
template <class Source> struct SarsFieldChanges {
    const char16_t *code;
    SarsFieldChange<Source> registration = {};
    SarsFieldChange<Source> oldRegistration = {};
    SarsFieldChange<Source> certificateLayout = {};
};

template <class Source>
void applyChange(SarsFieldRow<Source> &row, const SarsFieldChange<Source> &change)
{
    if (change.width)
        row.width = change.width;
    row.writer = change.writer.value_or(row.writer);
    row.value = change.value.value_or(row.value);
    row.condition = change.condition.value_or(row.condition);
    row.required = change.required.value_or(row.required);
    row.checkedWhenLeftOut = row.checkedWhenLeftOut || change.checkedWhenLeftOut;
}

// The rows that the kind of file writes, as it writes them.
template <class Source>
std::vector<SarsFieldRow<Source>> rowsOfKind(std::span<const SarsFieldRow<Source>> rows,
                                             std::span<const SarsFieldChanges<Source>> changes,
                                             SarsFileKind kind)
{
    std::vector<SarsFieldRow<Source>> written;
    for (SarsFieldRow<Source> row : rows) {
        if (!(row.files & fileKindBit(kind)))
            continue;
        const auto change = std::find_if(changes.begin(), changes.end(), [&](const auto &c) {
            return std::u16string_view(c.code) == row.code;
        });
        if (change != changes.end() && kind != SarsFileKind::Certificate) {
            applyChange(row, change->registration);
            if (kind == SarsFileKind::OldRegistration)
                applyChange(row, change->oldRegistration);
            if (kind == SarsFileKind::CertificateLayout)
                applyChange(row, change->certificateLayout);
        }
        written.push_back(row);
    }
    return written;
}

// The rows of every kind of file, by kind.
template <class Source>
using SarsRowsByKind = std::array<std::vector<SarsFieldRow<Source>>, SarsFileKinds>;

template <class Source>
SarsRowsByKind<Source> rowsOfEveryKind(std::span<const SarsFieldRow<Source>> rows,
                                       std::span<const SarsFieldChanges<Source>> changes)
{
    SarsRowsByKind<Source> byKind;
    for (std::size_t kind = 0; kind < SarsFileKinds; ++kind)
        byKind[kind] = rowsOfKind(rows, changes, SarsFileKind(kind));
    return byKind;
}

template <class Source> bool always(const Source &)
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
        const bool applies = !row.condition || row.condition(source);
        if (!applies && !row.checkedWhenLeftOut)
            continue;
        // The code's own characters: a file writes each row once per employee.
        const QString code =
            QString::fromRawData(reinterpret_cast<const QChar *>(row.code),
                                 qsizetype(std::char_traits<char16_t>::length(row.code)));
        const QString value = row.value ? row.value(source) : source.text(row.field);
        const bool required = row.required && row.required(source);
        if (!applies) {
            log.logOnly(
                [&] { writeSarsField(log, who, row.writer, row.width, code, value, required); });
            continue;
        }
        if (row.invalidReference && (!value.isEmpty() || required))
            checkReference(log, value, row.invalidReference);
        record.addField(writeSarsField(log, who, row.writer, row.width, code, value, required));
    }
}

} // namespace velder
