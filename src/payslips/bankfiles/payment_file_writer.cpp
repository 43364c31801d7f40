// The steps every payment-file writer runs.
#include "payslips/bankfiles/payment_file_writer.h"

#include "core/session.h"
#include "payslips/bankfiles/field_formatters.h"
#include "platform/error.h"
#include "platform/files/whole_file.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace velder {

namespace {

// What the file held before the writer, to put back when a later step fails.
class FormerFile {
public:
    // Must be built before the file is overwritten. existed_ tells a missing file from an empty
    // one, since both give no lines: restore() removes the first and writes the second back empty.
    explicit FormerFile(const QString &path) : path_(path), existed_(QFileInfo::exists(path))
    {
        if (existed_)
            lines_ = readAnsiLines(path);
    }
    void restore() const
    {
        if (existed_)
            writeAnsiLines(path_, lines_);
        else
            QFile::remove(path_);
    }

private:
    QString path_;
    bool existed_;
    QStringList lines_;
};

// The lines, each ending in CR LF, in the file's encoding, replacing the file
// only once they are all on the disk.
void writeLines(const QString &path, const QStringList &lines, FileEncoding encoding)
{
    if (encoding == FileEncoding::Windows1252) {
        writeAnsiLines(path, lines);
        return;
    }
    QByteArray data;
    // The last line gets its CR LF too, and an empty list gives an empty file.
    for (const QString &line : lines)
        data.append(line.toUtf8()).append("\r\n");
    writeWholeFile(path, data);
}

} // namespace

Money PaymentBatch::total() const
{
    // Starts from the earlier records' total: 100.00 before and rows of 20.00 and 30.00 give
    // 150.00.
    Money total = totalBefore;
    for (const PaymentRow &row : rows)
        total += row.amount;
    return total;
}

QString incompleteBoxesText(bool eng)
{
    return eng ? QStringLiteral(
                     "Filename and/or bankstatement descriptions is not completed. Please complete")
               : QStringLiteral(
                     "Die l\u00EAernaam of bankstaat beskrywings is leeg. Stel eers reg.");
}

void PaymentFile::requireBoxes(bool filled, const QString &emptyMessage, const QStringList &faults)
{
    // An empty box takes precedence: its message is shown alone, even when faults were found in
    // the others.
    complete = filled && faults.isEmpty();
    completenessMessage = filled ? faults.join(u'\n') : emptyMessage;
}

QString emptyFileNameText()
{
    return QStringLiteral("Filename or some fields are empty. Please complete.");
}

QString fileDoneText(const QString &message, const QString &path)
{
    return message + u'\n' + QDir::toNativeSeparators(path);
}

QString fileCreatedText(bool eng, const QString &path)
{
    return fileDoneText(pick(eng, QStringLiteral("L\u00EAer suksesvol geskep"),
                             QStringLiteral("File created successfully")),
                        path);
}

QString informationWrittenText(const QString &path)
{
    return fileDoneText(QStringLiteral("Inligting suksesvol uitgevoer"), path);
}

bool matchesWhole(const QString &text, const QString &pattern)
{
    // The anchored pattern groups the whole expression, so with "a|b" the text "b" matches and
    // "ab" does not. An invalid pattern matches nothing.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

QString withoutSeparators(const QString &text)
{
    QString safe = text;
    // Each character is replaced by one blank, so the length stays the same: "Smith, J" keeps its
    // eight characters and now has two blanks in the middle.
    for (const QChar separator : {u',', u'"', u'\r', u'\n'})
        safe.replace(separator, u' ');
    return safe;
}

QString separatorFault(const QString &box, const QString &text)
{
    // Compares with the cleaned text, so this check and the replacement can't disagree on which
    // characters are separators.
    if (withoutSeparators(text) == text)
        return {};
    return QStringLiteral("The %1 holds a comma, double quote or line break, which would split "
                          "the file's fields.")
        .arg(box);
}

QString separatorsReplacedText(const QStringList &who)
{
    if (who.isEmpty())
        return {};
    return QStringLiteral("A comma, double quote or line break in these names was written as a "
                          "blank:\n") +
           who.join(u'\n');
}

bool allFilled(const QStringList &texts)
{
    // Blanks alone count as filled, and an empty list gives true.
    return std::none_of(texts.begin(), texts.end(),
                        [](const QString &text) { return text.isEmpty(); });
}

QString pathInPayroll(const Session &session, const QString &fileName)
{
    // QDir returns an absolute name as it stands, so a full path typed in the box overrides the
    // payroll folder.
    return QDir(session.payrollFolder).absoluteFilePath(fileName);
}

std::optional<PaymentBatch> writePaymentFile(Session &session, DataModule &data,
                                             const PaymentFile &file)
{
    Prompt &prompt = session.prompt;
    if (prompt.ask(file.question, QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    if (!file.complete) {
        prompt.inform(file.completenessMessage);
        return std::nullopt;
    }
    // The earlier count and total travel with the rows: with countBefore 5 and three rows, count()
    // gives 8 and the first row has sequence number 6.
    PaymentBatch batch{paymentRows(session, data, file.method), file.countBefore, file.totalBefore};
    // One unpayable row stops the whole batch; it is not left out, as the file would then silently
    // pay fewer people than the sheet says.
    const QString unpayable = unpayableRowsText(batch.rows, file.method);
    if (!unpayable.isEmpty()) {
        prompt.warn(unpayable);
        return std::nullopt;
    }
    QStringList lines;
    try {
        // The lines callback must be set, since calling an empty std::function raises. It may also
        // fill lists of its caller, such as the names that lost a separator.
        lines = file.lines(batch);
    } catch (const TooManyEntries &) {
        // Only this exception is turned into a message in the user's language; others from the
        // callback pass through unchanged.
        throw Error(tooManyEntriesText(session.english));
    }
    if (!file.afterWriting) {
        writeLines(file.path, lines, file.encoding);
    } else {
        // Taken before writeLines, after which the old contents would be gone. Without an
        // afterWriting step nothing can fail between writing and the end that needs them.
        const FormerFile former(file.path);
        writeLines(file.path, lines, file.encoding);
        try {
            if (file.afterWriting)
                file.afterWriting(batch);
        } catch (...) {
            // Only the file is put back; whatever afterWriting changed elsewhere before it failed
            // is its own to undo. The same exception then goes on to the caller.
            former.restore();
            throw;
        }
    }
    if (file.showTotals)
        file.showTotals(batch);
    prompt.inform(file.successMessage);
    return batch;
}

QStringList csvLines(const QList<PaymentRow> &rows, const CsvLine &line, QStringList &changed)
{
    QStringList lines;
    for (const PaymentRow &row : rows) {
        // Starts afresh for each row, so a callback that only ever sets the flag cannot mark the
        // rows after it.
        bool lostSeparator = false;
        lines.append(line(row, lostSeparator));
        if (lostSeparator)
            changed.append(row.who());
    }
    return lines;
}

std::optional<PaymentBatch> writeCsvPaymentFile(Session &session, DataModule &data,
                                                const PaymentFile &file, const QStringList &changed)
{
    // changed must be the very list that file.lines appends to: it is still empty when this call
    // begins and is filled during it.
    std::optional<PaymentBatch> batch = writePaymentFile(session, data, file);
    if (batch && !changed.isEmpty())
        session.prompt.inform(separatorsReplacedText(changed));
    return batch;
}

} // namespace velder
