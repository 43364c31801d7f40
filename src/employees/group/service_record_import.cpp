// The service grid's "Import": the periods of "ServiceRecord.csv" added to
// the service record.  The whole file is read and checked before a row is
// added, so that a file mended after a fault can be imported without
// doubling the periods that came before it.
#include "core/builtin_logins.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_tables.h"
#include "employees/group/exchange_fields.h"
#include "employees/group/exchange_files.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/text/file_dates.h"
#include "platform/workbook/spreadsheet_csv.h"

namespace velder {

namespace {

// A date of fewer characters than this stands for none (1 January 1900).
constexpr int ShortestDate = 5;
const QDate NoDate(1900, 1, 1);

struct ImportedPeriod {
    int number;
    QDate engaged;
    QDate dismissed; // empty unless after `engaged`
    ExchangeValue equityReason;
    QString reason;
};

QDate periodDate(const QString &text, const LinePlace &place)
{
    if (text.trimmed().size() < ShortestDate)
        return NoDate;
    const auto date = readFileDate(text);
    if (!date)
        throw Error(lineFault(place, text, QStringLiteral("is not a date")));
    return *date;
}

ImportedPeriod periodOf(Table &periods, const QStringList &fields, const LinePlace &place)
{
    const auto number = wholeNumber(fields.front());
    if (!number || *number < LowestEmployeeNumber || *number > HighestEmployeeNumber)
        throw Error(lineFault(place, fields.front(), QStringLiteral("is not an employee number")));
    const QDate engaged = periodDate(fields.value(1), place);
    const QDate dismissed = periodDate(fields.value(2), place);
    return {
        *number, engaged, dismissed > engaged ? dismissed : QDate(),
        exchangeValue(periods.field("EquityReason"), withoutCellStartMarks(fields.value(3)), place),
        withoutCellStartMarks(fields.value(4))};
}

std::vector<ImportedPeriod> readPeriods(Table &periods, const ExchangeFile &file)
{
    std::vector<ImportedPeriod> read;
    for (qsizetype at = 0; at < file.records.size(); ++at) {
        const QStringList &fields = file.records[at];
        if (isBlankRecord(fields))
            continue;
        read.push_back(periodOf(periods, fields, {file.name, int(at) + 1}));
    }
    return read;
}

QVariant nullable(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant nullable(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void addPeriods(Session &session, const std::vector<ImportedPeriod> &periods)
{
    RowInserter rows(session.databases, session.payrollFolder, QStringLiteral("Ontslag"),
                     {QStringLiteral("Nommer"), QStringLiteral("Indiensdatum"),
                      QStringLiteral("Ontslagdatum"), QStringLiteral("EquityReason"),
                      QStringLiteral("RedeVirOntslag")});
    Transaction transaction(session.databases);
    for (const ImportedPeriod &period : periods) {
        const auto *equity = std::get_if<QString>(&period.equityReason);
        rows.insert({period.number, period.engaged, nullable(period.dismissed),
                     nullable(equity ? *equity : QString()), nullable(period.reason)});
    }
    transaction.commit();
}

} // namespace

void importServiceRecord(Session &session, DataModule &data)
{
    if (!technicianCodeTyped(session))
        return;
    const auto file = readExchangeFile(session, payrollFilePath(session, ServiceRecordFileName),
                                       ServiceRecordLayout);
    if (!file)
        return;
    Table &periods = data.dismissals;
    const ScopedOpen periodsOpen(periods);
    addPeriods(session, readPeriods(periods, *file));
}

} // namespace velder
