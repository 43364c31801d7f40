// The annual bonus over the pay sheet.
#include "payrun/paysheettools/annual_bonus.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "payrun/pay_marks.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/money/typed_amount.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

#include <QHash>
#include <QLocale>

namespace velder {

namespace {

// Carries a bonus choice from list texts to changed pay sheets. The lists are built as "number -
// text" items, and the chosen items come back as text, from which the leading numbers are parsed
// into this set of ranges. The history is then summed per employee in one query, and a single pass
// over the pay sheets writes quantity and rate into each sheet that qualifies. Parsing and summing
// come before that pass, so a refused choice ends the run with no sheet touched.
struct BonusRanges {
    int source = 0;
    int target = 0;
    int firstEmployee = 0;
    int lastEmployee = 0;
    int firstPeriod = 0;
    int lastPeriod = 0;
    QString firstWorkGroup, lastWorkGroup;
    std::optional<Money> rate; // nothing: the rate is left empty
};

// Runs the query in the folder of the pay sheet's own database, so the lists describe the same
// payroll that calculateBonus changes. The item function turns the current row into one text, and
// the query's row order becomes the list order.
QStringList itemsOf(DataModule &data, const QString &sql,
                    const std::function<QString(const Query &)> &item)
{
    Query rows(data.session().databases);
    rows.setDatabaseFolder(data.paySheet.databaseFolder());
    rows.setSql(sql);
    rows.open();
    QStringList items;
    for (rows.first(); !rows.eof(); rows.next())
        items.append(item(rows));
    return items;
}

// The date is read as ISO text and shown in the default locale's short format. A null or
// unreadable date gives an empty text, so the period still gets its item.
QString dateText(const Query &rows, const char *field)
{
    return QLocale().toString(
        QDate::fromString(rows.value(QString::fromLatin1(field)).toString(), Qt::ISODate),
        QLocale::ShortFormat);
}

// The numbers the items start with; nothing when one of them has none.
std::optional<std::vector<int>> numbersOf(std::initializer_list<QString> items)
{
    // Keeps the order of the items, because rangesOf picks the numbers out by position.
    std::vector<int> numbers;
    for (const QString &item : items) {
        const std::optional<int> number = numberBeforeDash(item);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// The ranges of the choice; nothing, with the reason said, when a list had
// nothing to choose or the rate is no amount.
std::optional<BonusRanges> rangesOf(Session &session, const BonusChoice &choice)
{
    // A list without items hands over an empty text, which has no number, so this one test also
    // catches a payroll without pay sheets or periods.
    const std::optional<std::vector<int>> sheetsAndPeriods = numbersOf(
        {choice.firstEmployee, choice.lastEmployee, choice.firstPeriod, choice.lastPeriod});
    if (!sheetsAndPeriods) {
        session.prompt.error(pick(session.english,
                                  QStringLiteral("Geen betaalstate of periodes nie"),
                                  QStringLiteral("No pay sheets or periods")));
        return std::nullopt;
    }
    const std::optional<std::vector<int>> accounts = numbersOf({choice.source, choice.target});
    // The target's number becomes part of the names of the columns written later, so it must be an
    // earning account. The test for missing numbers has to stand first, since the second half
    // reads the vector.
    if (!accounts || !isEarningAccount((*accounts)[1])) {
        session.prompt.error(pick(session.english, QStringLiteral("Kies eers die rekeninge"),
                                  QStringLiteral("Choose the accounts first")));
        return std::nullopt;
    }
    const std::vector<int> &bounds = *sheetsAndPeriods;
    BonusRanges ranges{.source = (*accounts)[0],
                       .target = (*accounts)[1],
                       .firstEmployee = bounds[0],
                       .lastEmployee = bounds[1],
                       .firstPeriod = bounds[2],
                       .lastPeriod = bounds[3],
                       .firstWorkGroup = choice.firstWorkGroup,
                       .lastWorkGroup = choice.lastWorkGroup,
                       .rate = std::nullopt};
    // A blank rate is a valid choice and leaves the optional empty, which later clears the rate
    // column. Text that cannot be read as an amount stops the run instead of being taken as blank.
    if (!choice.rate.trimmed().isEmpty()) {
        ranges.rate = readTypedAmount(choice.rate.trimmed());
        if (!ranges.rate) {
            session.prompt.error(QStringLiteral("'%1' is not a valid rate").arg(choice.rate));
            return std::nullopt;
        }
    }
    return ranges;
}

// The source account's quantities in the period range, by employee.
QHash<int, double> historyQuantities(DataModule &data, const BonusRanges &ranges)
{
    Query sums(data.session().databases);
    sums.setDatabaseFolder(data.paySheet.databaseFolder());
    // TOTAL gives 0.0 where SUM would give null for an employee whose quantities are all null.
    // Both ends of each BETWEEN are included, and an employee without rows in the range is simply
    // absent from the result.
    sums.setSql(QStringLiteral(
        "SELECT Klok, TOTAL(Hoev) AS Quantity FROM {db}.Trsaksie WHERE Rekening = :account "
        "AND Periode BETWEEN :first AND :last AND Klok BETWEEN :firstEmployee AND :lastEmployee "
        "GROUP BY Klok"));
    sums.bind(QStringLiteral(":account"), ranges.source);
    sums.bind(QStringLiteral(":first"), ranges.firstPeriod);
    sums.bind(QStringLiteral(":last"), ranges.lastPeriod);
    sums.bind(QStringLiteral(":firstEmployee"), ranges.firstEmployee);
    sums.bind(QStringLiteral(":lastEmployee"), ranges.lastEmployee);
    sums.open();
    QHash<int, double> quantities;
    for (sums.first(); !sums.eof(); sums.next())
        quantities.insert(sums.value(QStringLiteral("Klok")).toInt(),
                          sums.value(QStringLiteral("Quantity")).toDouble());
    return quantities;
}

// Work groups compare by character code, so "a" lies above "Z" and an empty
// work group below every named one.
bool qualifies(Table &paySheet, const BonusRanges &ranges)
{
    // Both ends count in each range, and a range chosen back to front matches no sheet. With work
    // groups "A" to "M", "B" qualifies and "b" does not.
    const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
    const QString group = paySheet.field(QStringLiteral("Werkspan")).asString();
    return number >= ranges.firstEmployee && number <= ranges.lastEmployee &&
           QString::compare(group, ranges.firstWorkGroup) >= 0 &&
           QString::compare(group, ranges.lastWorkGroup) <= 0 &&
           paySheet.field(QStringLiteral("Betaal")).asString() == PaidMark;
}

} // namespace

BonusLists bonusLists(DataModule &data)
{
    BonusLists lists;
    // Builds the "12 - Adams J" form that numberBeforeDash takes apart again, so the separator
    // must stay the same in both. The inner function keeps only the column name pointers, which
    // suits string literals because they outlive it.
    const auto numbered = [](const char *number, const char *text) {
        return [number, text](const Query &rows) {
            return rows.value(QString::fromLatin1(number)).toString() + QStringLiteral(" - ") +
                   rows.value(QString::fromLatin1(text)).toString();
        };
    };
    lists.periods = itemsOf(
        data,
        QStringLiteral(
            "SELECT Periodenr, Begindatum, Einddatum FROM {db}.PERIODES ORDER BY Periodenr"),
        [](const Query &rows) {
            return QStringLiteral("%1 - %2 tot %3")
                .arg(rows.value(QStringLiteral("Periodenr")).toString(),
                     dateText(rows, "Begindatum"), dateText(rows, "Einddatum"));
        });
    lists.employees =
        itemsOf(data, QStringLiteral("SELECT Nommer, Naam FROM {db}.BSTAAT ORDER BY Nommer"),
                numbered("Nommer", "Naam"));
    // The form takes the first and last items as its starting range, so this order has to agree
    // with the character-code comparison in qualifies.
    lists.workGroups = itemsOf(
        data, QStringLiteral("SELECT Werkspan FROM {db}.WSPAN ORDER BY Werkspan"),
        [](const Query &rows) { return rows.value(QStringLiteral("Werkspan")).toString(); });
    lists.accounts = itemsOf(data,
                             QStringLiteral("SELECT No, Beskrywing FROM {db}.REKENING "
                                            "WHERE No BETWEEN 1 AND %1 ORDER BY No")
                                 .arg(EarningAccountCount),
                             numbered("No", "Beskrywing"));
    return lists;
}

std::optional<int> numberBeforeDash(const QString &item)
{
    const qsizetype dash = item.indexOf(QStringLiteral(" - "));
    bool isNumber = false;
    // Without a separator the position is -1, and with nothing before it 0; both leave isNumber
    // false. "12 - Adams J" has it at 2, so "12" is converted and 12 returned. Later dashes in the
    // item do not matter, since the first one is used.
    const int number = dash < 1 ? 0 : item.left(dash).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

bool calculateBonus(DataModule &data, const BonusChoice &choice)
{
    Session &session = data.session();
    const std::optional<BonusRanges> ranges = rangesOf(session, choice);
    if (!ranges)
        return false;
    const QHash<int, double> quantities = historyQuantities(data, *ranges);
    // The target number selects the column pair: account 3 writes Hoev3 and Tarief3.
    const QString quantity = QStringLiteral("Hoev%1").arg(ranges->target);
    const QString rate = QStringLiteral("Tarief%1").arg(ranges->target);

    Table &paySheet = data.paySheet;
    ScopedOpen open(paySheet);
    // The loop below moves the table, so the employee on view is remembered by number. It is null
    // when there is no row to return to.
    const QVariant shown = paySheet.field(QStringLiteral("Nommer")).storedValue();
    {
        // Declared before the transaction and therefore destroyed after it: the transaction has
        // ended by the time the pause does, and both are over before the table seeks its old row.
        PaySheetFiguresPaused paused(data);
        Transaction transaction(session.databases);
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            if (!qualifies(paySheet, *ranges))
                continue;
            const int employee = int(paySheet.field(QStringLiteral("Nommer")).asInteger());
            editRow(paySheet, [&] {
                // An employee without history in the range gets 0 here, which replaces whatever
                // quantity the line held before.
                paySheet.field(quantity).setFloat(quantities.value(employee));
                if (ranges->rate)
                    paySheet.field(rate).setMoney(*ranges->rate);
                else
                    paySheet.field(rate).clear();
            });
        }
        // Reached only when no edit threw, so a run that breaks off halfway never commits.
        transaction.commit();
    }
    if (!shown.isNull())
        paySheet.locate({QStringLiteral("Nommer")}, {shown});
    // True means the run was completed, even if no pay sheet qualified.
    return true;
}

} // namespace velder
