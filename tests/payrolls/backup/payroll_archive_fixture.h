// Shared by the restore's tests: declaration rows, the whole state a restore
// may touch, and a payroll archived and then changed.
#pragma once

#include "payrolls/backup/payroll_archive.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {

inline void addDeclaration(PayrollFixture &fixture, const QString &payroll, const char *amount)
{
    auto declarations =
        fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    declarations->append();
    declarations->field("Payroll").setString(payroll);
    declarations->field("Amount").setString(QString::fromLatin1(amount));
    declarations->post();
}

inline QStringList declarations(PayrollFixture &fixture)
{
    auto table = fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    QStringList rows;
    for (table->first(); !table->eof(); table->next())
        rows.append(table->field("Payroll").asString() + u' ' + table->field("Amount").asString());
    rows.sort();
    return rows;
}

// A reconciliation row of a payroll; returns its number.
inline int addReconciliation(PayrollFixture &fixture, const QString &payroll, const char *year)
{
    auto reconciliations =
        fixture.openTable(QStringLiteral("Recon_Detail"), DatabaseKind::ProgramFolder);
    reconciliations->append();
    reconciliations->field("Payroll").setString(payroll);
    reconciliations->field("FinYear").setString(QString::fromLatin1(year));
    reconciliations->field("Code").setString(QStringLiteral("4141"));
    reconciliations->post();
    return reconciliations->field("Inc").asInteger();
}

inline void execute(PayrollFixture &fixture, const QString &folder, const QString &sql)
{
    Query statement(*fixture.databases);
    statement.setDatabaseFolder(folder);
    statement.setSql(sql);
    statement.execute();
}

// Every row of every table of an SQLite file, row ids and all.
inline QStringList fileRows(const QString &file)
{
    Connection connection(file, true);
    Statement tables(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                "'table' ORDER BY name"));
    QStringList lines;
    while (tables.step()) {
        const QString table = tables.column(0).toString();
        Statement rows(
            connection,
            QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quoteIdentifier(table)));
        while (rows.step()) {
            QStringList row{table};
            for (int i = 0; i < rows.columnCount(); ++i)
                row.append(rows.column(i).toString());
            lines.append(row.join(u'|'));
        }
    }
    return lines;
}

// Every row of a folder's database, row ids and all, table by table (on a
// server, as its snapshot holds them).
inline QStringList databaseRows(PayrollFixture &fixture, const QString &folder)
{
    if (fixture.server.address()) {
        QTemporaryDir copy;
        const QString file = copy.filePath(QStringLiteral("copy.db"));
        fixture.databases->snapshot(folder, file);
        return fileRows(file);
    }
    QStringList lines;
    Query tables(*fixture.databases);
    tables.setDatabaseFolder(folder);
    tables.setSql(QStringLiteral("SELECT name FROM {db}.sqlite_master WHERE type = 'table' "
                                 "ORDER BY name"));
    tables.open();
    for (; !tables.eof(); tables.next()) {
        const QString table = tables.value(QStringLiteral("name")).toString();
        Query rows(*fixture.databases);
        rows.setDatabaseFolder(folder);
        rows.setSql(
            QStringLiteral("SELECT rowid AS row_id, * FROM {db}.\"%1\" ORDER BY rowid").arg(table));
        rows.open();
        for (; !rows.eof(); rows.next()) {
            QStringList row{table};
            for (const QString &column : rows.columns())
                row.append(rows.value(column).toString());
            lines.append(row.join(u'|'));
        }
    }
    return lines;
}

// The whole state a restore may touch: the data root's entries, the payroll
// folder's files and tables, and the program folder's rows.
inline QStringList installationState(PayrollFixture &fixture)
{
    QStringList lines =
        QDir(fixture.dataRoot)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    const QDir payroll(fixture.payrollFolder);
    for (const QString &name : payroll.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.startsWith(Databases::FileName))
            continue;
        QFile file(payroll.filePath(name));
        file.open(QIODevice::ReadOnly);
        lines.append(name + QStringLiteral(": ") + QString::fromLatin1(file.readAll().toHex()));
    }
    lines += databaseRows(fixture, fixture.payrollFolder);
    lines += databaseRows(fixture, fixture.programFolder);
    return lines;
}

// A payroll and the place of its archive in the program folder.
struct ArchivedPayroll {
    // An archive of the payroll with its declarations, then changes since:
    // an employee gone, a settings file gone, the payroll's rows and another's changed.
    void archiveThenChange()
    {
        addDeclaration(fixture, PayrollFixture::PayrollName, "100");
        addDeclaration(fixture, QStringLiteral("Other"), "7");
        archivedReconciliation = addReconciliation(fixture, PayrollFixture::PayrollName, "2027");
        QFile settings(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[RESET]\r\nDEELTAL=9\r\n");
        settings.close();
        writePayrollArchive(*fixture.databases, place, archive);

        fixture.openTable(QStringLiteral("AANSTEL"))->deleteRecord();
        QFile::remove(settings.fileName());
        addDeclaration(fixture, PayrollFixture::PayrollName, "200");
        addDeclaration(fixture, QStringLiteral("Other"), "8");
    }

    PayrollFixture fixture;
    int archivedReconciliation = 0;
    PayrollPlace place{fixture.dataRoot, PayrollFixture::PayrollName};
    QString archive =
        QDir(fixture.programFolder).filePath(PayrollFixture::PayrollName + QStringLiteral(".ZIP"));
};

class PayrollArchiveTest : public ::testing::Test, protected ArchivedPayroll {};

} // namespace velder
