// "Import IRP5 data" and "Import IRP5 data2": the certificate details of
// "IRP5data.csv" written back into the employee master.
//
// An edited file could send salaries elsewhere, so before anything is
// written the employees whose bank details the file changes are listed and
// the person is asked; afterwards the number changed is said.
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/group/exchange_fields.h"
#include "employees/group/exchange_files.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"

#include <QSet>
#include <vector>

namespace velder {

namespace {

constexpr int HeadingLines = 2;
constexpr QLatin1String AccountNumberField("Bankrekeningnr");

// The columns from "BankName" on: where the employee's pay goes.
constexpr std::size_t FirstBankColumn = 12;
// The employees the question names; the rest are counted.
constexpr qsizetype ListedChanges = 20;

struct BankChange {
    int number = 0;
    QString name;
    QString oldAccount;
    QString newAccount;
};

// Written by "data2" only where the employee's own field is empty.
bool keptWhenFilled(const char *field)
{
    const QLatin1String name(field);
    return name == QLatin1String("ID nommer") || name == QLatin1String("Paspoortno") ||
           name == QLatin1String("Belasting nr");
}

// The line's values for the fields after the number, each read for its field
// before any is written.
std::vector<ExchangeValue> lineValues(Table &master, const QStringList &fields,
                                      const LinePlace &place)
{
    if (fields.size() != qsizetype(Irp5Columns.size()))
        throw Error(QStringLiteral("Line %1 of %2 has %3 fields where %4 are expected")
                        .arg(place.line)
                        .arg(place.file)
                        .arg(fields.size())
                        .arg(Irp5Columns.size()));
    std::vector<ExchangeValue> values;
    for (std::size_t column = 1; column < Irp5Columns.size(); ++column) {
        const QLatin1String name(Irp5Columns[column].field);
        const auto read = name == AccountNumberField ? bankAccountValue : exchangeValue;
        values.push_back(read(master.field(name), fields[qsizetype(column)], place));
    }
    return values;
}

void writeValues(Table &master, const std::vector<ExchangeValue> &values, Irp5Match match)
{
    master.edit();
    for (std::size_t column = 1; column < Irp5Columns.size(); ++column) {
        const char *name = Irp5Columns[column].field;
        const Field field = master.field(QLatin1String(name));
        if (match == Irp5Match::NumberAndName && keptWhenFilled(name) &&
            !field.asString().isEmpty())
            continue;
        storeExchangeValue(field, values[column - 1]);
    }
    master.post();
}

// The values the line writes into the employee it names, the master on him;
// nothing when the line passes him over.
std::optional<std::vector<ExchangeValue>> employeeValues(Table &master, const QStringList &fields,
                                                         int number, Irp5Match match,
                                                         const LinePlace &place)
{
    if (!master.findKey({number}))
        return std::nullopt;
    std::vector<ExchangeValue> values = lineValues(master, fields, place);
    if (match == Irp5Match::NumberAndName &&
        master.field("Van & voorletters").asString() != fields[1])
        return std::nullopt;
    return values;
}

QLatin1String bankField(std::size_t column)
{
    return QLatin1String(Irp5Columns[column].field);
}

bool changesBankDetails(Table &master, const std::vector<ExchangeValue> &values,
                        const LinePlace &place)
{
    for (std::size_t column = FirstBankColumn; column < Irp5Columns.size(); ++column) {
        const Field field = master.field(bankField(column));
        if (exchangeValue(field, exchangeFieldText(field), place) != values[column - 1])
            return true;
    }
    return false;
}

// The bank, branch code and account number, as far as they are given.
QString accountText(const QStringList &parts)
{
    QStringList given;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            given.append(part.trimmed());
    return given.isEmpty() ? QStringLiteral("none") : given.join(u' ');
}

BankChange bankChange(Table &master, int number, const QStringList &fields)
{
    QStringList stored;
    QStringList read;
    for (std::size_t column = FirstBankColumn; column < FirstBankColumn + 3; ++column) {
        stored.append(exchangeFieldText(master.field(bankField(column))));
        read.append(fields[qsizetype(column)]);
    }
    return {number, master.field("Van & voorletters").asString(), accountText(stored),
            accountText(read)};
}

// The employees whose bank details the file changes, read as the import
// reads it, up to a line it cannot read.
QList<BankChange> bankChanges(Table &master, const ExchangeFile &file, Irp5Match match)
{
    QList<BankChange> changes;
    const ScopedOpen employees(master);
    withEmployeesByNumber(master, [&] {
        try {
            for (int at = HeadingLines; at < file.records.size(); ++at) {
                const QStringList &fields = file.records[at];
                if (isBlankRecord(fields))
                    continue;
                const LinePlace place{file.name, at + 1};
                const auto number = wholeNumber(fields.front());
                if (!number)
                    return;
                const auto values = employeeValues(master, fields, *number, match, place);
                if (values && changesBankDetails(master, *values, place))
                    changes.append(bankChange(master, *number, fields));
            }
        } catch (const Error &) {
            // The import stops at this line and names its fault.
        }
    });
    return changes;
}

QString bankChangesQuestion(const QList<BankChange> &changes)
{
    QStringList lines{QStringLiteral("%1 changes the bank details of these employees "
                                     "(number, name: old account -> new account):")
                          .arg(Irp5DataFileName)};
    for (const BankChange &change : changes.first(qMin(changes.size(), ListedChanges)))
        lines.append(QStringLiteral("%1 %2: %3 -> %4")
                         .arg(change.number)
                         .arg(change.name, change.oldAccount, change.newAccount));
    if (changes.size() > ListedChanges)
        lines.append(QStringLiteral("and %1 more.").arg(changes.size() - ListedChanges));
    lines.append(QStringLiteral("Import the file and change them?"));
    return lines.join(u'\n');
}

QString bankDetailsChangedText(qsizetype count)
{
    return QStringLiteral("The bank details of %1 %2 changed.")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("employee") : QStringLiteral("employees"));
}

} // namespace

void importIrp5Data(Session &session, DataModule &data, Irp5Match match)
{
    const auto file = readExchangeFile(session, payrollFilePath(session, Irp5DataFileName));
    if (!file)
        return;
    Table &master = data.employees;
    const QList<BankChange> changes = bankChanges(master, *file, match);
    if (!changes.isEmpty() && askDefaultNo(session.prompt, bankChangesQuestion(changes),
                                           QuestionKind::Warning) != Answer::Yes)
        return;
    QSet<int> changed;
    const auto importLine = [&](const QStringList &fields, const LinePlace &place) {
        const auto number = wholeNumber(fields.front());
        if (!number)
            return LineOutcome::InvalidNumber;
        const auto values = employeeValues(master, fields, *number, match, place);
        if (!values)
            return LineOutcome::Next;
        const bool bankDetailsChange = changesBankDetails(master, *values, place);
        writeValues(master, *values, match);
        if (bankDetailsChange)
            changed.insert(*number);
        return LineOutcome::Next;
    };
    try {
        importEmployeeLines(session, data, *file, HeadingLines, importLine);
    } catch (const Error &) {
        // The lines before the one that stopped the import stay written.
        session.prompt.inform(bankDetailsChangedText(changed.size()));
        throw;
    }
    session.prompt.inform(bankDetailsChangedText(changed.size()));
}

} // namespace velder
