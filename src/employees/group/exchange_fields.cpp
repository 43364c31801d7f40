// The pieces the employee exchange files share.
#include "employees/group/exchange_fields.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_tables.h"
#include "platform/db/table/field.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "platform/text/digits.h"
#include "platform/text/file_dates.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/exchange_lines.h"
#include "setup/company/company_number_checks.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace velder {

const std::array<Irp5Column, 19> Irp5Columns = {{
    {"Number", "Nommer"},
    {"Name", "Van & voorletters"},
    {"Surname", "Handelsnaam"},
    {"First Two Names", "Volle voorname"},
    {"Initials", "Voorletters"},
    {"MaritalStatus", "Huwelikstatus"},
    {"Gender", "Geslag"},
    {"DOB", "Geboortedatum"},
    {"IDnr", "ID nommer"},
    {"PassportNr", "Paspoortno"},
    {"NatureOfPerson", "AardPersoon"},
    {"TaxNumber", "Belasting nr"},
    {"BankName", "Bank"},
    {"BranchCode", "Taknommer"},
    {"AccountNumber", "Bankrekeningnr"},
    {"AccountType", "AccountType"},
    {"AccountHolder", "AccountHolder"},
    {"BranchName", "Branchname"},
    {"AccountRelation", "HolderRelation"},
}};

namespace {

const QString InvalidEmployeeNumber =
    QStringLiteral("Ongeldige werknemer nommer, prosedure eindig!");
const QString InvalidEmployeeNumberEnglish =
    QStringLiteral("Invalid employee number, procedure ends!");

// The largest whole number a number field holds exactly.
constexpr int MostDigits = 15;

const QString ImportFileMissing = QStringLiteral("Import File not found!");

// The most of a value a fault quotes.
constexpr int QuotedLength = 60;

// The value as a fault quotes it: a control character as "?", and cut short.
QString readableValue(const QString &text)
{
    QString shown = text.left(QuotedLength);
    for (QChar &character : shown)
        if (character.category() == QChar::Other_Control)
            character = u'?';
    return text.size() > QuotedLength ? shown + QStringLiteral("...") : shown;
}

bool allDigits(const QString &text)
{
    return !text.isEmpty() && allAsciiDigits(text);
}

ExchangeValue shortValue(const QString &text, const LinePlace &place)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < std::numeric_limits<qint16>::min() ||
        number > std::numeric_limits<qint16>::max())
        throw Error(lineFault(place, text, QStringLiteral("is not a whole number")));
    return qint64(number);
}

QString digitsOf(const QString &text, const LinePlace &place)
{
    if (!allDigits(text) || text.size() > MostDigits)
        throw Error(lineFault(place, text, QStringLiteral("is not a whole number")));
    return text;
}

ExchangeValue numberValue(const QString &text, const LinePlace &place)
{
    return digitsOf(text, place).toDouble();
}

// The tax number is held as text, so that a leading 0 stays, yet it is a
// number: digits only.
bool holdsDigits(const Field &field)
{
    return field.name() == u"Belasting nr";
}

ExchangeValue dateValue(const QString &text, const LinePlace &place)
{
    const auto date = readFileDate(text);
    if (!date)
        throw Error(lineFault(place, text, QStringLiteral("is not a date")));
    return *date;
}

ExchangeValue textValue(const Field &field, const QString &text, const LinePlace &place)
{
    const int width = field.def().size;
    if (field.type() == FieldType::Alpha && width > 0 && text.size() > width)
        throw Error(lineFault(
            place, text,
            QStringLiteral("is longer than the %1 characters of %2").arg(width).arg(field.name())));
    return text;
}

// Runs the lines in one transaction; the lines before a stop or a fault are
// kept, the record being written when a fault came is not.
LineOutcome importLines(Session &session, Table &master, const ExchangeFile &file, int headingLines,
                        const LineImport &import)
{
    const QList<QStringList> &records = file.records;
    Transaction transaction(session.databases);
    try {
        for (int at = headingLines; at < records.size(); ++at) {
            if (isBlankRecord(records[at]))
                continue;
            if (import(records[at], {file.name, at + 1}) == LineOutcome::InvalidNumber) {
                transaction.commit();
                return LineOutcome::InvalidNumber;
            }
        }
    } catch (const Error &) {
        if (master.state() != DatasetState::Browse)
            master.cancel();
        transaction.commit();
        throw;
    }
    transaction.commit();
    return LineOutcome::Next;
}

// The records `read` gives, named by the file; nothing, after "Import File
// not found!", when it raises Error.
std::optional<ExchangeFile> readFileSaying(Session &session, const QString &path,
                                           const std::function<QList<QStringList>()> &read)
{
    try {
        return ExchangeFile{QFileInfo(path).fileName(), read()};
    } catch (const Error &) {
        session.prompt.inform(ImportFileMissing);
        return std::nullopt;
    }
}

} // namespace

QString payrollFilePath(const Session &session, const QString &fileName)
{
    return QDir(session.payrollFolder).filePath(fileName);
}

QString exchangeFieldText(const Field &field)
{
    if (field.isNull())
        return {};
    switch (field.type()) {
    case FieldType::Date:
        return fileDateText(field.asDate());
    case FieldType::Number:
        return QString::number(qint64(std::llround(field.asFloat())));
    default:
        return field.asString();
    }
}

QString lineFault(const LinePlace &place, const QString &text, const QString &what)
{
    return QStringLiteral("Line %1 of %2: '%3' %4")
        .arg(place.line)
        .arg(place.file, readableValue(text), what);
}

LinePlace fieldPlace(const LinePlace &line, const QString &field)
{
    return {line.file + QStringLiteral(", ") + field, line.line};
}

ExchangeValue bankAccountValue(const Field &field, const QString &text, const LinePlace &place)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !isBankAccountNumber(trimmed))
        throw Error(
            lineFault(place, text,
                      QStringLiteral("is not a bank account number: digits only, at most %1")
                          .arg(BankAccountDigits)));
    return exchangeValue(field, text, place);
}

ExchangeValue exchangeValue(const Field &field, const QString &text, const LinePlace &place)
{
    const QString trimmed = text.trimmed();
    switch (field.type()) {
    case FieldType::Alpha:
        if (holdsDigits(field))
            return trimmed.isEmpty() ? ExchangeValue() : ExchangeValue(digitsOf(trimmed, place));
        [[fallthrough]];
    case FieldType::Memo:
        return text.isEmpty() ? ExchangeValue() : textValue(field, text, place);
    case FieldType::Short:
        return trimmed.isEmpty() ? ExchangeValue() : shortValue(trimmed, place);
    case FieldType::Number:
        return trimmed.isEmpty() ? ExchangeValue() : numberValue(trimmed, place);
    case FieldType::Date:
        return trimmed.isEmpty() ? ExchangeValue() : dateValue(trimmed, place);
    default:
        throw Error(QStringLiteral("%1 is not read from exchange files").arg(field.name()));
    }
}

void storeExchangeValue(const Field &field, const ExchangeValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        field.setString(*text);
    else if (const auto *whole = std::get_if<qint64>(&value))
        field.setInteger(*whole);
    else if (const auto *number = std::get_if<double>(&value))
        field.setFloat(*number);
    else if (const auto *date = std::get_if<QDate>(&value))
        field.setDate(*date);
    else
        field.clear();
}

bool isBlankRecord(const QStringList &fields)
{
    return fields.size() == 1 && fields.front().trimmed().isEmpty();
}

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

void withEmployeesByNumber(Table &master, const std::function<void()> &lookUps)
{
    master.setIndexName(ByNumberIndex);
    try {
        lookUps();
    } catch (...) {
        master.setIndexName(BrowsingIndex);
        throw;
    }
    master.setIndexName(BrowsingIndex);
}

std::optional<ExchangeFile> readExchangeFile(Session &session, const QString &path)
{
    return readFileSaying(session, path, [&path] { return readCommaFile(path); });
}

std::optional<ExchangeText> readLaidOutFile(Session &session, const QString &path,
                                            const ExchangeLayout &layout)
{
    try {
        return readExchangeRecords(path, layout);
    } catch (const Error &) {
        session.prompt.inform(ImportFileMissing);
        return std::nullopt;
    }
}

std::optional<ExchangeFile> chooseExchangeFile(Session &session, const QString &question,
                                               QuestionKind kind)
{
    if (askDefaultNo(session.prompt, question, kind) != Answer::Yes)
        return std::nullopt;
    const auto path = session.prompt.chooseFile(QStringLiteral("Open"), session.payrollFolder,
                                                QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (!path || path->isEmpty()) {
        session.prompt.inform(QStringLiteral("Invalid file!"));
        return std::nullopt;
    }
    return readExchangeFile(session, *path);
}

void importEmployeeLines(Session &session, DataModule &data, const ExchangeFile &file,
                         int headingLines, const LineImport &import)
{
    Table &master = data.employees;
    const ScopedOpen employees(master);
    LineOutcome outcome = LineOutcome::Next;
    withEmployeesByNumber(
        master, [&] { outcome = importLines(session, master, file, headingLines, import); });
    if (outcome == LineOutcome::InvalidNumber)
        session.prompt.inform(
            pick(session.english, InvalidEmployeeNumber, InvalidEmployeeNumberEnglish));
}

} // namespace velder
