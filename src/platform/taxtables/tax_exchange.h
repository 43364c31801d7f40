// The exchange with the tax tables through two files in one folder: the
// question "Vraag.txt" (taxable amount of the period, age on the last day of
// the tax year, periods per year, tax year) and the answer "Antwoord.txt"
// (line 1: the period's tax).
//
// The questions are asked in a temporary folder of the asker's own (a
// `TaxExchange`, one per pay run or tax adjustment, made once for all its
// questions), so payrolls and clerks working at the same moment never read
// each other's tax.
//
// `BelastRSA`, `BelastNAM` and `BelastSWAZ` each answer the question from
// their country's table; numbers in both files use "." as the decimal
// separator whatever the locale.  South Africa and Namibia take the table of
// the tax year ending in February of the question's year, Eswatini the one of
// its tax year (July to June) ending in that year.
#pragma once

#include "platform/text/cp1252.h"

#include <QString>
#include <QTemporaryDir>

namespace velder {

extern const QString QuestionFileName; // "Vraag.txt"
extern const QString AnswerFileName;   // "Antwoord.txt"

struct TaxQuestion {
    double amount = 0;
    double age = 0;
    double periodsPerYear = 0;
    int year = 0;
};

// Writes the four lines of the question into `folder`, a folder of the
// asker's own (rewritten in place); raises Error on failure.
void writeTaxQuestion(const QString &folder, const TaxQuestion &question);
// The question in `folder`; raises Error when missing or not numbers.
TaxQuestion readTaxQuestion(const QString &folder);
// The answer's first line as a number; raises Error when missing or not a number.
double readTaxAnswer(const QString &folder);

// Each reads the question in `folder` and writes the answer there.
void belastRSA(const QString &folder);
void belastNAM(const QString &folder);
void belastSWAZ(const QString &folder);

using TaxAnswerer = void (*)(const QString &folder);

// A temporary folder of one's own for a series of questions (a pay run's):
// made once, each question and answer rewritten there in place (both files
// kept open while the exchange lives, the answering functions too write and
// read through them), removed with the object.  Raises Error when the folder
// cannot be made or a file cannot be written or read.
class TaxExchange {
public:
    TaxExchange();
    ~TaxExchange();
    TaxExchange(const TaxExchange &) = delete;
    TaxExchange &operator=(const TaxExchange &) = delete;

    // Writes the question, lets `answerer` answer it and returns the answer.
    double ask(TaxAnswerer answerer, const TaxQuestion &question);

    // The nanoseconds every exchange of the program spent asking so far
    // (question written, answered and read), so that a measurement of a step
    // can tell the exchange's time from the rest.
    static qint64 nanosecondsAsking();
    // The questions every exchange of the program asked so far.
    static qint64 questionsAsked();

private:
    QTemporaryDir folder_;
    KeptAnsiFile question_; // written by this exchange alone
    KeptAnsiFile answer_;   // written by the answering function
};

} // namespace velder
