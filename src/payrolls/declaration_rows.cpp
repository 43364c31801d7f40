// Moving one payroll's declaration rows between the program folder's
// database and another.
#include "payrolls/declaration_rows.h"

#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"

#include <QStringList>

namespace velder {

namespace {

const QString RowIdColumn = QStringLiteral("velder_rowid");

QStringList quotedFields(Databases &databases, const QString &table)
{
    const auto shape = databases.registry().find(table, DatabaseKind::ProgramFolder);
    if (!shape)
        throw tableMissing(table);
    QStringList columns;
    for (const FieldDef &field : shape->fields)
        columns.append(quoteIdentifier(field.name));
    return columns;
}

void runForPayroll(Databases &databases, const QString &sql, const QString &payrollName)
{
    Query statement(databases);
    statement.setDatabaseFolder(databases.programFolder());
    statement.setSql(sql);
    statement.bind(QStringLiteral("payroll"), payrollName);
    statement.execute();
}

const QString DeclarationsTable = QStringLiteral("EMP_Detail");

// The fields a declaration sets on a new row and on a row it updates.
void setDeclarationFields(Table &rows, const DeclarationRow &row, const QDateTime &stamp)
{
    rows.field(QStringLiteral("Amount")).setMoney(row.amount);
    rows.field(QStringLiteral("BPer")).setInteger(row.firstPeriod);
    rows.field(QStringLiteral("EPer")).setInteger(row.lastPeriod);
    rows.field(QStringLiteral("FinYear")).setString(row.finYear);
    rows.field(QStringLiteral("BDate")).setDate(row.begin);
    rows.field(QStringLiteral("EDate")).setDate(row.end);
    rows.field(QStringLiteral("DateStamp")).setDateTime(stamp);
}

void appendDeclaration(Table &rows, const DeclarationRow &row, const QDateTime &stamp)
{
    rows.append();
    rows.field(QStringLiteral("Month")).setString(row.month);
    rows.field(QStringLiteral("Code")).setString(row.code);
    rows.field(QStringLiteral("Payroll")).setString(row.payroll);
    setDeclarationFields(rows, row, stamp);
    rows.post();
}

} // namespace

const QStringList &declarationTables()
{
    static const QStringList tables = {QStringLiteral("EMP_Detail"),
                                       QStringLiteral("Recon_Detail")};
    return tables;
}

void saveDeclarationRows(Databases &databases, const QString &payrollName, const QString &folder)
{
    const HeldDatabase target(databases, folder);
    Transaction transaction(databases);
    for (const QString &table : declarationTables())
        runForPayroll(databases,
                      QStringLiteral("CREATE TABLE %1 AS SELECT rowid AS %2, * FROM {db}.%3 "
                                     "WHERE Payroll = :payroll")
                          .arg(target.qualified(table), RowIdColumn, quoteIdentifier(table)),
                      payrollName);
    transaction.commit();
}

void replaceDeclarationRows(Databases &databases, const HeldDatabase &source,
                            const QString &payrollName, RowIds rowIds)
{
    for (const QString &table : declarationTables()) {
        QStringList columns = quotedFields(databases, table);
        QStringList values = columns;
        if (rowIds == RowIds::Kept) {
            columns.prepend(QStringLiteral("rowid"));
            values.prepend(RowIdColumn);
        }
        runForPayroll(databases,
                      QStringLiteral("DELETE FROM {db}.%1 WHERE Payroll = :payroll")
                          .arg(quoteIdentifier(table)),
                      payrollName);
        runForPayroll(
            databases,
            QStringLiteral("INSERT INTO {db}.%1 (%2) SELECT %3 FROM %4 WHERE Payroll = :payroll")
                .arg(quoteIdentifier(table), columns.join(QStringLiteral(", ")),
                     values.join(QStringLiteral(", ")), source.qualified(table)),
            payrollName);
    }
}

void replaceDeclarationRows(Databases &databases, Connection &source, const QString &sourceSchema,
                            const QString &payrollName)
{
    const HeldDatabase shared(databases, databases.programFolder());
    for (const QString &table : declarationTables()) {
        const QStringList columns = quotedFields(databases, table);
        runForPayroll(databases,
                      QStringLiteral("DELETE FROM {db}.%1 WHERE Payroll = :payroll")
                          .arg(quoteIdentifier(table)),
                      payrollName);
        Statement read(source, QStringLiteral("SELECT %1 FROM %2.%3 WHERE Payroll = ?")
                                   .arg(columns.join(u','), quoteIdentifier(sourceSchema),
                                        quoteIdentifier(table)));
        read.bind(1, payrollName);
        Statement write(databases.connection(),
                        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(shared.qualified(table), columns.join(u','),
                                 QStringList(columns.size(), QStringLiteral("?")).join(u',')));
        while (read.step()) {
            for (int i = 0; i < columns.size(); ++i)
                write.bind(i + 1, read.column(i));
            write.step();
            write.reset();
        }
    }
}

void appendDeclarationRows(Databases &databases, const PeriodDeclaration &declaration,
                           const QDateTime &stamp)
{
    Table rows(databases, DeclarationsTable, DatabaseKind::ProgramFolder);
    rows.setDatabaseFolder(databases.programFolder());
    rows.open();
    for (const PeriodDeclaration::Line &line : declaration.lines)
        appendDeclaration(rows,
                          {declaration.payroll, declaration.finYear, declaration.month, line.code,
                           line.amount, declaration.period, declaration.period, declaration.begin,
                           declaration.end},
                          stamp);
}

void putDeclarationRow(Databases &databases, const DeclarationRow &row, const QDateTime &stamp)
{
    Table rows(databases, DeclarationsTable, DatabaseKind::ProgramFolder);
    rows.setDatabaseFolder(databases.programFolder());
    rows.setFilter(Filter::where(QStringLiteral("Payroll"), Filter::Equal, row.payroll)
                       .andWhere(QStringLiteral("Code"), Filter::Equal, row.code)
                       .andWhere(QStringLiteral("Month"), Filter::Equal, row.month)
                       .andWhere(QStringLiteral("FinYear"), Filter::Equal, row.finYear));
    rows.setFiltered(true);
    rows.open();
    if (rows.eof()) {
        appendDeclaration(rows, row, stamp);
        return;
    }
    rows.edit();
    setDeclarationFields(rows, row, stamp);
    rows.post();
}

} // namespace velder
