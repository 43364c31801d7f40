// Sums of the leave file and the master's leave totals.
#include "payrun/leave/leave_totals.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

// Each employee's sums, taken from the statement row by row.
QHash<int, LeaveTotals> leaveRowSums(DataModule &data, const std::optional<LeaveDates> &within)
{
    Databases &databases = data.session().databases;
    const HeldDatabase leave(databases, data.leave.databaseFolder());
    Statement sums(
        databases.connection(),
        QStringLiteral("SELECT KlokNr, TOTAL(Inkrement), TOTAL(BV), TOTAL(OV), "
                       "TOTAL(SV), TOTAL(MV), TOTAL(ASV) FROM %1 %2 GROUP BY KlokNr")
            .arg(leave.qualified(data.leave.tableName()),
                 within ? QStringLiteral("WHERE BDatum >= ? AND EDatum <= ?") : QString()));
    if (within) {
        sums.bind(1, within->first.toString(Qt::ISODate));
        sums.bind(2, within->last.toString(Qt::ISODate));
    }
    const auto days = [&sums](int column) { return sums.column(column).toDouble(); };
    QHash<int, LeaveTotals> byEmployee;
    while (sums.step())
        byEmployee.insert(int(sums.integerColumn(0)),
                          {days(1), days(2), days(3), days(4), days(5), days(6)});
    return byEmployee;
}

LeaveTotalFields::LeaveTotalFields(Table &master)
    : leaveAccumulatedField(master.field(QStringLiteral("Verlofopgehoop"))),
      BV_(master.field(QStringLiteral("BV"))), OV_(master.field(QStringLiteral("OV"))),
      SV_(master.field(QStringLiteral("SV"))), MV_(master.field(QStringLiteral("MV"))),
      ASV_(master.field(QStringLiteral("ASV")))
{}

LeaveTotals LeaveTotalFields::read() const
{
    return {leaveAccumulatedField.asFloat(),
            BV_.asFloat(),
            OV_.asFloat(),
            SV_.asFloat(),
            MV_.asFloat(),
            ASV_.asFloat()};
}

void LeaveTotalFields::write(const LeaveTotals &totals) const
{
    leaveAccumulatedField.setFloat(totals.Inkrement);
    BV_.setFloat(totals.BV);
    OV_.setFloat(totals.OV);
    SV_.setFloat(totals.SV);
    MV_.setFloat(totals.MV);
    ASV_.setFloat(totals.ASV);
}

LeaveTotals masterLeaveFrom(Table &master)
{
    return LeaveTotalFields(master).read();
}

void storeLeaveTotals(Table &master, const LeaveTotals &totals)
{
    storeLeaveTotals(master, LeaveTotalFields(master), totals);
}

void storeLeaveTotals(Table &master, const LeaveTotalFields &fields, const LeaveTotals &totals)
{
    master.edit();
    fields.write(totals);
    master.post();
}

Table &postedCompanyRecord(DataModule &data)
{
    Table &company = data.company;
    if (company.state() != DatasetState::Browse)
        company.post();
    company.first();
    return company;
}

LeaveDates companyLeaveDates(DataModule &data)
{
    Table &company = postedCompanyRecord(data);
    return {company.field(QStringLiteral("BPerDatum")).asDate(),
            company.field(QStringLiteral("EPerDatum")).asDate()};
}

QList<int> paySheetNumbers(DataModule &data, int first, int last)
{
    Query numbers(data.session().databases);
    numbers.setDatabaseFolder(data.paySheet.databaseFolder());
    numbers.setSql(QStringLiteral("SELECT Nommer FROM {db}.%1 WHERE Nommer >= :first AND "
                                  "Nommer <= :last ORDER BY Nommer")
                       .arg(data.paySheet.tableName()));
    numbers.bind(QStringLiteral(":first"), first);
    numbers.bind(QStringLiteral(":last"), last);
    numbers.open();
    QList<int> found;
    for (numbers.first(); !numbers.eof(); numbers.next())
        found.append(numbers.value(QStringLiteral("Nommer")).toInt());
    return found;
}

void storeLeaveTotalsOf(DataModule &data, const QList<int> &employees,
                        const std::optional<LeaveDates> &within)
{
    const QHash<int, LeaveTotals> sums = leaveRowSums(data, within);
    // A cursor of its own, so the employee view the screens show keeps its place.
    Table master(data.session().databases, data.employees.definition());
    master.setDatabaseFolder(data.employees.databaseFolder());
    master.setIndexName(QStringLiteral("SNumeries"));
    master.open();
    Transaction transaction(data.session().databases);
    const LeaveTotalFields fields(master);
    for (const int employee : employees)
        if (master.findKey({employee}))
            storeLeaveTotals(master, fields, sums.value(employee));
    transaction.commit();
    if (data.employees.isActive() && data.employees.state() == DatasetState::Browse)
        data.employees.refresh();
}

void recalcLeaveTotals(DataModule &data, const std::optional<LeaveDates> &within)
{
    storeLeaveTotalsOf(data, paySheetNumbers(data), within);
}

} // namespace velder
