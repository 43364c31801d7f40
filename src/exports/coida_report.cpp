// The COIDA actual earnings: a row per employee of the tax year (on the pay
// sheet or in the year's history, those who left included), each counted up
// to the Compensation Fund's maximum earnings of the year, totals and counts.
#include "exports/coida_report.h"

#include "core/session.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "exports/export_workbook.h"
#include "exports/tax_year_months.h"
#include "platform/prompt/prompt.h"
#include "platform/taxtables/coida_maximum.h"

#include <QMap>
#include <array>

namespace velder {

namespace {

constexpr int FirstEmployeeRow = 3;
// The title, the headings, the totals and the count lines.
constexpr int LinesBesideEmployees = 3;

// The first and last period of the months that have a range.
std::optional<std::pair<int, int>> periodsOfYear(const QList<MonthRange> &months)
{
    std::optional<std::pair<int, int>> periods;
    for (const MonthRange &month : months) {
        if (!month.startPer || !month.endPer)
            continue;
        if (!periods)
            periods = std::pair{*month.startPer, *month.endPer};
        periods->first = std::min(periods->first, *month.startPer);
        periods->second = std::max(periods->second, *month.endPer);
    }
    return periods;
}

// Number and name of everyone on the pay sheet or in the history of
// `periods`, by number; the pay sheet's name, else the latest posted one.
QMap<int, QString> employeesOfYear(Session &session,
                                   const std::optional<std::pair<int, int>> &periods)
{
    QMap<int, QString> employees;
    if (periods) {
        Query history =
            payrollQuery(session, QStringLiteral("SELECT Nommer, Naam FROM {db}.Bstaat1 "
                                                 "WHERE Periode BETWEEN :first AND :last "
                                                 "ORDER BY Periode"));
        history.bind(QStringLiteral(":first"), periods->first);
        history.bind(QStringLiteral(":last"), periods->second);
        history.open();
        for (history.first(); !history.eof(); history.next())
            employees.insert(history.value(QStringLiteral("Nommer")).toInt(),
                             history.value(QStringLiteral("Naam")).toString());
    }
    Query paySheet = payrollQuery(session, QStringLiteral("SELECT Nommer, Naam FROM {db}.BSTAAT"));
    paySheet.open();
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        employees.insert(paySheet.value(QStringLiteral("Nommer")).toInt(),
                         paySheet.value(QStringLiteral("Naam")).toString());
    return employees;
}

// The tax year (ending in February) of the year's first period.
std::optional<int> taxYearOfPeriod(Session &session, int period)
{
    Query periods = payrollQuery(
        session, QStringLiteral("SELECT Begindatum FROM {db}.PERIODES WHERE Periodenr = :period"));
    periods.bind(QStringLiteral(":period"), period);
    periods.open();
    if (periods.eof())
        return std::nullopt;
    const QDate first = periods.value(QStringLiteral("Begindatum")).toDate();
    if (!first.isValid())
        return std::nullopt;
    return first.month() <= 2 ? first.year() : first.year() + 1;
}

QString noMaximumText(int taxYear)
{
    return QStringLiteral("The Compensation Fund's maximum earnings for the tax year %1 are not "
                          "known: the earnings are not capped.")
        .arg(taxYear);
}

class CoidaReport {
public:
    explicit CoidaReport(ExportRun &run)
        : run_(run), session_(run.session), months_(taxYearMonths(run.session))
    {}

    void write()
    {
        const std::optional<std::pair<int, int>> periods = periodsOfYear(months_);
        const QMap<int, QString> employees = employeesOfYear(session_, periods);
        std::optional<QString> uncapped;
        if (periods)
            if (const std::optional<int> year = taxYearOfPeriod(session_, periods->first)) {
                maximum_ = coidaMaximumEarnings(*year);
                if (!maximum_)
                    uncapped = noMaximumText(*year);
            }
        run_.progress.setMaximum(int(employees.size()) + LinesBesideEmployees);
        book_.text(1, 1,
                   QStringLiteral("ACTUAL EARNINGS: EMPLOYEES    PAYROLL: ") +
                       run_.window.exportPayrollName);
        run_.progress.step();
        writeHeadings();
        run_.progress.step();

        int row = FirstEmployeeRow;
        for (auto employee = employees.begin(); employee != employees.end(); ++employee, ++row) {
            writeEmployee(row, employee.key(), employee.value());
            run_.progress.step();
        }
        writeTotals(row);
        run_.progress.step();
        writeCounts(row + 1, row - FirstEmployeeRow);
        run_.progress.step();

        saveAndOpen(book_, session_.payrollFolder, run_.opener);
        if (const std::optional<QString> blank = monthsWithoutRange(months_))
            session_.prompt.warn(*blank);
        if (uncapped)
            session_.prompt.warn(*uncapped);
    }

private:
    void writeHeadings()
    {
        book_.text(2, 1, QStringLiteral("Payroll No."));
        book_.text(2, 2, QStringLiteral("Employee"));
        for (int i = 0; i < MonthsOfTaxYear; ++i)
            book_.text(2, FirstMonthColumn + i, ExcelExport::MonthHeadings.at(i));
        book_.text(2, MonthTotalColumn, QStringLiteral("TOTAL"));
    }

    // A month shows what the employee's earnings so far add below the
    // maximum, so that the months add up to the capped year; the month's count
    // still counts an employee over it.
    void writeEmployee(int row, int number, const QString &name)
    {
        book_.text(row, 1, QString::number(number));
        book_.text(row, 2, name);
        Money earnedSoFar;
        Money countedSoFar;
        for (int i = 0; i < MonthsOfTaxYear; ++i) {
            const Money earned =
                monthHistorySums(session_, number, months_[i], {QStringLiteral("Totverd")}).front();
            earnedSoFar += earned;
            const Money counted = maximum_ ? std::min(earnedSoFar, *maximum_) : earnedSoFar;
            book_.money(row, FirstMonthColumn + i, counted - countedSoFar);
            monthTotals_[size_t(i)] += counted - countedSoFar;
            if (!earned.isZero())
                ++monthCounts_[size_t(i)];
            countedSoFar = counted;
        }
        book_.money(row, MonthTotalColumn, countedSoFar);
        grandTotal_ += countedSoFar;
        book_.numberFormat({row, FirstMonthColumn, row, MonthTotalColumn}, RandFormat);
        book_.borders({row, 1, row, MonthTotalColumn});
    }

    void writeTotals(int row)
    {
        book_.text(row, 1, QStringLiteral("Total:"));
        for (int i = 0; i < MonthsOfTaxYear; ++i)
            book_.money(row, FirstMonthColumn + i, monthTotals_[size_t(i)]);
        book_.money(row, MonthTotalColumn, grandTotal_);
        book_.numberFormat({row, FirstMonthColumn, row, MonthTotalColumn}, RandFormat);
    }

    void writeCounts(int row, int employees)
    {
        book_.text(row, 1, QStringLiteral("Count:"));
        for (int i = 0; i < MonthsOfTaxYear; ++i)
            book_.integer(row, FirstMonthColumn + i, monthCounts_[size_t(i)]);
        book_.integer(row, MonthTotalColumn, employees);
    }

    ExportRun &run_;
    Session &session_;
    QList<MonthRange> months_;
    std::optional<Money> maximum_; // none: not capped
    ExportWorkbook book_{QStringLiteral("W.As.8 Actual")};
    std::array<Money, MonthsOfTaxYear> monthTotals_{};
    std::array<int, MonthsOfTaxYear> monthCounts_{};
    Money grandTotal_;
};

} // namespace

void exportCoidaReport(ExportRun &run)
{
    CoidaReport(run).write();
}

} // namespace velder
