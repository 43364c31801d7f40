// The commands over the employees' ETI month marks.
#include "incentives/etiform/eti_month_marks.h"

#include "core/session.h"
#include "data/data_module.h"
#include "incentives/eti_question.h"
#include "platform/db/transactions/transaction.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

constexpr int December = 12;

// `write` on every employee that `chosen` picks, each row edited and posted,
// all in one transaction.
void writeEmployees(Session &session, Table &employees, const std::function<bool()> &chosen,
                    const std::function<void()> &write)
{
    // The commit stands after the loop, so an error thrown while a row is edited or posted skips
    // it.
    Transaction transaction(session.databases);
    for (employees.first(); !employees.eof(); employees.next())
        if (chosen())
            editRow(employees, write);
    transaction.commit();
    // The walk ends past the last row, so the cursor is put back on a real record for whoever
    // reads the table next.
    employees.first();
}

const auto everyone = [] { return true; };

} // namespace

void resetMonthMarks(Session &session, DataModule &data)
{
    if (!confirmed(session.prompt,
                   QStringLiteral("Set all employees for all months to be qualified for ETI - "
                                  "should be done only once initially?")))
        return;
    Table &employees = data.employees;
    writeEmployees(session, employees, everyone, [&] {
        for (const QString &mark : MonthMarkFields)
            employees.field(mark).clear();
    });
}

void disableEtiWithoutId(Session &session, DataModule &data)
{
    Table &employees = data.employees;
    // Both functions read the table's current row, so they depend on the walk in writeEmployees to
    // place the cursor. Unlike the other two commands, this one asks no question first.
    writeEmployees(
        session, employees, [&] { return employees.field("ID nommer").asString().isEmpty(); },
        [&] {
            for (const QString &mark : MonthMarkFields)
                employees.field(mark).setBool(true);
        });
}

void copyMonthMarks(Session &session, DataModule &data, int from, int to)
{
    if (!confirmed(session.prompt, QStringLiteral("Copy the setup to the following month?")))
        return;
    Table &employees = data.employees;
    writeEmployees(session, employees, everyone, [&] {
        // The remainder wraps the year: from 11 gives 11 % 12 + 1 = 12, and from 12 gives 0 + 1 =
        // 1.
        const bool follows = to == from % December + 1;
        if (follows) {
            // Months count from 1 and the array from 0, so copying 3 to 4 reads Tool3 and writes
            // Tool4.
            employees.field(MonthMarkFields[to - 1])
                .setStoredValue(employees.field(MonthMarkFields[from - 1]).storedValue());
        } else if (from != December) {
            session.prompt.inform(NotAFollowingMonth);
        }
    });
}

} // namespace velder
