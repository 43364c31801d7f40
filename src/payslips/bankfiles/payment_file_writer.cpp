// The steps every payment-file writer runs.
#include "payslips/bankfiles/payment_file_writer.h"

#include "core/session.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace velder {

namespace {

// What the file held before the writer, to put back when a later step fails.
class FormerFile {
public:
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

} // namespace

Money PaymentBatch::total() const
{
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

QString fileCreatedText(const QString &path)
{
    return QStringLiteral("L\u00EAer suksesvol geskep\n") + QDir::toNativeSeparators(path);
}

bool allFilled(const QStringList &texts)
{
    return std::none_of(texts.begin(), texts.end(),
                        [](const QString &text) { return text.isEmpty(); });
}

QString pathInPayroll(const Session &session, const QString &fileName)
{
    return QDir(session.PayrollFolder).absoluteFilePath(fileName);
}

std::optional<PaymentBatch> writePaymentFile(Session &session, TFormdata &data,
                                             const PaymentFile &file)
{
    Prompt &prompt = session.prompt;
    if (prompt.ask(file.question, QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    if (!file.complete) {
        prompt.inform(file.completenessMessage);
        return std::nullopt;
    }
    PaymentBatch batch{paymentRows(session, data, file.method), file.countBefore, file.totalBefore};
    const QString unpayable = unpayableRowsText(batch.rows, file.method);
    if (!unpayable.isEmpty()) {
        prompt.warn(unpayable);
        return std::nullopt;
    }
    const QStringList lines = file.lines(batch);
    if (!file.afterWriting) {
        writeAnsiLines(file.path, lines);
    } else {
        const FormerFile former(file.path);
        writeAnsiLines(file.path, lines);
        try {
            if (file.afterWriting)
                file.afterWriting(batch);
        } catch (...) {
            former.restore();
            throw;
        }
    }
    if (file.showTotals)
        file.showTotals(batch);
    prompt.inform(file.successMessage);
    return batch;
}

} // namespace velder
