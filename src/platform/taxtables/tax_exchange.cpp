// The question and answer files and the three answering functions.
#include "platform/taxtables/tax_exchange.h"

#include "platform/error.h"
#include "platform/taxtables/tax_table.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>

namespace velder {

const QString QuestionFileName = QStringLiteral("Vraag.txt");
const QString AnswerFileName = QStringLiteral("Antwoord.txt");

namespace {

std::atomic<qint64> NanosecondsAsking = 0;

// Shortest general form with up to 15 significant digits, "." as separator.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

double numberOn(const QStringList &lines, int index, const QString &path)
{
    bool ok = false;
    const double value = index < lines.size() ? lines[index].trimmed().toDouble(&ok) : 0;
    if (!ok)
        throw Error(QStringLiteral("Line %1 of %2 is not a number").arg(index + 1).arg(path));
    return value;
}

QStringList questionLines(const TaxQuestion &question)
{
    return {numberText(question.amount), numberText(question.age),
            numberText(question.periodsPerYear), QString::number(question.year)};
}

const QTemporaryDir &madeFolder(const QTemporaryDir &folder)
{
    if (!folder.isValid())
        throw Error(QStringLiteral("Cannot make a folder for the tax question: %1")
                        .arg(folder.errorString()));
    return folder;
}

void answer(TaxCountry country, const QString &folder)
{
    const TaxQuestion question = readTaxQuestion(folder);
    const TaxTable table = findTaxTable(country, question.year);
    const double tax = periodTax(table, question.amount, question.age, question.periodsPerYear);
    writeAnsiLines(QDir(folder).filePath(AnswerFileName), {numberText(tax)}, FileLife::PrivateFolder);
}

} // namespace

void writeTaxQuestion(const QString &folder, const TaxQuestion &question)
{
    writeAnsiLines(QDir(folder).filePath(QuestionFileName), questionLines(question),
                   FileLife::PrivateFolder);
}

TaxQuestion readTaxQuestion(const QString &folder)
{
    const QString path = QDir(folder).filePath(QuestionFileName);
    const QStringList lines = readAnsiLines(path);
    return {numberOn(lines, 0, path), numberOn(lines, 1, path), numberOn(lines, 2, path),
            int(numberOn(lines, 3, path))};
}

double readTaxAnswer(const QString &folder)
{
    const QString path = QDir(folder).filePath(AnswerFileName);
    return numberOn(readAnsiLines(path), 0, path);
}

void BelastRSA(const QString &folder)
{
    answer(TaxCountry::SouthAfrica, folder);
}

void BelastNAM(const QString &folder)
{
    answer(TaxCountry::Namibia, folder);
}

void BelastSWAZ(const QString &folder)
{
    answer(TaxCountry::Eswatini, folder);
}

TaxExchange::TaxExchange()
    : question_(QDir(madeFolder(folder_).path()).filePath(QuestionFileName))
{}

double TaxExchange::ask(TaxAnswerer answerer, const TaxQuestion &question)
{
    QElapsedTimer timer;
    timer.start();
    question_.write(questionLines(question));
    answerer(folder_.path());
    const double answer = readTaxAnswer(folder_.path());
    NanosecondsAsking += timer.nsecsElapsed();
    return answer;
}

qint64 TaxExchange::nanosecondsAsking()
{
    return NanosecondsAsking;
}

} // namespace velder
