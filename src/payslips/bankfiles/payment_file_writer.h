// The one frame of every bank, card and wallet file writer.
//
// Its steps, in order: ask the writer's question (No ends it); check that the
// required boxes are filled (else the writer's completeness message); take the
// rows of the writer's payment method, list those it cannot pay (and stop
// there), and build every line of the file before anything is written, so
// that a value that does not fit stops the writer with the file untouched;
// write the lines whole through a temporary file (Windows-1252 or, for XML,
// UTF-8; CR LF; no byte-order mark); put the pay sheet back on its first
// row; show the count and total; say it is done.
#pragma once

#include "payslips/bankfiles/payment_rows.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace velder {

class DataModule;
struct Session;

// The rows one run takes, after the records a batch already holds (the
// master batch adds to a file that earlier payrolls began).
struct PaymentBatch {
    QList<PaymentRow> rows;
    qint64 countBefore = 0;
    Money totalBefore;

    qint64 count() const { return countBefore + rows.size(); }
    Money total() const;
    // The sequence number of rows[index]: the batch counts on from countBefore.
    qint64 sequence(qsizetype index) const { return countBefore + index + 1; }
};

enum class FileEncoding { Windows1252, Utf8 };

struct PaymentFile {
    QString question; // the confirmation, in the language chosen
    bool complete = true;
    QString completenessMessage;
    QString method = BankTransferMethod;
    QString path;
    FileEncoding encoding = FileEncoding::Windows1252;
    qint64 countBefore = 0;
    Money totalBefore;
    // Every line of the file; raises Error when a value does not fit.
    std::function<QStringList(const PaymentBatch &)> lines;
    // Runs once the file is written; when it raises, the file is put back as
    // it was.
    std::function<void(const PaymentBatch &)> afterWriting;
    // Fills the page's count and total boxes.
    std::function<void(const PaymentBatch &)> showTotals;
    QString successMessage;

    // Completeness: `emptyMessage` when a required box is empty, else the
    // faults of the filled boxes, one a line.
    void requireBoxes(bool filled, const QString &emptyMessage, const QStringList &faults);
};

// Runs the writer.  Nothing when the person said No, a required box is empty
// or a row cannot be paid (the message was shown); raises Error when the file cannot be built
// or written, leaving it as it was.
std::optional<PaymentBatch> writePaymentFile(Session &session, DataModule &data,
                                             const PaymentFile &file);

// "Filename and/or bankstatement descriptions is not completed. Please complete"
QString incompleteBoxesText(bool eng);
// "Filename or some fields are empty. Please complete." (in both languages)
QString emptyFileNameText();
// "Lêer suksesvol geskep" ("File created successfully") and, on the next
// line, where the file is.
QString fileCreatedText(bool eng, const QString &path);
// "Inligting suksesvol uitgevoer" (in both languages) and where the file is.
QString informationWrittenText(const QString &path);
// A writer's own success message and, on the next line, where the file is.
QString fileDoneText(const QString &message, const QString &path);

// True when the whole text matches the regular expression.
bool matchesWhole(const QString &text, const QString &pattern);

// A comma, double quote, carriage return or line feed would split or end a
// field of a comma-separated file: each becomes a blank.
QString withoutSeparators(const QString &text);

// Empty, or that the box's text holds a character that would split a field
// of a comma-separated file ("The Employer Reference holds a comma, ...").
QString separatorFault(const QString &box, const QString &text);

// After a comma-separated file: whose names lost a separator, or nothing
// when no one's did.
QString separatorsReplacedText(const QStringList &who);

// The line of a row of a comma-separated file; `changed` is set when a text
// of the row lost a separator.
using CsvLine = std::function<QString(const PaymentRow &row, bool &changed)>;

// One line per row; the rows whose texts lost a separator are added to `changed`.
QStringList csvLines(const QList<PaymentRow> &rows, const CsvLine &line, QStringList &changed);

// writePaymentFile, and once the file is written, whose names lost a
// separator (`changed`, filled while the lines were built).
std::optional<PaymentBatch> writeCsvPaymentFile(Session &session, DataModule &data,
                                                const PaymentFile &file,
                                                const QStringList &changed);

// True when no text is empty.
bool allFilled(const QStringList &texts);

// A file name typed without a folder lies in the open payroll's folder.
QString pathInPayroll(const Session &session, const QString &fileName);

} // namespace velder
