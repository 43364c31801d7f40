// The twelve-month analysis: one block per employee, then the summary.
#include "exports/twelve_month_analysis.h"

#include "core/session.h"
#include "data/data_module.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "exports/export_workbook.h"
#include "exports/tax_year_months.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <array>

namespace velder {

namespace {

// Lines 1-10 read the earning amounts, 11-20 the deduction amounts.
constexpr int MostAccountLines = 20;
constexpr int SdlLine = 21;
constexpr int EtiLine = 24;

struct Account {
    int number;
    QString description;
};

struct Employee {
    int number;
    QString idNumber;
};

using MonthAmounts = std::array<std::optional<Money>, MonthsOfTaxYear>;

std::vector<Account> readAccounts(Session &session)
{
    Query query = payrollQuery(session, QStringLiteral("SELECT No, Beskrywing FROM {db}.REKENING "
                                                       "ORDER BY No"));
    query.open();
    std::vector<Account> accounts;
    for (query.first(); !query.eof() && accounts.size() < MostAccountLines; query.next())
        accounts.push_back({query.value(QStringLiteral("No")).toInt(),
                            query.value(QStringLiteral("Beskrywing")).toString()});
    return accounts;
}

std::vector<Employee> readEmployees(Session &session)
{
    Query query = payrollQuery(
        session,
        QStringLiteral("SELECT Nommer, \"ID nommer\" AS Id FROM {db}.AANSTEL ORDER BY Nommer"));
    query.open();
    std::vector<Employee> employees;
    for (query.first(); !query.eof(); query.next())
        employees.push_back({query.value(QStringLiteral("Nommer")).toInt(),
                             query.value(QStringLiteral("Id")).toString()});
    return employees;
}

// The name of the employee's first history row; nothing without history.
std::optional<QString> historyName(Session &session, int employee)
{
    Query query =
        payrollQuery(session, QStringLiteral("SELECT Naam FROM {db}.Bstaat1 WHERE Nommer = "
                                             ":employee ORDER BY Periode, rowid LIMIT 1"));
    query.bind(QStringLiteral(":employee"), employee);
    query.open();
    query.first();
    if (query.eof())
        return std::nullopt;
    return query.value(QStringLiteral("Naam")).toString();
}

// The ETI by calendar month in tax-year columns; two rows of one month add up.
MonthAmounts etiByMonth(Session &session, int employee)
{
    Query query = payrollQuery(
        session, QStringLiteral("SELECT Month, ETI FROM {db}.ETIReport WHERE No = :employee"));
    query.bind(QStringLiteral(":employee"), employee);
    query.open();
    MonthAmounts months{};
    for (query.first(); !query.eof(); query.next()) {
        const int month = query.value(QStringLiteral("Month")).toInt();
        if (month < 1 || month > MonthsOfTaxYear)
            continue;
        std::optional<Money> &cell = months[size_t(month >= 3 ? month - 3 : month + 9)];
        cell = cell.value_or(Money()) +
               Money::fromUnits(query.value(QStringLiteral("ETI")).toLongLong());
    }
    return months;
}

// Bedr1 .. Bedr10 for lines 1-10, Bedrag1 .. Bedrag10 for 11-20, then the SDL.
QStringList monthHistoryColumns(size_t accountLines)
{
    QStringList columns;
    for (size_t line = 1; line <= accountLines; ++line)
        columns.append(line <= 10 ? QStringLiteral("Bedr%1").arg(line)
                                  : QStringLiteral("Bedrag%1").arg(line - 10));
    columns.append(QStringLiteral("SDLAmount"));
    return columns;
}

class TwelveMonthAnalysis {
public:
    explicit TwelveMonthAnalysis(ExportRun &run)
        : run_(run), session_(run.session), totals_(run.window.grandTotals),
          months_(taxYearMonths(run.session)), accounts_(readAccounts(run.session)),
          columns_(monthHistoryColumns(accounts_.size())), year_(headingYear())
    {}

    void write()
    {
        const std::vector<Employee> employees = readEmployees(session_);
        run_.progress.setMaximum(int(employees.size()));
        book_.columnWidth(1, 1, 10);
        book_.columnWidth(2, 2, 30);
        book_.columnWidth(FirstMonthColumn, MonthTotalColumn, 10);
        book_.text(1, 1, run_.window.exportCompanyName);
        book_.text(1, 2, run_.window.exportPayrollName);
        startTotals();
        int row = 2;
        for (const Employee &employee : employees) {
            if (const std::optional<QString> name = historyName(session_, employee.number))
                row = writeBlock(row + 1, employee, *name);
            run_.progress.step();
        }
        writeSummary(row + 1);
        saveAndOpen(book_, session_.payrollFolder, run_.opener);
        if (const std::optional<QString> blank = monthsWithoutRange(months_))
            session_.prompt.warn(*blank);
    }

private:
    int headingYear()
    {
        Table &periods = run_.data.periods;
        periods.first();
        if (periods.eof())
            throw Error(QStringLiteral("The pay periods are not set up, so the year of the "
                                       "months is not known."));
        return periods.field("Einddatum").asDate().year();
    }

    void startTotals()
    {
        totals_.clear();
        for (const Account &account : accounts_)
            totals_.push_back({QString::number(account.number), account.description, {}});
        totals_.push_back({QString::number(SdlLine), QStringLiteral("SDL"), {}});
        totals_.push_back({QString::number(EtiLine), QStringLiteral("ETI"), {}});
    }

    // The sheet sets no number format: amounts go in as plain numbers.
    void amount(int row, int column, Money value) { book_.number(row, column, value.toDouble()); }

    void writeHeading(int row)
    {
        book_.text(row, 1, QStringLiteral("Account"));
        book_.text(row, 2, QStringLiteral("Description"));
        for (int i = 0; i < MonthsOfTaxYear; ++i)
            book_.text(row, FirstMonthColumn + i,
                       taxYearMonthNames().at(i) + QString::number(i < 10 ? year_ : year_ + 1));
        book_.text(row, MonthTotalColumn, QStringLiteral("Total"));
    }

    // One line of a block: the months as given (an empty one stays empty),
    // added into the company totals, and the line's SUM formula.
    void writeLine(int row, int account, const QString &description, const MonthAmounts &amounts,
                   GrandTotalRow &total)
    {
        book_.integer(row, 1, account);
        book_.text(row, 2, description);
        Money sum;
        for (int i = 0; i < MonthsOfTaxYear; ++i) {
            if (!amounts[size_t(i)])
                continue;
            amount(row, FirstMonthColumn + i, *amounts[size_t(i)]);
            total.months[size_t(i)] =
                total.months[size_t(i)].value_or(Money()) + *amounts[size_t(i)];
            sum += *amounts[size_t(i)];
        }
        book_.formula(row, MonthTotalColumn, QStringLiteral("=SUM(C%1:N%1)").arg(row), sum);
    }

    int writeBlock(int row, const Employee &employee, const QString &name)
    {
        const int first = row;
        book_.integer(row, 1, employee.number);
        book_.text(row, 2, name);
        book_.text(row, FirstMonthColumn, QStringLiteral("'") + employee.idNumber);
        writeHeading(++row);
        book_.fill({first, 1, row, MonthTotalColumn}, SilverColour);

        std::vector<MonthAmounts> lines(size_t(columns_.size()));
        for (int i = 0; i < MonthsOfTaxYear; ++i) {
            const std::vector<Money> sums =
                monthHistorySums(session_, employee.number, months_[i], columns_);
            for (size_t line = 0; line < lines.size(); ++line)
                lines[line][size_t(i)] = sums[line];
        }
        for (size_t k = 0; k < accounts_.size(); ++k)
            writeLine(++row, accounts_[k].number, accounts_[k].description, lines[k], totals_[k]);
        writeLine(++row, SdlLine, QStringLiteral("SDL"), lines.back(), totals_[accounts_.size()]);
        writeLine(++row, EtiLine, QStringLiteral("ETI"), etiByMonth(session_, employee.number),
                  totals_.back());
        book_.borders({first, 1, row, MonthTotalColumn});
        return row + 1;
    }

    void writeSummary(int row)
    {
        const int first = row;
        book_.text(row, 2, QStringLiteral("Summary"));
        writeHeading(++row);
        book_.fill({first, 1, row, MonthTotalColumn}, SilverColour);
        for (const GrandTotalRow &total : totals_) {
            ++row;
            book_.integer(row, 1, total.account.toInt());
            book_.text(row, 2, total.Description);
            for (int i = 0; i < MonthsOfTaxYear; ++i)
                amount(row, FirstMonthColumn + i, total.months[size_t(i)].value_or(Money()));
            amount(row, MonthTotalColumn, total.Total());
        }
        book_.borders({first, 1, row, MonthTotalColumn});
    }

    ExportRun &run_;
    Session &session_;
    std::vector<GrandTotalRow> &totals_;
    QList<MonthRange> months_;
    std::vector<Account> accounts_;
    QStringList columns_;
    int year_;
    ExportWorkbook book_{QStringLiteral("12 Month Analysis")};
};

// Every run starts from empty company totals, whatever the last one's end.
struct EmptiedAtEnd {
    std::vector<GrandTotalRow> &totals;
    ~EmptiedAtEnd() { totals.clear(); }
};

} // namespace

void exportTwelveMonthAnalysis(ExportRun &run)
{
    const EmptiedAtEnd emptied{run.window.grandTotals};
    TwelveMonthAnalysis(run).write();
}

} // namespace velder
