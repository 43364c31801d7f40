#include "exports/paysheet_history_export.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/debt_pairing.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "exports/posted_history_rows.h"
#include "exports/summary_of_earnings_export.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <QLocale>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace velder {

namespace {

// Where a column's value comes from.
enum class Source { History, Master, Period, Service };
enum class Kind { Integer, Text, Number, Amount, Date, TwoDecimals };

struct HistoryColumn {
    QString heading;
    QString field; // of the source; for Service "engaged" or "dismissed"
    Source source;
    Kind kind;
};

QList<HistoryColumn> historyColumns()
{
    const PaySheetLineFields &lines = paySheetLineFields();
    QList<HistoryColumn> columns = {{"Period", "Periode", Source::History, Kind::Integer},
                                    {"Number", "Nommer", Source::History, Kind::Integer},
                                    {"Name", "Naam", Source::History, Kind::Text},
                                    {"Workgroup", "Werkspan", Source::History, Kind::Text},
                                    {"Pay Method", "Betaalmetode", Source::History, Kind::Text},
                                    {"GrossAmount", "Totverd", Source::History, Kind::Amount},
                                    {"CashPortion", "Kontver", Source::History, Kind::Amount},
                                    {"Deductions", "Totaft", Source::History, Kind::Amount},
                                    {"Netto", "Netto", Source::History, Kind::Amount},
                                    {"Paid Out", "Nkleing", Source::History, Kind::Amount}};
    const auto numbered = [&columns](const char *heading, const QStringList &fields, Kind kind) {
        for (qsizetype i = 0; i < fields.size(); ++i)
            columns.append({QString::fromLatin1(heading) + QString::number(i + 1), fields[i],
                            Source::History, kind});
    };
    const auto listOf = [](const auto &names) { return QStringList(names.begin(), names.end()); };
    numbered("Earning", listOf(lines.lineAmounts), Kind::Amount);
    numbered("Deduction", listOf(lines.Bedrag), Kind::Amount);
    numbered("Tariff", listOf(lines.Tarief), Kind::Amount);
    numbered("Quantity", listOf(lines.Hoev), Kind::Number);
    columns.append({{"TaxableAmount", "BelasbareBedr", Source::History, Kind::Amount},
                    {"SDLCalcTot", "SDLCalcTot", Source::History, Kind::Amount},
                    {"SDLContribution", "SDLAmount", Source::History, Kind::Amount},
                    {"MedicalCapped", "Medcapped", Source::History, Kind::Amount},
                    {"TaxIncentive", "ETI", Source::History, Kind::Amount},
                    {"HoursWorked", "UreGewerk", Source::History, Kind::Number},
                    {"LeaveInc", "Verlofink", Source::History, Kind::TwoDecimals},
                    {"LeaveBalance", "Verlofbal", Source::History, Kind::TwoDecimals}});
    QStringList balances;
    for (int line = 1; line <= DeductionLineCount; ++line)
        balances.append(deductionBalanceField(line));
    numbered("Balance", balances, Kind::Amount);
    columns.append({{"ID Number", "ID nommer", Source::Master, Kind::Text},
                    {"PassportNo", "Paspoortno", Source::Master, Kind::Text},
                    {"Tax number", "Belasting nr", Source::Master, Kind::Text},
                    {"Birthdate", "Geboortedatum", Source::Master, Kind::Date},
                    {"Gender", "Geslag", Source::Master, Kind::Text},
                    {"Equity", "Designation", Source::Master, Kind::Text},
                    {"Message", "Koevert_boodskap", Source::History, Kind::Text},
                    {"Posbenaming", "Posbenaming", Source::Master, Kind::Text},
                    {"PerStartDate", "Begindatum", Source::Period, Kind::Date},
                    {"PerEndDate", "Einddatum", Source::Period, Kind::Date},
                    {"Date Employed", "engaged", Source::Service, Kind::Date},
                    {"Date Dismissed", "dismissed", Source::Service, Kind::Date}});
    return columns;
}

void setColumnWidths(ExportWorkbook &book)
{
    const struct {
        int first, last;
        double width;
    } widths[] = {{1, 2, 10},   {3, 3, 40},    {4, 68, 20},  {69, 70, 30},
                  {71, 74, 20}, {75, 75, 100}, {76, 76, 30}, {77, 80, 15}};
    for (const auto &each : widths)
        book.columnWidth(each.first, each.last, each.width);
}

// "%.2f" with the decimal separator of the person's locale.
QString twoDecimals(double value)
{
    return QString::asprintf("%.2f", value).replace(u'.', QLocale().decimalPoint());
}

// A column's value as the cell takes it; none for an empty date.
using CellValue = std::variant<std::monostate, qint64, QString, double, Money, QDate>;

CellValue cellValue(Kind kind, Field field)
{
    switch (kind) {
    case Kind::Integer:
        return field.asInteger();
    case Kind::Text:
        return field.asString();
    case Kind::Number:
        return field.asFloat();
    case Kind::Amount:
        return field.asMoney();
    case Kind::TwoDecimals:
        return twoDecimals(field.asFloat());
    case Kind::Date:
        if (field.asDate().isValid())
            return field.asDate();
        break;
    }
    return {};
}

void writeCell(ExportWorkbook &book, int row, int column, const CellValue &value)
{
    std::visit(
        [&](const auto &held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, qint64>)
                book.integer(row, column, held);
            else if constexpr (std::is_same_v<Held, QString>)
                book.text(row, column, held);
            else if constexpr (std::is_same_v<Held, double>)
                book.number(row, column, held);
            else if constexpr (std::is_same_v<Held, Money>)
                book.money(row, column, held);
            else if constexpr (std::is_same_v<Held, QDate>)
                book.date(row, column, held);
        },
        value);
}

// The master's cells of an employee by column (none for the other
// columns), when he is on the current pay sheet.
using MasterCells = std::optional<std::vector<CellValue>>;

// Whether the employee is on the current pay sheet: the export's employee
// view then shows his master row.
bool onCurrentPaySheet(DataModule &data, qint64 employee)
{
    return data.paySheetForExport.findKey({employee}) && !data.employeesForExport.isEmpty();
}

using ServiceByEmployee = QHash<qint64, QList<ServicePeriod>>;

// Every employee's periods of service in the order they were written, read
// once on a cursor of their own.
ServiceByEmployee servicePeriods(DataModule &data)
{
    Table rows(data.session().databases, data.dismissals.definition());
    rows.setDatabaseFolder(data.dismissals.databaseFolder());
    rows.open();
    ServiceByEmployee service;
    for (rows.first(); !rows.eof(); rows.next())
        service[rows.field("Nommer").asInteger()].append(
            {rows.field("Indiensdatum").asDate(), rows.field("Ontslagdatum").asDate()});
    return service;
}

// Writes the posted rows' cells; each column's field of its table is found
// once, and a period's row and dates once for all its rows.
class HistoryRowWriter {
public:
    HistoryRowWriter(DataModule &data, ExportWorkbook &book, Table &posted)
        : data_(data), book_(book), columns_(historyColumns()), service_(servicePeriods(data)),
          number_(posted.field("Nommer")), period_(posted.field("Periode"))
    {
        for (const HistoryColumn &column : columns_)
            fields_.push_back(fieldOf(column, posted));
    }

    void write(int row)
    {
        const qint64 employee = number_.asInteger();
        const MasterCells &master = masterCells(employee);
        findPeriod(period_.asInteger());
        std::optional<EmploymentDates> dates;
        if (periodFound_)
            dates = employmentDatesInPeriod(service_.value(employee), begin_, end_);
        for (int i = 0; i < columns_.size(); ++i) {
            const HistoryColumn &column = columns_[i];
            const int at = i + 1;
            switch (column.source) {
            case Source::History:
                writeCell(book_, row, at, cellValue(column.kind, *fields_[size_t(i)]));
                break;
            case Source::Master:
                if (master)
                    writeCell(book_, row, at, (*master)[size_t(i)]);
                break;
            case Source::Period:
                if (periodFound_)
                    writeCell(book_, row, at, cellValue(column.kind, *fields_[size_t(i)]));
                break;
            case Source::Service:
                if (dates) {
                    const QDate date =
                        column.field == u"engaged" ? dates->engaged : dates->dismissed;
                    if (date.isValid())
                        book_.date(row, at, date);
                }
                break;
            }
        }
    }

private:
    std::optional<Field> fieldOf(const HistoryColumn &column, Table &posted)
    {
        switch (column.source) {
        case Source::History:
            return posted.field(column.field);
        case Source::Master:
            return data_.employeesForExport.field(column.field);
        case Source::Period:
            return data_.periods.field(column.field);
        case Source::Service:
            break;
        }
        return std::nullopt;
    }

    // An employee's master is read once: his rows of every period show the
    // same cells.
    const MasterCells &masterCells(qint64 employee)
    {
        const auto known = masters_.constFind(employee);
        if (known != masters_.cend())
            return *known;
        MasterCells cells;
        if (onCurrentPaySheet(data_, employee)) {
            cells.emplace(columns_.size());
            for (int i = 0; i < columns_.size(); ++i)
                if (columns_[i].source == Source::Master)
                    (*cells)[size_t(i)] = cellValue(columns_[i].kind, *fields_[size_t(i)]);
        }
        return *masters_.insert(employee, std::move(cells));
    }

    // The rows come in period order: the period's row is looked up when the
    // period changes.
    void findPeriod(qint64 period)
    {
        if (shownPeriod_ == period)
            return;
        shownPeriod_ = period;
        periodFound_ = data_.periods.findKey({period});
        if (periodFound_) {
            begin_ = data_.periods.field("Begindatum").asDate();
            end_ = data_.periods.field("Einddatum").asDate();
        }
    }

    DataModule &data_;
    ExportWorkbook &book_;
    QList<HistoryColumn> columns_;
    ServiceByEmployee service_;
    Field number_, period_;
    std::vector<std::optional<Field>> fields_; // by column; none for the service dates
    QHash<qint64, MasterCells> masters_;
    std::optional<qint64> shownPeriod_;
    bool periodFound_ = false;
    QDate begin_, end_;
};

} // namespace

QStringList paysheetHistoryHeadings()
{
    QStringList headings;
    for (const HistoryColumn &column : historyColumns())
        headings.append(column.heading);
    return headings;
}

EmploymentDates employmentDatesInPeriod(const QList<ServicePeriod> &service, QDate begin, QDate end)
{
    EmploymentDates dates;
    if (service.isEmpty())
        return dates;
    const auto inPeriod = [&begin, &end](QDate date) {
        return date.isValid() && begin <= date && date <= end;
    };
    dates.engaged = service.first().engaged;
    for (const ServicePeriod &period : service) {
        if (inPeriod(period.dismissed))
            dates = {period.engaged, period.dismissed};
        if (inPeriod(period.engaged))
            dates.engaged = period.engaged;
    }
    return dates;
}

ExportWorkbook paysheetHistoryWorkbook(DataModule &data, const ExcelExport &window,
                                       Progress &progress)
{
    ExportWorkbook book(QStringLiteral("Paysheet History"));
    writeNamesRow(book, window);
    const QStringList headings = paysheetHistoryHeadings();
    for (int i = 0; i < headings.size(); ++i)
        book.text(2, i + 1, headings[i]);
    setColumnWidths(book);

    // One read of the payroll: the rows come from one state of it, read ahead
    // rather than each under a lock of its own.
    Transaction reading(data.session().databases);
    const std::unique_ptr<Table> posted = postedHistoryRows(data, chosenRange(window));
    progress.setMaximum(posted->recordCount());
    HistoryRowWriter writer(data, book, *posted);
    int row = 3;
    for (posted->first(); !posted->eof(); posted->next(), ++row) {
        progress.setLabel(exportingLabel(row - 3));
        progress.step();
        writer.write(row);
    }
    reading.commit();
    return book;
}

void exportPaysheetHistory(ExportRun &run)
{
    saveAndOpen(paysheetHistoryWorkbook(run.data, run.window, run.progress),
                run.session.payrollFolder, run.opener);
}

void addPayHistoryExports(ExportWindowHooks &hooks)
{
    hooks.paysheetHistory = exportPaysheetHistory;
    hooks.summaryOfEarnings = exportSummaryOfEarnings;
}

} // namespace velder
