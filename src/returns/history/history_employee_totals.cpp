/*
 * Writes a CSV file with one account's balance per employee and opens it. The history view
 * supplies just the lowest and highest employee number; the balances come from an SQL query on
 * Trsaksie that ignores the view's other limits, such as a ticked period. An entry of the export
 * table picks the account, file name and headings. The lines must be built before the view's
 * filter is cleared, since the number range depends on it.
 */
#include "returns/history/history_employee_totals.h"

#include "core/account_roles.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/money/money.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "returns/history/history_exports.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <optional>

namespace velder {

namespace {

// The entries live as long as the program, which the menu actions of the page rely on: they keep
// references to them. Their order is the order of the menu.
const EmployeeTotalsExport Exports[] = {
    {"Export PAYE per employee", AccountRole::Paye, "PAYEPerEmployee.csv", "PAYE Per Employee",
     "Number,PAYE", "Filename: PAYEPerEmployee.csv"},
    {"Export UIF per employee", AccountRole::Uif, "UIFPerEmployee.csv", "UIF Per Employee",
     "Number,UIF", "Filename: UIFPerEmployee.csv"},
    {"Export SDL per employee", AccountRole::EmployerSdl, "SDLPerEmployee.csv", "SDL Per Employee",
     "Number,SDL", "Filename: SDLPerEmployee.csv"},
};

// Both ends belong to the range, as they do in the query's BETWEEN.
struct NumberRange {
    int lowest;
    int highest;
};

// The lowest and highest employee number of the rows shown; nothing for an
// empty view.
std::optional<NumberRange> shownNumbers(Table &history, Progress *progress)
{
    const QVector<QVariantList> rows = history.valuesOfRows({QStringLiteral("Klok")});
    if (progress)
        progress->setMaximum(int(rows.size()));
    std::optional<NumberRange> range;
    for (const QVariantList &row : rows) {
        if (progress)
            progress->step();
        const int number = row.first().toInt();
        // The first row sets both ends and later ones widen them: 7, 3, 12 gives 7-7, 3-7, then
        // 3-12.
        range = range
                    ? NumberRange{std::min(range->lowest, number), std::max(range->highest, number)}
                    : NumberRange{number, number};
    }
    return range;
}

// Each employee's debits less credits of the account over the whole history.
QHash<int, Money> accountBalances(Databases &databases, const QString &folder, int account,
                                  NumberRange numbers)
{
    Query query(databases);
    query.setDatabaseFolder(folder);
    // An employee without rows on the account forms no group and is missing from the result.
    query.setSql(QStringLiteral(
        "SELECT Klok, COALESCE(SUM(Debiet), 0) AS Debits, COALESCE(SUM(Krediet), 0) AS Credits "
        "FROM {db}.Trsaksie WHERE Rekening = :account AND Klok BETWEEN :lowest AND :highest "
        "GROUP BY Klok"));
    query.bind(QStringLiteral(":account"), account);
    query.bind(QStringLiteral(":lowest"), numbers.lowest);
    query.bind(QStringLiteral(":highest"), numbers.highest);
    query.open();
    QHash<int, Money> balances;
    for (query.first(); !query.eof(); query.next())
        balances.insert(query.value(QStringLiteral("Klok")).toInt(),
                        Money::fromUnits(query.value(QStringLiteral("Debits")).toLongLong()) -
                            Money::fromUnits(query.value(QStringLiteral("Credits")).toLongLong()));
    return balances;
}

} // namespace

std::span<const EmployeeTotalsExport> employeeTotalsExports()
{
    return Exports;
}

QStringList employeeTotalsLines(Databases &databases, Table &history,
                                const EmployeeTotalsExport &kind, Progress *progress)
{
    QStringList lines{QString::fromLatin1(kind.title), QString::fromLatin1(kind.header)};
    Money total;
    // An empty view skips this block, leaving the two heading lines and a total of zero.
    if (const std::optional<NumberRange> numbers = shownNumbers(history, progress)) {
        // The rows already stepped through stay counted: 40 rows and the numbers 5 to 9 make 40 +
        // 9 - 5 + 1 = 45 steps.
        if (progress)
            progress->setMaximum(history.recordCount() + numbers->highest - numbers->lowest + 1);
        const QHash<int, Money> balances =
            accountBalances(databases, history.databaseFolder(), kind.account, *numbers);
        for (int number = numbers->lowest; number <= numbers->highest; ++number) {
            if (progress)
                progress->step();
            // A number missing from the hash yields a default Money, so gaps in the numbering get
            // a line of zero.
            const Money amount = balances.value(number);
            total += amount;
            lines.append(QString::number(number) + u',' + amount.toShortestString());
        }
    }
    lines.append(QStringLiteral("TOTAL = ,") + total.toShortestString());
    return lines;
}

QString exportEmployeeTotals(Prompt &prompt, DocumentOpener &opener, Databases &databases,
                             Table &history, const QString &payrollFolder,
                             const EmployeeTotalsExport &kind)
{
    const QString path = QDir(payrollFolder).filePath(QString::fromLatin1(kind.file));
    // Kept in one statement so that the owner returned by progress() lives until the lines are
    // built and written.
    writeAnsiLines(path, employeeTotalsLines(databases, history, kind, prompt.progress().get()));
    history.setFiltered(false);
    history.setFilter(Filter());
    // The result is held back so that the message with the file name comes first, and the error
    // after it.
    const bool opened = opener.open(path);
    prompt.inform(QString::fromLatin1(kind.message));
    if (!opened)
        throw exportNotOpened(path);
    return path;
}

} // namespace velder
