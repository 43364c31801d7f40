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
#include "platform/db/table/field.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/text/file_dates.h"
#include "platform/workbook/exchange_lines.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <iterator>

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

// The fields of a line in their order, as the faults name them.
const char *const PeriodFields[] = {"Nommer", "Indiensdatum", "Ontslagdatum", "EquityReason",
                                    "RedeVirOntslag"};
constexpr int PeriodFieldCount = int(std::size(PeriodFields));

LinePlace periodPlace(const LinePlace &line, int field)
{
    return fieldPlace(line, QString::fromLatin1(PeriodFields[field]));
}

QDate periodDate(const QString &text, const LinePlace &place)
{
    if (text.trimmed().size() < ShortestDate)
        return NoDate;
    const auto date = readFileDate(text);
    if (!date)
        throw Error(lineFault(place, text, QStringLiteral("is not a date")));
    return *date;
}

// A text of the line, the marks the program put on it taken off: in its own
// form those it puts today, in any other those of its earlier versions too.
ExchangeValue periodText(const Field &field, const QString &text, ExchangeForm form,
                         const LinePlace &place)
{
    return exchangeValue(
        field, form == ExchangeForm::Own ? withoutCellStartMarks(text) : withoutEarlierMarks(text),
        place);
}

ImportedPeriod periodOf(Table &periods, const ExchangeRecord &record, ExchangeForm form,
                        const QString &file)
{
    const QStringList &fields = record.fields;
    const LinePlace line{file, record.line};
    if (fields.size() < PeriodFieldCount)
        throw Error(lineFault(
            line, record.text,
            QStringLiteral("has %1 of the %2 fields").arg(fields.size()).arg(PeriodFieldCount)));
    const auto number = wholeNumber(fields.front());
    if (!number || *number < LowestEmployeeNumber || *number > HighestEmployeeNumber)
        throw Error(lineFault(periodPlace(line, 0), fields.front(),
                              QStringLiteral("is not an employee number")));
    const QDate engaged = periodDate(fields[1], periodPlace(line, 1));
    const QDate dismissed = periodDate(fields[2], periodPlace(line, 2));
    const ExchangeValue reason =
        periodText(periods.field("RedeVirOntslag"), fields[4], form, periodPlace(line, 4));
    const auto *reasonText = std::get_if<QString>(&reason);
    return {*number, engaged, dismissed > engaged ? dismissed : QDate(),
            periodText(periods.field("EquityReason"), fields[3], form, periodPlace(line, 3)),
            reasonText ? *reasonText : QString()};
}

std::vector<ImportedPeriod> readPeriods(Table &periods, const ExchangeText &text,
                                        const QString &file)
{
    std::vector<ImportedPeriod> read;
    for (const ExchangeRecord &record : text.records) {
        if (isBlankRecord(record.fields))
            continue;
        read.push_back(periodOf(periods, record, text.form, file));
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
    const auto text = readLaidOutFile(session, payrollFilePath(session, ServiceRecordFileName),
                                      ServiceRecordLayout);
    if (!text)
        return;
    Table &periods = data.dismissals;
    const ScopedOpen periodsOpen(periods);
    addPeriods(session, readPeriods(periods, *text, ServiceRecordFileName));
}

} // namespace velder
