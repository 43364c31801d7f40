// Head counts per work team and costs per department.
#include "payrun/paysheettools/pay_sheet_statistics.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"

#include <QHash>
#include <QList>

namespace velder {

namespace {

// What the employee file says of one employee.
struct EmployeeFacts {
    // These defaults also serve a pay-sheet row whose number is not in the employee file: it
    // counts as a woman and belongs to the empty department.
    bool man = false;
    QString department;
    Money plannedCost; // Uurtarief x Werksure
};

// What the statistics take from one pay-sheet row.
struct CountedRow {
    QString workTeam;
    EmployeeFacts employee;
    Money netPay;       // NKleing
    double hoursWorked; // UreGewerk
};

// Reads the whole employee file once into a table keyed by employee number, so that the walk over
// the pay sheet needs no query per row. Should a number occur twice, the later row replaces the
// earlier.
QHash<qint64, EmployeeFacts> employeeFacts(Session &session, const QString &folder)
{
    Query query(session.databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral(
        "SELECT Nommer, Geslag, Departement, Uurtarief, Werksure FROM {db}.AANSTEL"));
    query.open();
    QHash<qint64, EmployeeFacts> facts;
    for (query.first(); !query.eof(); query.next()) {
        // The rate comes out of the query as a whole number of money units, so it has to become
        // Money before it is multiplied. A rate of 50.00 with 45 normal hours gives a planned cost
        // of 2250.00.
        const Money rate = Money::fromUnits(query.value(QStringLiteral("Uurtarief")).toLongLong());
        facts.insert(query.value(QStringLiteral("Nommer")).toLongLong(),
                     {countsAsMan(query.value(QStringLiteral("Geslag")).toString()),
                      query.value(QStringLiteral("Departement")).toString(),
                      Money::fromDouble(query.value(QStringLiteral("Werksure")).toDouble() *
                                        rate.toDouble())});
    }
    return facts;
}

// Every pay-sheet row with its rounded net pay, which only the data module's
// view works out; the view comes back to the employee it stood on.
QList<CountedRow> countedRows(Session &session, DataModule &data)
{
    Table &paySheet = data.paySheet;
    // Has to stand before the reads below, which need the pay sheet open.
    ScopedOpen paySheetOpen(paySheet);
    const QHash<qint64, EmployeeFacts> facts = employeeFacts(session, paySheet.databaseFolder());
    // Remembers the employee by number, since the loop below leaves the view past its last row. On
    // an empty pay sheet the value stays invalid and there is nothing to go back to.
    const QVariant shown = paySheet.isEmpty() ? QVariant() : paySheet.field("Nommer").storedValue();
    QList<CountedRow> rows;
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        rows.append({paySheet.field("Werkspan").asString(),
                     facts.value(paySheet.field("Nommer").asInteger()),
                     paySheet.field("NKleing").asMoney(), paySheet.field("UreGewerk").asFloat()});
    if (shown.isValid())
        paySheet.locate({QStringLiteral("Nommer")}, {shown});
    return rows;
}

// Goes through all rows once per team and matches the name exactly, letter case included. A team
// without employees gets zeros, which replace the counts of an earlier run; a row whose team is
// not in the table is counted under no team.
void countWorkTeams(Session &session, const QString &folder, const QList<CountedRow> &rows)
{
    const auto teams = openTableIn(session.databases, folder, QStringLiteral("WSPAN"));
    for (teams->first(); !teams->eof(); teams->next()) {
        const QString team = teams->field("Werkspan").asString();
        HeadCount count;
        for (const CountedRow &row : rows)
            if (row.workTeam == team)
                ++(row.employee.man ? count.men : count.women);
        teams->edit();
        teams->field("Mans").setInteger(count.men);
        teams->field("Vroue").setInteger(count.women);
        teams->post();
    }
}

// Sums start afresh for each department, so one without members is written with zeros. Two members
// with net pay of 1000.00 and 1500.00 give WLede 2 and WKoste 2500.00.
void costDepartments(Session &session, const QString &folder, const QList<CountedRow> &rows)
{
    const auto departments = openTableIn(session.databases, folder, QStringLiteral("DEPT"));
    for (departments->first(); !departments->eof(); departments->next()) {
        const QString department = departments->field("Departement").asString();
        int members = 0;
        Money actual;
        Money planned;
        double hours = 0;
        for (const CountedRow &row : rows) {
            if (row.employee.department != department)
                continue;
            ++members;
            actual += row.netPay;
            planned += row.employee.plannedCost;
            hours += row.hoursWorked;
        }
        departments->edit();
        departments->field("WLede").setInteger(members);
        departments->field("WKoste").setMoney(actual);
        departments->field("BKoste").setMoney(planned);
        departments->field("Hoev").setFloat(hours);
        departments->post();
    }
}

// A closed view is left closed.
void refreshOpen(Table &view)
{
    if (view.isActive())
        view.refresh();
}

} // namespace

bool countsAsMan(const QString &gender)
{
    // Spaces around the word are ignored but the word must be whole: " manlik " counts as a man,
    // "M" and an empty text do not.
    const QString trimmed = gender.trimmed();
    return trimmed.compare(QStringLiteral("Manlik"), Qt::CaseInsensitive) == 0 ||
           trimmed.compare(QStringLiteral("Male"), Qt::CaseInsensitive) == 0;
}

HeadCount calculateStatistics(Session &session, DataModule &data)
{
    const QString folder = data.paySheet.databaseFolder();
    // The rows are gathered before the transaction starts, so both tables are worked out from the
    // same reading of the pay sheet.
    const QList<CountedRow> rows = countedRows(session, data);
    {
        Transaction transaction(session.databases);
        countWorkTeams(session, folder, rows);
        costDepartments(session, folder, rows);
        // Reached after both tables are written; an error in either one skips it.
        transaction.commit();
    }
    // The figures were written through tables opened separately, so the data module's open views
    // must be read again to show them.
    for (Table *view : {&data.workgroups, &data.workgroupHeadCounts, &data.departments})
        refreshOpen(*view);
    // Counted from the rows and not added up from the teams, so employees whose team is not in the
    // table are included.
    HeadCount count;
    for (const CountedRow &row : rows)
        ++(row.employee.man ? count.men : count.women);
    return count;
}

} // namespace velder
