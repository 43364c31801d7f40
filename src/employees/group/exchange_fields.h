// What the employee exchange files share: where a file lies, how a master
// field is written into a file and read back, the certificate details'
// columns, the faults that name a line, and the master looked up by number.
//
// Dates are written in the computer's short date format with the year in
// four digits, so that a birth date of 2005 does not come back as 1905 where
// the short format holds two; reading takes that format and the computer's
// own.  A number field is written as a plain whole number.
#pragma once

#include "platform/prompt/prompt.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <variant>

namespace velder {

class Field;
class DataModule;
class Table;
struct ExchangeLayout;
struct ExchangeText;
struct Session;

// A text read from a file as its field takes it: empty, text, whole number,
// number or date.
using ExchangeValue = std::variant<std::monostate, QString, qint64, double, QDate>;

// Where a text was read, for the faults: the file's name and its line (from
// 1); the file's name may be followed by the field's (fieldPlace).
struct LinePlace {
    QString file;
    int line = 0;
};

// The place of a field of the line: "<file>, <field>".
LinePlace fieldPlace(const LinePlace &line, const QString &field);

// The file of the payroll folder.
QString payrollFilePath(const Session &session, const QString &fileName);

// The field's value as the files write it (dates in the files' own format,
// platform/text/file_dates.h); an empty field is empty.
QString exchangeFieldText(const Field &field);

// "Line <n> of <file>: '<text>' <what>", a long text cut short and its
// control characters shown as "?".
QString lineFault(const LinePlace &place, const QString &text, const QString &what);

// The text as the field takes it; raises Error with the line's fault when it
// does not read (a date, a whole number, a text longer than the field).
ExchangeValue exchangeValue(const Field &field, const QString &text, const LinePlace &place);

// A bank account number of a file as exchangeValue reads it, checked first as
// the company dialog checks the company's (isBankAccountNumber).
ExchangeValue bankAccountValue(const Field &field, const QString &text, const LinePlace &place);
// Writes the value into the field of a record being edited.
void storeExchangeValue(const Field &field, const ExchangeValue &value);

// Whether a record is an empty line.
bool isBlankRecord(const QStringList &fields);

// The number the text (blanks aside) reads as, when it reads as a whole one.
std::optional<int> wholeNumber(const QString &text);

// The columns of "IRP5data.csv": the heading and the master field.
struct Irp5Column {
    const char *heading;
    const char *field;
};
extern const std::array<Irp5Column, 19> Irp5Columns;

// Runs `lookUps` with the master ordered by number alone (for findKey on
// `Nommer`) and puts it back in the browsing order afterwards, also when
// `lookUps` fails.
void withEmployeesByNumber(Table &master, const std::function<void()> &lookUps);

// A file an import reads: its name (for the faults) and its records.
struct ExchangeFile {
    QString name;
    QList<QStringList> records;
};

// The file at `path`; nothing, after "Import File not found!", when it
// cannot be read.
std::optional<ExchangeFile> readExchangeFile(Session &session, const QString &path);
// The records of a file laid out as `layout` says (exchange_lines.h);
// nothing, after "Import File not found!", when it cannot be read.
std::optional<ExchangeText> readLaidOutFile(Session &session, const QString &path,
                                            const ExchangeLayout &layout);

// Asks `question` (Yes/No, as `kind`) and reads the file the person
// chooses; nothing after No, after "Invalid file!" when none was chosen, or
// when it cannot be read.
std::optional<ExchangeFile> chooseExchangeFile(Session &session, const QString &question,
                                               QuestionKind kind = QuestionKind::Information);

// What an import does with one line: go on, or stop at an employee number
// that does not read.
enum class LineOutcome { Next, InvalidNumber };
using LineImport = std::function<LineOutcome(const QStringList &fields, const LinePlace &place)>;

// Runs `import` over the lines after the first `headingLines` (blank lines
// passed over) with the master open and ordered by number, in one
// transaction.  A line that raises Error stops the import with its fault; an
// invalid number stops it with "Ongeldige werknemer nommer, prosedure
// eindig!".  Either way the lines before it stay applied.
void importEmployeeLines(Session &session, DataModule &data, const ExchangeFile &file,
                         int headingLines, const LineImport &import);

} // namespace velder
