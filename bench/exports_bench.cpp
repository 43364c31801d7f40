// Times the paysheet history and the summary of earnings workbooks, each
// built whole and saved, over N employees' posted rows of twelve periods,
// beside raw SQLite doing the same row work into cells held in memory: the
// posted rows of the range with, for the history, each row's period row,
// each employee's pay sheet and master rows and every service period; for
// the summary, the paid rows' fields it adds up per employee.  Each side
// builds its sheets once untimed first.  Saving the .xlsx has no raw side and
// is shown on its own.
//
//   bench_exports [N...]     (default 2000 employees)
#include "data/data_module.h"
#include "data/paysheet/debt_pairing.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "exports/excel_export.h"
#include "exports/export_workbook.h"
#include "exports/paysheet_history_export.h"
#include "exports/summary_of_earnings_export.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <QTextStream>
#include <map>
#include <sqlite3.h>
#include <variant>
#include <vector>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

// Also the month number in the dates fill() builds, so it can't go above 12: a thirteenth period
// would begin on "2025-13-01", which is no date.
constexpr int Periods = 12;

// Fills one payroll and builds both workbooks from it. Neither side changes the payroll's rows, so
// nothing is restored between the steps and the order of the two reports does not affect what is
// read.
class Bench {
public:
    explicit Bench(int employees) : employees_(employees)
    {
        fill();
        data_ = &payroll_.openDataModule();
    }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " employees x " << Periods << " periods\n";
        bench::printHeader(out);
        ExcelExport window(payroll_.session, *data_, QStringLiteral("Bench"));
        // Must stay equal to the range in the raw queries, BETWEEN 1 AND Periods, or the two sides
        // would read different numbers of rows.
        window.periodChoice.firstPeriod = 1;
        window.periodChoice.lastPeriod = Periods;
        const auto progress = payroll_.session.prompt.progress({});
        // The first sheet of cells a process builds pays for growing its
        // memory: each side builds its sheets once before either is timed.
        paysheetHistoryWorkbook(*data_, window, *progress);
        readHistoryRaw();
        const QString path = QDir(payroll_.folder()).filePath(QStringLiteral("bench.xlsx"));
        double savingMs = 0;
        // Builds and saves in one timed step, but times the save separately. `savingMs` keeps the
        // last save only, so printSaving() has to be called before the next workbook overwrites
        // it.
        const auto saved = [&](const ExportWorkbook &book) {
            savingMs = millisecondsOf([&] { book.workbook().save(path); });
        };
        const bench::StepTimes history = bench::report(
            out, QStringLiteral("paysheet history"),
            [&] { saved(paysheetHistoryWorkbook(*data_, window, *progress)); },
            [this] { readHistoryRaw(); });
        printSaving(out, history, savingMs);
        const bench::StepTimes summary = bench::report(
            out, QStringLiteral("summary of earnings"),
            [&] { saved(summaryOfEarningsWorkbook(*data_, window, *progress)); },
            [this] { readSummaryRaw(); });
        printSaving(out, summary, savingMs);
        out.flush();
    }

private:
    QString qualified(const char *table) const { return payroll_.qualified(table); }
    sqlite3 *db() { return payroll_.db(); }

    // The raw side saves nothing, so the fair comparison takes the save out of the program's time:
    // 900 ms in all with 300 ms of saving shows 600 ms beside the raw time.
    static void printSaving(QTextStream &out, const bench::StepTimes &step, double savingMs)
    {
        bench::printAlone(out, QStringLiteral("  of which saving the .xlsx"), savingMs);
        bench::printStep(out, QStringLiteral("  the rows into cells"), step.logicMs - savingMs,
                         step.rawMs);
    }

    // A sheet's cells in memory, row after row: the least a workbook of these
    // rows holds before it is saved.
    using RawCell = std::variant<std::monostate, double, QString>;
    using RawSheet = std::vector<std::vector<RawCell>>;
    // Says how a database value becomes a cell, including its null: a null Number or Amount
    // becomes 0, while a null Date or WholeNumberText leaves the cell blank.
    enum class RawKind { Number, Amount, Text, Date, TwoDecimals, WholeNumberText };
    struct RawColumn {
        QString field;
        RawKind kind;
    };

    // The quotes are required, as names such as "ID nommer" contain a space.
    static QString quoted(const QList<RawColumn> &columns)
    {
        QStringList names;
        for (const RawColumn &column : columns)
            names << u'"' + column.field + u'"';
        return names.join(u',');
    }

    // The posted row's columns of the history in the workbook's order, then
    // the master's.
    static QList<RawColumn> historyColumns()
    {
        const PaySheetLineFields &lines = paySheetLineFields();
        // "Periode" and "Nommer" must stay first and second: readHistoryRaw() binds columns 0 and
        // 1 of the posted row to look up the period and the employee.
        QList<RawColumn> columns = {{"Periode", RawKind::Number},
                                    {"Nommer", RawKind::Number},
                                    {"Naam", RawKind::Text},
                                    {"Werkspan", RawKind::Text},
                                    {"Betaalmetode", RawKind::Text}};
        for (const char *amount : {"Totverd", "Kontver", "Totaft", "Netto", "Nkleing"})
            columns.append({QString::fromLatin1(amount), RawKind::Amount});
        // Goes through one whole group of fields before the next, so the first line's amount is
        // followed by the second line's amount and not by its rate.
        for (const auto *numbered : {&lines.lineAmounts, &lines.Bedrag, &lines.Tarief})
            for (const QString &field : *numbered)
                columns.append({field, RawKind::Amount});
        for (const QString &field : lines.Hoev)
            columns.append({field, RawKind::Number});
        for (const char *amount : {"BelasbareBedr", "SDLCalcTot", "SDLAmount", "Medcapped", "ETI"})
            columns.append({QString::fromLatin1(amount), RawKind::Amount});
        columns.append({{"UreGewerk", RawKind::Number},
                        {"Verlofink", RawKind::TwoDecimals},
                        {"Verlofbal", RawKind::TwoDecimals}});
        for (int line = 1; line <= DeductionLineCount; ++line)
            columns.append({deductionBalanceField(line), RawKind::Amount});
        columns.append({"Koevert_boodskap", RawKind::Text});
        return columns;
    }

    static QList<RawColumn> masterColumns()
    {
        return {{"ID nommer", RawKind::Text},
                {"Paspoortno", RawKind::Text},
                {"Belasting nr", RawKind::WholeNumberText},
                {"Geboortedatum", RawKind::Date},
                {"Geslag", RawKind::Text},
                {"Designation", RawKind::Text},
                {"Posbenaming", RawKind::Text}};
    }

    // A null gives an invalid date, and so does text that is not an ISO date. dateCell() turns
    // both into a blank cell.
    static QDate rawDate(sqlite3_stmt *row, int column)
    {
        if (sqlite3_column_type(row, column) == SQLITE_NULL)
            return {};
        return QDate::fromString(Raw::textOf(row, column), Qt::ISODate);
    }

    static RawCell rawCell(sqlite3_stmt *row, int column, RawKind kind)
    {
        const bool null = sqlite3_column_type(row, column) == SQLITE_NULL;
        switch (kind) {
        case RawKind::Number:
            return sqlite3_column_double(row, column);
        case RawKind::Amount:
            return Money::fromUnits(sqlite3_column_int64(row, column)).toDouble();
        case RawKind::Text:
            return Raw::textOf(row, column);
        case RawKind::TwoDecimals:
            // asprintf() writes a point whatever the locale, so the locale's own decimal sign is
            // put in afterwards: 1.25 becomes the text "1,25" where a comma is used.
            return QString::asprintf("%.2f", sqlite3_column_double(row, column))
                .replace(u'.', QLocale().decimalPoint());
        case RawKind::WholeNumberText:
            if (null)
                return {};
            // Going through qint64 drops any fraction and keeps the text free of a decimal point
            // or exponent.
            return QString::number(qint64(sqlite3_column_double(row, column)));
        case RawKind::Date:
            return dateCell(rawDate(row, column));
        }
        return {};
    }

    static RawCell dateCell(QDate date)
    {
        if (!date.isValid())
            return {};
        // Spreadsheets store a date as a count of days, and counting from 30 December 1899 gives
        // the usual number: 2025-01-01 becomes 45658.
        return double(QDate(1899, 12, 30).daysTo(date));
    }

    // The paysheet history's row work: the service periods once, then each
    // posted row of the range in period and employee order with its period
    // row, and its employee's pay sheet and master rows when he is first met,
    // every value into its cell.
    void readHistoryRaw()
    {
        // Read in one pass and grouped by employee, so a posted row needs no query of its own for
        // service periods. An employee without any gets an empty list from value() further down.
        QHash<qint64, QList<ServicePeriod>> service;
        Raw periods(db(), QStringLiteral("SELECT \"Nommer\", \"Indiensdatum\", \"Ontslagdatum\" "
                                         "FROM %1")
                              .arg(qualified("Ontslag")));
        while (periods.step())
            service[sqlite3_column_int64(*periods, 0)].append(
                {rawDate(*periods, 1), rawDate(*periods, 2)});
        const QList<RawColumn> history = historyColumns();
        const QList<RawColumn> master = masterColumns();
        Raw posted(db(), QStringLiteral("SELECT %1 FROM %2 WHERE \"Periode\" BETWEEN 1 AND %3 "
                                        "ORDER BY \"Periode\", \"Nommer\"")
                             .arg(quoted(history), qualified("Bstaat1"))
                             .arg(Periods));
        Raw sheet(db(), QStringLiteral("SELECT \"Nommer\" FROM %1 WHERE \"Nommer\" = ?")
                            .arg(qualified("BSTAAT")));
        Raw masterRow(db(), QStringLiteral("SELECT %1 FROM %2 WHERE \"Nommer\" = ?")
                                .arg(quoted(master), qualified("AANSTEL")));
        Raw period(db(), QStringLiteral("SELECT \"Begindatum\", \"Einddatum\" FROM %1 "
                                        "WHERE \"Periodenr\" = ?")
                             .arg(qualified("PERIODES")));
        RawSheet cells;
        QHash<qint64, std::vector<RawCell>> masters; // read once an employee
        while (posted.step()) {
            std::vector<RawCell> &row = cells.emplace_back();
            // Room for the posted columns, the master columns and the four dates, so the row does
            // not have to grow while it is filled.
            row.reserve(size_t(history.size() + master.size() + 4));
            for (int i = 0; i < history.size(); ++i)
                row.push_back(rawCell(*posted, i, history[i].kind));
            const qint64 employee = sqlite3_column_int64(*posted, 1);
            auto known = masters.constFind(employee);
            if (known == masters.cend()) {
                // Sized in advance with blank cells. If the pay sheet or master row is missing,
                // the employee still fills his columns and the dates after them stay in place.
                // This `cells` hides the outer one within the block.
                std::vector<RawCell> cells(size_t(master.size()));
                sheet.bindColumn(1, *posted, 1);
                // The master is looked up only when the employee has a pay sheet row; otherwise
                // his master cells stay blank.
                if (sheet.step()) {
                    masterRow.bindColumn(1, *posted, 1);
                    if (masterRow.step())
                        for (int i = 0; i < master.size(); ++i)
                            cells[size_t(i)] = rawCell(*masterRow, i, master[i].kind);
                }
                // Both lookups stop after one row, so they are still open here. They must be reset
                // before the next new employee can be bound.
                sqlite3_reset(*masterRow);
                sqlite3_reset(*sheet);
                known = masters.insert(employee, std::move(cells));
            }
            row.insert(row.end(), known->begin(), known->end());
            period.bindColumn(1, *posted, 0);
            if (period.step()) {
                const QDate begin = rawDate(*period, 0), end = rawDate(*period, 1);
                // Narrows the employee's whole list of service periods to the engaged and
                // dismissed dates for this period. These differ from period to period, so they are
                // not cached with the master cells.
                const EmploymentDates dates =
                    employmentDatesInPeriod(service.value(employee), begin, end);
                for (const QDate date : {begin, end, dates.engaged, dates.dismissed})
                    row.push_back(dateCell(date));
            }
            sqlite3_reset(*period);
        }
        // A time for reading nothing would look excellent, so an empty result is treated as an
        // error.
        if (cells.empty())
            throw Error(QStringLiteral("No rows read."));
    }

    // The summary's row work: the paid rows of the range, their quantities
    // (each to the cent), amounts and hours added up per employee, the pay
    // sheet's line names, and each employee's row of cells.
    void readSummaryRaw()
    {
        const PaySheetLineFields &lines = paySheetLineFields();
        QStringList fields = {QStringLiteral("Nommer"), QStringLiteral("Naam"),
                              QStringLiteral("UreGewerk")};
        // Quantity and amount alternate after the three leading columns, which puts line i's
        // quantity at column 3 + 2i and its amount at 4 + 2i: for i = 2, columns 7 and 8. The
        // reading loop below depends on this layout.
        for (int i = 0; i < EarningAccountCount; ++i)
            fields << lines.Hoev[i] << lines.lineAmounts[i];
        for (QString &field : fields)
            field = u'"' + field + u'"';
        Raw paid(db(), QStringLiteral("SELECT %1 FROM %2 WHERE \"Periode\" BETWEEN 1 AND %3 AND "
                                      "\"Betaal\" = 'Betaal' ORDER BY \"Periode\", \"Nommer\"")
                           .arg(fields.join(u','), qualified("Bstaat1"))
                           .arg(Periods));
        struct Totals {
            QString name;
            Money quantities[EarningAccountCount] = {};
            Money amounts[EarningAccountCount] = {};
            double hours = 0;
        };
        // An ordered map, so the rows of cells come out by employee number even though the query
        // returns them period by period.
        std::map<qint64, Totals> totals;
        while (paid.step()) {
            Totals &employee = totals[sqlite3_column_int64(*paid, 0)];
            // Assigned anew for each paid row, so the name from the latest period in the range is
            // the one that stays, cut to 50 characters.
            employee.name = paid.text(1).left(50);
            employee.hours += sqlite3_column_double(*paid, 2);
            for (int i = 0; i < EarningAccountCount; ++i) {
                // Rounded before it is added, not after: twelve rows of 173.33 give exactly
                // 2079.96, with no binary fraction carried along. Hours, in contrast, are added as
                // plain doubles.
                employee.quantities[i] += currencyRound(sqlite3_column_double(*paid, 3 + 2 * i));
                employee.amounts[i] += paid.money(4 + 2 * i);
            }
        }
        Raw names(db(), QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(qualified("BSTAAT")));
        if (names.step())
            names.readRow();
        RawSheet cells;
        for (const auto &[number, employee] : totals) {
            std::vector<RawCell> &row = cells.emplace_back();
            row.reserve(3 + 2 * EarningAccountCount + 3);
            row.push_back(double(number));
            row.push_back(employee.name);
            Money gross;
            for (int i = 0; i < EarningAccountCount; ++i) {
                // In the cells the amount comes before the quantity, the reverse of the order in
                // which the query returns them.
                row.push_back(employee.amounts[i].toDouble());
                row.push_back(employee.quantities[i].toDouble());
                gross += employee.amounts[i];
            }
            row.push_back(employee.hours);
            // The total of the first three lines' quantities. With the rows from fill(), where
            // just "Hoev1" is set, it equals the first quantity, 2079.96.
            row.push_back((employee.quantities[0] + employee.quantities[1] + employee.quantities[2])
                              .toDouble());
            row.push_back(gross.toDouble());
        }
        if (cells.empty())
            throw Error(QStringLiteral("No rows read."));
    }

    // Each employee gets a master row, a pay sheet row, a service period and twelve posted rows,
    // so 2000 employees make 24,000 posted rows. It commits before the constructor opens the data
    // module.
    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw(db(), QStringLiteral("INSERT INTO %1 (\"FirmaNaam\") VALUES ('Bench')")
                      .arg(qualified("FIRMA")))
            .run();
        Raw period(db(), QStringLiteral("INSERT INTO %1 (\"Periodenr\", \"Begindatum\", "
                                        "\"Einddatum\") VALUES (?, ?, ?)")
                             .arg(qualified("PERIODES")));
        for (int number = 1; number <= Periods; ++number) {
            const QByteArray begin =
                QStringLiteral("2025-%1-01").arg(number, 2, 10, QChar(u'0')).toLatin1();
            const QByteArray end =
                QStringLiteral("2025-%1-28").arg(number, 2, 10, QChar(u'0')).toLatin1();
            sqlite3_bind_int(*period, 1, number);
            sqlite3_bind_text(*period, 2, begin.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*period, 3, end.constData(), -1, SQLITE_TRANSIENT);
            period.run();
        }
        Raw master(db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Van & voorletters\", "
                                        "\"ID nommer\") VALUES (?, ?, '0101015009087')")
                             .arg(qualified("AANSTEL")));
        Raw sheet(db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\") VALUES (?, ?)")
                            .arg(qualified("BSTAAT")));
        Raw service(db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Indiensdatum\") VALUES "
                                         "(?, '2020-01-01')")
                              .arg(qualified("Ontslag")));
        // Leaves the other amount and quantity fields at the table's defaults. The exports still
        // read those columns, so the width of the row work does not depend on how many are filled.
        Raw posted(db(), QStringLiteral("INSERT INTO %1 (\"Periode\", \"Nommer\", \"Naam\", "
                                        "\"Betaal\", \"Hoev1\", \"Bedr1\", \"Verlofink\") VALUES "
                                        "(?, ?, ?, 'Betaal', 173.33, 12500000, 1.25)")
                             .arg(qualified("Bstaat1")));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            // Both statements take the number and the name as parameters 1 and 2, which is what
            // lets one loop serve them. A change to either column list must keep that order.
            for (Raw *row : {&master, &sheet}) {
                sqlite3_bind_int(**row, 1, number);
                sqlite3_bind_text(**row, 2, name.constData(), -1, SQLITE_TRANSIENT);
                row->run();
            }
            sqlite3_bind_int(*service, 1, number);
            service.run();
            // This `period` is the number and hides the statement of the same name above, which is
            // finished with by now.
            for (int period = 1; period <= Periods; ++period) {
                sqlite3_bind_int(*posted, 1, period);
                sqlite3_bind_int(*posted, 2, number);
                sqlite3_bind_text(*posted, 3, name.constData(), -1, SQLITE_TRANSIENT);
                posted.run();
            }
        }
        transaction.commit();
    }

    int employees_;
    bench::BenchPayroll payroll_;
    DataModule *data_ = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {2000}, "bench_exports [employees 1..32767 ...]");
}
