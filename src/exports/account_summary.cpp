// The account summary: one query per block over the payment history, so no
// view of the data module is ever restricted by it.
#include "exports/account_summary.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "platform/db/connection/query.h"
#include "platform/prompt/prompt.h"
#include "returns/journal/month_map.h"

#include <QHash>
#include <array>

namespace velder {

namespace {

// Builds a workbook with a block of rows per pay period or month, showing what each employee had
// on the accounts 1 to 24. accountSummary lists the blocks, employees and headings once, then runs
// a grouped query per block and joins its result to the employees by number. SummarySheet writes
// the rows from top to bottom through a single row cursor, so its calls must come in the order
// headings, employees, totals for each block. The two export functions differ only in the kind of
// block and share the saving and opening.
constexpr int LastColumn = 26;    // Z
constexpr int AmountColumns = 24; // accounts 1 to 24 in C to Z
// Accounts up to this number take their heading from the accounts table; 21 to 24 have fixed ones.
// Account n lies at index n - 1 and in column n + 2, so LastColumn must stay AmountColumns + 2.
constexpr int PayAccounts = 20;

using AccountTotals = std::array<Money, AmountColumns>;

// The three headings fill the columns A to C of the block's first row. Both periods are inclusive,
// and for a single pay period they are equal.
struct Block {
    QString heading[3];
    int firstPeriod;
    int lastPeriod;
};

struct ListedEmployee {
    qint64 number;
    QString name;
};

// The blocks in table order; a month without a start or end period is none,
// yet still counts for the progress.
std::vector<std::optional<Block>> blocksOf(DataModule &data, const QString &payrollFolder,
                                           SummaryBlocks blocks)
{
    std::vector<std::optional<Block>> found;
    if (blocks == SummaryBlocks::PerPeriod) {
        const ScopedOpen open(data.periods);
        Table &periods = data.periods;
        for (periods.first(); !periods.eof(); periods.next()) {
            const int number = int(periods.field("Periodenr").asInteger());
            found.push_back(Block{
                {QStringLiteral("Period: %1").arg(number),
                 QStringLiteral("StartDate: ") +
                     shortDateText(periods.field("Begindatum").asDate()),
                 QStringLiteral("EndDate: ") + shortDateText(periods.field("Einddatum").asDate())},
                number,
                number});
        }
        return found;
    }
    for (const MonthRange &month : readMonthMap(data.session().databases, payrollFolder)) {
        if (!month.startPer || !month.endPer) {
            found.push_back(std::nullopt);
            continue;
        }
        found.push_back(Block{{QStringLiteral("Month: ") + month.month,
                               QStringLiteral("StartPeriod: %1").arg(*month.startPer),
                               QStringLiteral("EndPeriod: %1").arg(*month.endPer)},
                              *month.startPer,
                              *month.endPer});
    }
    return found;
}

// Needs the employees table to be open already and leaves it at its end. The copy lets every block
// walk the same employees without moving the table again.
std::vector<ListedEmployee> masterEmployees(DataModule &data)
{
    std::vector<ListedEmployee> employees;
    Table &master = data.employees;
    for (master.first(); !master.eof(); master.next())
        employees.push_back(
            {master.field("Nommer").asInteger(), master.field("Van & voorletters").asString()});
    return employees;
}

// Account n heads column n + 2; the four fixed headings stand over W to Z.
std::array<QString, AmountColumns> columnHeadings(DataModule &data)
{
    std::array<QString, AmountColumns> headings;
    const ScopedOpen open(data.accounts);
    Table &accounts = data.accounts;
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const qint64 number = accounts.field("No").asInteger();
        // An account outside 1 to 20 is passed over, so a description for account 21 would not
        // replace "SDL" in column W. A number missing from the table leaves an empty heading, and
        // its cell is then not written.
        if (number >= 1 && number <= PayAccounts)
            headings[size_t(number - 1)] = accounts.field("Beskrywing").asString();
    }
    headings[20] = QStringLiteral("SDL");
    headings[21] = QStringLiteral("Acc 22");
    headings[22] = QStringLiteral("Acc 23");
    headings[23] = QStringLiteral("ETI");
    return headings;
}

// Each employee number with history in the periods, and his debits plus
// credits on the accounts 1 to 24 (other accounts add nothing).
QHash<qint64, AccountTotals> blockHistory(DataModule &data, const Block &block)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.transactions.databaseFolder());
    // SUM gives null when all its values are null, and null plus a number is null too. Without
    // COALESCE an account with only credits would lose its amount.
    query.setSql(QStringLiteral(
        "SELECT Klok, Rekening, COALESCE(SUM(Debiet), 0) + COALESCE(SUM(Krediet), 0) AS Amount "
        "FROM {db}.Trsaksie WHERE Periode >= :first AND Periode <= :last GROUP BY Klok, Rekening"));
    query.bind(QStringLiteral(":first"), block.firstPeriod);
    query.bind(QStringLiteral(":last"), block.lastPeriod);
    query.open();
    QHash<qint64, AccountTotals> history;
    for (query.first(); !query.eof(); query.next()) {
        // The lookup creates a zeroed entry before the account is checked. An employee whose only
        // history is on, say, account 30 therefore still gets a row, filled with zeros.
        AccountTotals &totals = history[query.value(QStringLiteral("Klok")).toLongLong()];
        const qint64 account = query.value(QStringLiteral("Rekening")).toLongLong();
        if (account >= 1 && account <= AmountColumns)
            totals[size_t(account - 1)] +=
                Money::fromUnits(query.value(QStringLiteral("Amount")).toLongLong());
    }
    return history;
}

// row_ is the next row to write. Row 1 holds the title, so the first block starts at row 2.
class SummarySheet {
public:
    SummarySheet(SummaryBlocks blocks, const SummaryTitle &title)
        : book_(QStringLiteral("Excel Summary"))
    {
        book_.columnWidth(1, 1, blocks == SummaryBlocks::PerMonth ? 17 : 13);
        book_.columnWidth(2, 2, 30);
        book_.columnWidth(3, LastColumn, 20);
        book_.merge({1, 1, 1, 5},
                    QStringLiteral("Company: %1     Payroll: %2     DateExported: %3")
                        .arg(title.company, title.payroll, shortDateText(title.exported)));
        book_.borders({1, 1, 1, 5});
    }

    // headingRowLooks moves the cursor on, so the two groups of texts land on separate rows. For
    // the first block these are rows 2 and 3, and firstDataRow_ becomes 4; it must be taken after
    // the second call.
    void headingRows(const Block &block, const std::array<QString, AmountColumns> &headings)
    {
        for (int column = 1; column <= 3; ++column)
            book_.text(row_, column, block.heading[column - 1]);
        headingRowLooks();
        book_.text(row_, 1, QStringLiteral("Employee No"));
        book_.text(row_, 2, QStringLiteral("Employee Name"));
        for (int account = 1; account <= AmountColumns; ++account)
            if (!headings[size_t(account - 1)].isEmpty())
                book_.text(row_, account + 2, headings[size_t(account - 1)]);
        headingRowLooks();
        firstDataRow_ = row_;
        blockTotals_ = {};
    }

    void employeeRow(const ListedEmployee &employee, const AccountTotals &totals)
    {
        book_.text(row_, 1, QString::number(employee.number));
        book_.text(row_, 2, employee.name);
        for (int account = 1; account <= AmountColumns; ++account) {
            book_.money(row_, account + 2, totals[size_t(account - 1)]);
            // Kept beside the sheet because the totals row needs the sum as a value as well as a
            // formula.
            blockTotals_[size_t(account - 1)] += totals[size_t(account - 1)];
        }
        amountRowLooks();
        ++row_;
    }

    // Sums over the block's rows; with no row, 0 rather than a sum over the
    // headings and the totals row itself.
    void totalsRow()
    {
        const int lastDataRow = row_ - 1;
        book_.merge({row_, 1, row_, 2}, QStringLiteral("Totals :"));
        book_.fill({row_, 1, row_, 2}, SilverColour);
        for (int column = 3; column <= LastColumn; ++column) {
            const Money total = blockTotals_[size_t(column - 3)];
            // Happens when the block has history but none of its employee numbers is in the master
            // list. For the first block lastDataRow is then 3 and firstDataRow_ 4.
            if (lastDataRow < firstDataRow_) {
                book_.money(row_, column, total);
                continue;
            }
            const QString letters = ExportWorkbook::columnLetters(column);
            // With employees in rows 4 to 6, column C of row 7 gets =SUM(C4:C6), and the sum added
            // up in employeeRow goes along as the formula's value.
            book_.formula(
                row_, column,
                QStringLiteral("=SUM(%1%2:%1%3)").arg(letters).arg(firstDataRow_).arg(lastDataRow),
                total);
        }
        amountRowLooks();
        // Leaves one empty row between blocks: with totals in row 7, the next heading stands in
        // row 9.
        row_ += 2;
    }

    // Moves the workbook out, so it must be the last call on the sheet.
    ExportWorkbook take() { return std::move(book_); }

private:
    void headingRowLooks()
    {
        book_.borders({row_, 1, row_, LastColumn});
        book_.fill({row_, 1, row_, LastColumn}, SilverColour);
        ++row_;
    }

    // Unlike headingRowLooks this leaves row_ alone; the callers advance it by different amounts.
    void amountRowLooks()
    {
        book_.numberFormat({row_, 3, row_, LastColumn}, RandFormat);
        book_.borders({row_, 1, row_, LastColumn});
    }

    ExportWorkbook book_;
    int row_ = 2;
    int firstDataRow_ = 0;
    AccountTotals blockTotals_{};
};

// Makes up the steps of a block that is not written, so the progress still reaches its maximum.
void stepFor(Progress &progress, size_t employees)
{
    for (size_t each = 0; each < employees; ++each)
        progress.step();
}

void exportSummary(ExportRun &run, SummaryBlocks blocks)
{
    const SummaryTitle title{run.window.exportCompanyName, run.window.exportPayrollName,
                             QDate::currentDate()};
    const ExportWorkbook book =
        accountSummary(run.data, run.session.payrollFolder, blocks, title, run.progress);
    saveAndOpen(book, run.session.payrollFolder, run.opener);
}

} // namespace

// Builds the same list that accountSummary walks, so the count includes months without a range and
// blocks that turn out to have no history.
int summaryBlockCount(DataModule &data, const QString &payrollFolder, SummaryBlocks blocks)
{
    return int(blocksOf(data, payrollFolder, blocks).size());
}

ExportWorkbook accountSummary(DataModule &data, const QString &payrollFolder, SummaryBlocks blocks,
                              const SummaryTitle &title, Progress &progress)
{
    const ScopedOpen master(data.employees);
    const ScopedOpen history(data.transactions);
    const std::vector<std::optional<Block>> found = blocksOf(data, payrollFolder, blocks);
    const std::vector<ListedEmployee> employees = masterEmployees(data);
    const std::array<QString, AmountColumns> headings = columnHeadings(data);
    // For example, 30 employees over 12 months give 360 steps, whether or not each month has
    // anything to show.
    progress.setMaximum(int(employees.size() * found.size()));

    SummarySheet sheet(blocks, title);
    for (const std::optional<Block> &block : found) {
        const QHash<qint64, AccountTotals> inBlock =
            block ? blockHistory(data, *block) : QHash<qint64, AccountTotals>();
        // True for a month without a range as well as for a block without history; neither leaves
        // a trace in the sheet. It also guards the dereference of `block` below, since a missing
        // block always yields an empty history.
        if (inBlock.isEmpty()) {
            stepFor(progress, employees.size());
            continue;
        }
        sheet.headingRows(*block, headings);
        for (const ListedEmployee &employee : employees) {
            progress.step();
            // Rows follow the order of the master list, not of the hash. An employee without
            // history in this block is left out, but his step has already been counted.
            const auto totals = inBlock.constFind(employee.number);
            if (totals != inBlock.constEnd())
                sheet.employeeRow(employee, *totals);
        }
        sheet.totalsRow();
    }
    return sheet.take();
}

void exportSummaryPerPeriod(ExportRun &run)
{
    exportSummary(run, SummaryBlocks::PerPeriod);
}

void exportSummaryPerMonth(ExportRun &run)
{
    exportSummary(run, SummaryBlocks::PerMonth);
}

} // namespace velder
