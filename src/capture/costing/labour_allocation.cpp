// The labour allocation's commands over the pay sheet and the allocation tables.
#include "capture/costing/labour_allocation.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/money/typed_amount.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <QList>

namespace velder {

namespace {

// What the allocation takes from one pay-sheet row.
struct SheetEmployee {
    qint64 number = 0;
    bool qualifies = false;
    Money base; // TotVerd, or Kontver for cash earnings only
};

// A quantity and an amount summed per project, activity or department.
struct Total {
    double quantity = 0;
    Money amount;
};
using Totals = QHash<QString, Total>;

struct AllocationLine {
    qint64 employee = 0;
    QString project;
    QString activity;
    double quantity = 0;
    Money allocated;
};

bool confirmed(Session &session, const QString &afrikaans, const QString &english)
{
    return askDefaultNo(session.prompt, pick(session.english, afrikaans, english),
                        QuestionKind::Confirmation) == Answer::Yes;
}

QString payrollFolder(DataModule &data)
{
    return data.paySheet.databaseFolder();
}

// Every pay-sheet row in its order; the sheet stays on the employee it showed.
QList<SheetEmployee> sheetEmployees(DataModule &data, bool cashOnly)
{
    ScopedOpen companyOpen(data.company);
    data.company.first();
    const AllocationRanges ranges = allocationRanges(data.company);
    Table &sheet = data.paySheet;
    ScopedOpen sheetOpen(sheet);
    const QVariant shown = sheet.isEmpty() ? QVariant() : sheet.field("Nommer").storedValue();
    QList<SheetEmployee> employees;
    for (sheet.first(); !sheet.eof(); sheet.next()) {
        const qint64 number = sheet.field("Nommer").asInteger();
        employees.append({number,
                          qualifiesForAllocation(ranges, sheet.field("Werkspan").asString(), number,
                                                 sheet.field("Betaal").asString()),
                          sheet.field(cashOnly ? "Kontver" : "TotVerd").asMoney()});
    }
    if (shown.isValid())
        sheet.locate({QStringLiteral("Nommer")}, {shown});
    return employees;
}

QHash<qint64, QString> departments(Session &session, const QString &folder)
{
    Query query(session.databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT Nommer, Departement FROM {db}.AANSTEL"));
    query.open();
    QHash<qint64, QString> departments;
    for (query.first(); !query.eof(); query.next())
        departments.insert(query.value(QStringLiteral("Nommer")).toLongLong(),
                           query.value(QStringLiteral("Departement")).toString());
    return departments;
}

AllocationLine lineOf(Table &lines)
{
    return {lines.field("Persoon").asInteger(), lines.field("Projek").asString(),
            lines.field("Aktiwiteit").asString(), lines.field("Hoev").asFloat(),
            lines.field("Toegedeel").asMoney()};
}

// Each project's, activity's or department's row takes its total, 0 where
// nothing adds to it.
void writeTotals(Table &table, const QString &nameField, const Totals &totals)
{
    for (table.first(); !table.eof(); table.next()) {
        const Total total = totals.value(table.field(nameField).asString());
        table.edit();
        table.field("Hoev").setFloat(total.quantity);
        table.field("Bedrag").setMoney(total.amount);
        table.post();
    }
}

std::unique_ptr<Table> programFolderDepartments(Session &session)
{
    auto table = std::make_unique<Table>(session.databases, QStringLiteral("Dept"),
                                         DatabaseKind::ProgramFolder);
    table->setDatabaseFolder(session.programFolder);
    table->open();
    return table;
}

// Gives each qualifying employee's lines their share of his base; returns
// every line as it then stands.
QList<AllocationLine> shareOutEarnings(Table &lines, const QHash<qint64, SheetEmployee> &qualifying)
{
    QHash<qint64, double> quantities;
    for (lines.first(); !lines.eof(); lines.next())
        quantities[lines.field("Persoon").asInteger()] += lines.field("Hoev").asFloat();
    QList<AllocationLine> shared;
    for (lines.first(); !lines.eof(); lines.next()) {
        AllocationLine line = lineOf(lines);
        const double total = quantities.value(line.employee);
        if (qualifying.contains(line.employee) && total != 0) {
            line.allocated = Money::fromDouble(
                line.quantity * qualifying.value(line.employee).base.toDouble() / total);
            lines.edit();
            lines.field("Toegedeel").setMoney(line.allocated);
            lines.post();
        }
        shared.append(line);
    }
    return shared;
}

void refreshOpen(std::initializer_list<Table *> views)
{
    for (Table *view : views)
        if (view->isActive())
            view->refresh();
}

Totals linesBy(const QList<AllocationLine> &lines, QString AllocationLine::*name)
{
    Totals totals;
    for (const AllocationLine &line : lines) {
        Total &total = totals[line.*name];
        total.quantity += line.quantity;
        total.amount += line.allocated;
    }
    return totals;
}

std::optional<qint64> periodNumber(const QString &text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

AllocationRanges allocationRanges(Table &company)
{
    return {company.field("BWspan").asString(), company.field("EWspan").asString(),
            company.field("BKlok").asInteger(), company.field("EKlok").asInteger()};
}

bool qualifiesForAllocation(const AllocationRanges &ranges, const QString &workGroup, qint64 number,
                            const QString &paid)
{
    return QString::compare(ranges.firstGroup, workGroup, Qt::CaseSensitive) <= 0 &&
           QString::compare(workGroup, ranges.lastGroup, Qt::CaseSensitive) <= 0 &&
           ranges.firstEmployee <= number && number <= ranges.lastEmployee &&
           paid == QStringLiteral("Betaal");
}

void resetAllocation(Session &session, DataModule &data)
{
    if (!confirmed(session, ResetAllocationQuestion, ResetAllocationQuestionEnglish))
        return;
    openTableIn(session.databases, payrollFolder(data), QStringLiteral("ToeDet"))->emptyTable();
    refreshOpen({&data.allocationDetails});
}

void quickAllocation(Session &session, DataModule &data, const QString &project,
                     const QString &activity, const QString &quantity)
{
    if (!confirmed(session, QuickAllocationQuestion, QuickAllocationQuestionEnglish))
        return;
    const std::optional<Money> typed = readTypedAmount(quantity.trimmed());
    if (quantity.trimmed().isEmpty() || (typed && *typed == Money())) {
        session.prompt.error(pick(session.english, QuantityMissing, QuantityMissingEnglish));
        return;
    }
    if (!typed)
        throw Error(pick(session.english, QStringLiteral("Hoeveelheid \"%1\" is nie 'n getal nie"),
                         QStringLiteral("Quantity \"%1\" is not a number"))
                        .arg(quantity));
    const QList<SheetEmployee> employees = sheetEmployees(data, false);
    auto lines = openTableIn(session.databases, payrollFolder(data), QStringLiteral("ToeDet"));
    Transaction transaction(session.databases);
    for (const SheetEmployee &employee : employees) {
        if (!employee.qualifies)
            continue;
        lines->append();
        lines->field("Persoon").setInteger(employee.number);
        lines->field("Projek").setString(project);
        lines->field("Aktiwiteit").setString(activity);
        lines->field("Hoev").setFloat(typed->toDouble());
        lines->post();
    }
    transaction.commit();
    refreshOpen({&data.allocationDetails});
}

void allocateLabour(Session &session, DataModule &data, bool cashOnly)
{
    if (!confirmed(session, AllocationQuestion, AllocationQuestionEnglish))
        return;
    const QString folder = payrollFolder(data);
    QHash<qint64, SheetEmployee> qualifying;
    for (const SheetEmployee &employee : sheetEmployees(data, cashOnly))
        if (employee.qualifies)
            qualifying.insert(employee.number, employee);
    const QHash<qint64, QString> departmentOf = departments(session, folder);
    auto lines = openTableIn(session.databases, folder, QStringLiteral("ToeDet"));
    auto projects = openTableIn(session.databases, folder, QStringLiteral("ATProjek"));
    auto activities = openTableIn(session.databases, folder, QStringLiteral("ATAktiw"));
    auto shared = programFolderDepartments(session);

    Transaction transaction(session.databases);
    QList<AllocationLine> allocated;
    for (const AllocationLine &line : shareOutEarnings(*lines, qualifying))
        if (qualifying.contains(line.employee))
            allocated.append(line);
    writeTotals(*projects, QStringLiteral("Projek"), linesBy(allocated, &AllocationLine::project));
    writeTotals(*activities, QStringLiteral("Aktiwiteit"),
                linesBy(allocated, &AllocationLine::activity));
    Totals byDepartment;
    for (const SheetEmployee &employee : qualifying)
        byDepartment[departmentOf.value(employee.number)].amount += employee.base;
    for (const AllocationLine &line : allocated)
        byDepartment[departmentOf.value(line.employee)].quantity += line.quantity;
    writeTotals(*shared, QStringLiteral("Departement"), byDepartment);
    transaction.commit();
    refreshOpen({&data.allocationDetails, &data.allocationProjects, &data.allocationActivities});
}

void postAllocationHistory(Session &session, DataModule &data)
{
    if (!confirmed(session, PostHistoryQuestion, PostHistoryQuestionEnglish))
        return;
    const QString folder = payrollFolder(data);
    const QList<SheetEmployee> employees = sheetEmployees(data, false);
    const QHash<qint64, QString> departmentOf = departments(session, folder);
    ScopedOpen companyOpen(data.company);
    data.company.first();
    const double period = data.company.field("Periode").asFloat();
    auto lines = openTableIn(session.databases, folder, QStringLiteral("ToeDet"));
    lines->setIndexName(QStringLiteral("Numeries"));
    auto history = openTableIn(session.databases, folder, QStringLiteral("MToedeel"));

    Transaction transaction(session.databases);
    for (const SheetEmployee &employee : employees) {
        lines->setRange({employee.number}, {employee.number});
        for (lines->first(); !lines->eof(); lines->next()) {
            const AllocationLine line = lineOf(*lines);
            history->append();
            history->field("Per").setFloat(period);
            history->field("Dept").setString(departmentOf.value(employee.number));
            history->field("Site").setString(line.project);
            history->field("Akt").setString(line.activity);
            history->field("Hoev").setFloat(line.quantity);
            history->field("Bedrag").setMoney(line.allocated);
            history->post();
        }
    }
    transaction.commit();
    refreshOpen({&data.monthlyAllocations});
}

void totalAllocationHistory(Session &session, DataModule &data, const QString &first,
                            const QString &last)
{
    const std::optional<qint64> from = periodNumber(first);
    const std::optional<qint64> to = periodNumber(last);
    if (!from || !to)
        throw Error(pick(session.english,
                         QStringLiteral("Kies die eerste en laaste periode as nommers: \"%1\" tot "
                                        "\"%2\" is nie 'n periode nie"),
                         QStringLiteral("Choose the first and last period as numbers: \"%1\" to "
                                        "\"%2\" is not a period"))
                        .arg(first, last));
    const QString folder = payrollFolder(data);
    auto history = openTableIn(session.databases, folder, QStringLiteral("MToedeel"));
    history->setFilter(Filter::where(QStringLiteral("Per"), Filter::GreaterOrEqual, *from)
                           .andWhere(QStringLiteral("Per"), Filter::LessOrEqual, *to));
    history->setFiltered(true);
    Totals bySite;
    Totals byActivity;
    Totals byDepartment;
    for (history->first(); !history->eof(); history->next()) {
        const double quantity = history->field("Hoev").asFloat();
        const Money amount = history->field("Bedrag").asMoney();
        for (auto [totals, field] : {std::pair{&bySite, "Site"}, std::pair{&byActivity, "Akt"},
                                     std::pair{&byDepartment, "Dept"}}) {
            Total &total = (*totals)[history->field(QString::fromLatin1(field)).asString()];
            total.quantity += quantity;
            total.amount += amount;
        }
    }
    auto projects = openTableIn(session.databases, folder, QStringLiteral("ATProjek"));
    auto activities = openTableIn(session.databases, folder, QStringLiteral("ATAktiw"));
    auto payrollDepartments = openTableIn(session.databases, folder, QStringLiteral("DEPT"));
    Transaction transaction(session.databases);
    writeTotals(*projects, QStringLiteral("Projek"), bySite);
    writeTotals(*activities, QStringLiteral("Aktiwiteit"), byActivity);
    writeTotals(*payrollDepartments, QStringLiteral("Departement"), byDepartment);
    transaction.commit();
    refreshOpen({&data.allocationProjects, &data.allocationActivities, &data.departments});
}

} // namespace velder
