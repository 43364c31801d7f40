// The tax-number imports of the employee form: the two-column file, the
// file of names and ID numbers, and the SARS certificate file.
#include "core/session.h"
#include "data/data_module.h"
#include "employees/group/exchange_fields.h"
#include "employees/group/exchange_files.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

const QString TaxNumberField = QStringLiteral("Belasting nr");

// The value of `code` on a line of the SARS file, whose fields are pairs of
// a code and its value (a value in double quotes read as one field).
std::optional<QString> sarsValue(const QStringList &fields, const QString &code)
{
    for (qsizetype at = 0; at + 1 < fields.size(); at += 2)
        if (fields[at].trimmed() == code)
            return fields[at + 1].trimmed();
    return std::nullopt;
}

void storeTaxNumber(Table &master, const ExchangeValue &taxNumber)
{
    master.edit();
    storeExchangeValue(master.field(TaxNumberField), taxNumber);
    master.post();
}

bool isEmployee(Table &master, const QString &numberText)
{
    const auto number = wholeNumber(numberText);
    return number && master.findKey({*number});
}

} // namespace

void importTaxNumbers(Session &session, DataModule &data)
{
    const auto file = chooseExchangeFile(
        session, QStringLiteral("Import Tax numbers form csv file - are you sure? Import Comma "
                                "Delimited Format : Employeenr comma taxnr"));
    if (!file)
        return;
    Table &master = data.employees;
    importEmployeeLines(
        session, data, *file, 0, [&](const QStringList &fields, const LinePlace &place) {
            if (!wholeNumber(fields.front()))
                return LineOutcome::InvalidNumber;
            if (!isEmployee(master, fields.front()) ||
                !master.field(TaxNumberField).asString().trimmed().isEmpty())
                return LineOutcome::Next;
            const ExchangeValue taxNumber =
                exchangeValue(master.field(TaxNumberField), fields.mid(1).join(u','), place);
            if (!std::holds_alternative<std::monostate>(taxNumber))
                storeTaxNumber(master, taxNumber);
            return LineOutcome::Next;
        });
}

void importTaxNumbersById(Session &session, DataModule &data, Progress &bar)
{
    const auto file = chooseExchangeFile(
        session, QStringLiteral("Import TaxNo CSV File - are you sure?"), QuestionKind::Warning);
    if (!file)
        return;
    Table &master = data.employees;
    bar.setMaximum(int(file->records.size()));
    Transaction transaction(session.databases);
    for (int at = 0; at < file->records.size(); ++at) {
        bar.step();
        const QStringList &fields = file->records[at];
        const QString identity = fields.value(2).trimmed();
        const QString taxText = fields.mid(4).join(u',');
        if (identity.isEmpty() || taxText.trimmed().isEmpty() ||
            !master.locate({QStringLiteral("ID nommer")}, {identity}))
            continue;
        const ExchangeValue taxNumber =
            exchangeValue(master.field(TaxNumberField), taxText, {file->name, at + 1});
        storeTaxNumber(master, taxNumber);
    }
    transaction.commit();
    session.prompt.inform(QStringLiteral("Done"));
}

void importTaxNumbersFromSars(Session &session, DataModule &data)
{
    const auto file = chooseExchangeFile(
        session, QStringLiteral("Import Tax numbers form SARS csv file - are you sure?"));
    if (!file)
        return;
    Table &master = data.employees;
    importEmployeeLines(
        session, data, *file, 0, [&](const QStringList &fields, const LinePlace &place) {
            const auto number = sarsValue(fields, QStringLiteral("3160"));
            const auto taxNumber = sarsValue(fields, QStringLiteral("3100"));
            if (!number || !taxNumber || taxNumber->isEmpty() || !isEmployee(master, *number))
                return LineOutcome::Next;
            const QString identity = master.field("ID nommer").asString();
            if (identity.isEmpty() || sarsValue(fields, QStringLiteral("3060")) != identity)
                return LineOutcome::Next;
            storeTaxNumber(master, exchangeValue(master.field(TaxNumberField), *taxNumber, place));
            return LineOutcome::Next;
        });
    session.prompt.inform(QStringLiteral("Import complete"));
}

} // namespace velder
