// The question and answer files and the three answering functions.
#include "platform/taxtables/tax_exchange.h"

#include "platform/error.h"
#include "platform/taxtables/tax_table.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <optional>

namespace velder {

const QString QuestionFileName = QStringLiteral("Vraag.txt");
const QString AnswerFileName = QStringLiteral("Antwoord.txt");

namespace {

std::atomic<qint64> NanosecondsAsking = 0;
std::atomic<qint64> QuestionsAsked = 0;

// The number as printf's "%.15g" writes it: the digits rounded to 15
// significant ones, trailing zeros dropped, plain from 1e-4 up to 1e15 and
// with an exponent of at least two digits beyond.
// The 15-digit conversion is slow; most numbers (amounts, ages, years) read
// back from at most 15 shortest digits, which are the same digits (a double
// lies nearer to them than half a unit of the 15th), so only the layout is
// done here.
char *writeGeneral(char *first, char *last, double value)
{
    char *const end = std::to_chars(first, last, value, std::chars_format::scientific).ptr;
    char *const number = first + (*first == '-');
    const char *const exponentMark = std::find(number, end, 'e');
    std::array<char, 24> digits{};
    int count = 0;
    for (const char *at = number; at < exponentMark && count < int(digits.size()); ++at)
        if (*at != '.')
            digits[count++] = *at;
    int exponent = 0;
    if (exponentMark == end || count > 15 ||
        std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent).ec !=
            std::errc())
        return std::to_chars(first, last, value, std::chars_format::general, 15).ptr;
    if (exponent < -4 || exponent >= 15)
        return end; // written with its exponent already
    if (exponent < 0) {
        char *const zeros = std::copy_n("0.", 2, number);
        return std::copy_n(digits.data(), count, std::fill_n(zeros, -exponent - 1, '0'));
    }
    const int whole = exponent + 1;
    char *out = std::copy_n(digits.data(), std::min(count, whole), number);
    out = std::fill_n(out, std::max(0, whole - count), '0');
    if (count > whole) {
        *out++ = '.';
        out = std::copy_n(digits.data() + whole, count - whole, out);
    }
    return out;
}

// Appends the number as writeGeneral writes it ("0" for minus zero) and the
// line's end.
void appendNumberLine(QByteArray &text, double value)
{
    std::array<char, 48> line{};
    char *end = writeGeneral(line.data(), line.data() + line.size() - 2, value + 0.0);
    *end++ = '\r';
    *end++ = '\n';
    text.append(line.data(), end - line.data());
}

// The line's number: a plain one ("-12.5", "1e+20") by the standard
// conversion, anything else as QString reads the line's Windows-1252 text.
std::optional<double> numberOfLine(QByteArrayView line)
{
    line = line.trimmed();
    double value = 0;
    const char *end = line.data() + line.size();
    if (const auto [at, error] = std::from_chars(line.data(), end, value);
        error == std::errc() && at == end)
        return value;
    bool ok = false;
    value = fromCp1252(line.toByteArray()).trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The number on line `index` (from 0) of a file's text, lines ending in CR
// LF or LF.
double numberOn(QByteArrayView text, int index, const QString &path)
{
    qsizetype start = 0;
    for (int line = 0; line < index && start < text.size(); ++line) {
        const qsizetype end = text.indexOf('\n', start);
        start = end < 0 ? text.size() : end + 1;
    }
    if (start < text.size()) {
        const qsizetype end = text.indexOf('\n', start);
        QByteArrayView line = text.sliced(start, (end < 0 ? text.size() : end) - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (const std::optional<double> value = numberOfLine(line))
            return *value;
    }
    throw Error(QStringLiteral("Line %1 of %2 is not a number").arg(index + 1).arg(path));
}

QByteArray questionText(const TaxQuestion &question)
{
    QByteArray text;
    text.reserve(80);
    appendNumberLine(text, question.amount);
    appendNumberLine(text, question.age);
    appendNumberLine(text, question.periodsPerYear);
    appendNumberLine(text, question.year);
    return text;
}

TaxQuestion questionOn(QByteArrayView text, const QString &path)
{
    return {numberOn(text, 0, path), numberOn(text, 1, path), numberOn(text, 2, path),
            int(numberOn(text, 3, path))};
}

QByteArray answerText(double tax)
{
    QByteArray text;
    appendNumberLine(text, tax);
    return text;
}

// A pay run rewrites both files once an employee, nearly always to another
// length: where the machine keeps a folder in memory (the user's runtime
// folder, else the shared-memory one), that change costs no disk journal.
QString exchangeFolderTemplate()
{
    for (const QString &memory :
         {qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/dev/shm")}) {
        const QFileInfo folder(memory);
        if (!memory.isEmpty() && folder.isDir() && folder.isWritable())
            return QDir(memory).filePath(QStringLiteral("velder-tax-XXXXXX"));
    }
    return QDir(QDir::tempPath()).filePath(QStringLiteral("velder-tax-XXXXXX"));
}

const QTemporaryDir &madeFolder(const QTemporaryDir &folder)
{
    if (!folder.isValid())
        throw Error(QStringLiteral("Cannot make a folder for the tax question: %1")
                        .arg(folder.errorString()));
    return folder;
}

// The question and answer files a live exchange keeps open, by its folder:
// answering its questions reads and writes them in place rather than opening
// both files by name for every question.
struct OpenExchange {
    KeptAnsiFile *question;
    KeptAnsiFile *answer;
};

QMutex OpenExchangesLock;
QHash<QString, OpenExchange> OpenExchanges;

std::optional<OpenExchange> openExchangeIn(const QString &folder)
{
    const QMutexLocker locker(&OpenExchangesLock);
    const auto found = OpenExchanges.constFind(folder);
    if (found == OpenExchanges.cend())
        return std::nullopt;
    return *found;
}

void answer(TaxCountry country, const QString &folder)
{
    const std::optional<OpenExchange> open = openExchangeIn(folder);
    const TaxQuestion question =
        open ? questionOn(open->question->text(), open->question->path()) : readTaxQuestion(folder);
    const TaxTable &table = findTaxTable(country, question.year);
    const QByteArray answer =
        answerText(periodTax(table, question.amount, question.age, question.periodsPerYear));
    if (open)
        open->answer->write(answer);
    else
        writeAnsiText(QDir(folder).filePath(AnswerFileName), answer, FileLife::PrivateFolder);
}

} // namespace

void writeTaxQuestion(const QString &folder, const TaxQuestion &question)
{
    writeAnsiText(QDir(folder).filePath(QuestionFileName), questionText(question),
                  FileLife::PrivateFolder);
}

TaxQuestion readTaxQuestion(const QString &folder)
{
    const QString path = QDir(folder).filePath(QuestionFileName);
    return questionOn(readAnsiText(path), path);
}

double readTaxAnswer(const QString &folder)
{
    const QString path = QDir(folder).filePath(AnswerFileName);
    return numberOn(readAnsiText(path), 0, path);
}

void belastRSA(const QString &folder)
{
    answer(TaxCountry::SouthAfrica, folder);
}

void belastNAM(const QString &folder)
{
    answer(TaxCountry::Namibia, folder);
}

void belastSWAZ(const QString &folder)
{
    answer(TaxCountry::Eswatini, folder);
}

TaxExchange::TaxExchange()
    : folder_(exchangeFolderTemplate()),
      question_(QDir(madeFolder(folder_).path()).filePath(QuestionFileName)),
      answer_(QDir(folder_.path()).filePath(AnswerFileName))
{
    const QMutexLocker locker(&OpenExchangesLock);
    OpenExchanges.insert(folder_.path(), {&question_, &answer_});
}

TaxExchange::~TaxExchange()
{
    const QMutexLocker locker(&OpenExchangesLock);
    OpenExchanges.remove(folder_.path());
}

double TaxExchange::ask(TaxAnswerer answerer, const TaxQuestion &question)
{
    QElapsedTimer timer;
    timer.start();
    question_.write(questionText(question));
    answerer(folder_.path());
    const double answer = numberOn(answer_.text(), 0, answer_.path());
    NanosecondsAsking += timer.nsecsElapsed();
    ++QuestionsAsked;
    return answer;
}

qint64 TaxExchange::nanosecondsAsking()
{
    return NanosecondsAsking;
}

qint64 TaxExchange::questionsAsked()
{
    return QuestionsAsked;
}

} // namespace velder
