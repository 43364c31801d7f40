// The labour-costing export to the farm product's database, through a
// connection of its own.
#include "capture/costing/farm_costing_export.h"

#include "core/session.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/money/money.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QStringList>

namespace velder {

namespace {

const QStringList WorkerColumns = {QStringLiteral("Nr"),        QStringLiteral("Payroll"),
                                   QStringLiteral("PayrollNo"), QStringLiteral("Name"),
                                   QStringLiteral("HrTariff"),  QStringLiteral("WorkGroup"),
                                   QStringLiteral("Sync"),      QStringLiteral("CostingAmount")};
const QStringList PayrollColumns = {QStringLiteral("No"), QStringLiteral("Payroll_Folder")};

struct FarmWorker {
    qint64 nr = 0;
    qint64 payrollNo = 0;
};

struct CostingUpdate {
    qint64 nr = 0;
    double amount = 0;
};

// Every row of "SELECT * FROM <table>" by column name, once all `columns` are
// there; a missing one is refused by name.
QList<QHash<QString, QVariant>> readAll(Connection &farm, const QString &table,
                                        const QStringList &columns)
{
    Statement select(farm, QStringLiteral("SELECT * FROM %1").arg(quoteIdentifier(table)));
    QHash<QString, int> place;
    for (int column = 0; column < select.columnCount(); ++column)
        place.insert(select.columnName(column).toLower(), column);
    for (const QString &column : columns)
        if (!place.contains(column.toLower()))
            throw fieldNotFound(table, column);
    QList<QHash<QString, QVariant>> rows;
    while (select.step()) {
        QHash<QString, QVariant> row;
        for (const QString &column : columns)
            row.insert(column, select.column(place.value(column.toLower())));
        rows.append(row);
    }
    return rows;
}

// The farm product's number of this payroll: the last row naming its folder
// exactly; 0 when none does.
qint64 farmPayrollNumber(Connection &farm, const QString &key)
{
    qint64 number = 0;
    for (const auto &row : readAll(farm, QStringLiteral("Payrolls"), PayrollColumns))
        if (row.value(QStringLiteral("Payroll_Folder")).toString() == key)
            number = row.value(QStringLiteral("No")).toLongLong();
    return number;
}

QList<FarmWorker> farmWorkers(Connection &farm, qint64 payroll)
{
    QList<FarmWorker> workers;
    for (const auto &row : readAll(farm, QStringLiteral("Workers"), WorkerColumns))
        if (row.value(QStringLiteral("Payroll")).toLongLong() == payroll)
            workers.append({row.value(QStringLiteral("Nr")).toLongLong(),
                            row.value(QStringLiteral("PayrollNo")).toLongLong()});
    return workers;
}

// The pay sheet's rows matched to the workers, in the pay sheet's order.
QList<CostingUpdate> costingUpdates(Table &paySheet, const QList<FarmWorker> &workers)
{
    QList<CostingUpdate> updates;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
        // Currency keeps four decimals.
        const double amount =
            Money::fromDouble(paySheet.field(QStringLiteral("CostingAmount")).asFloat()).toDouble();
        for (const FarmWorker &worker : workers)
            if (worker.payrollNo == number)
                updates.append({worker.nr, amount});
    }
    return updates;
}

void writeUpdates(Connection &farm, const QList<CostingUpdate> &updates)
{
    farm.execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        Statement update(farm, QStringLiteral("UPDATE Workers SET CostingAmount = ? WHERE Nr = ?"));
        for (const CostingUpdate &each : updates) {
            update.bindAll({each.amount, each.nr});
            update.step();
            update.reset();
        }
        farm.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        if (farm.inTransaction())
            farm.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// A step on the farm database whose failure names the file.
template <typename Step> auto onFarm(const QString &path, Step step)
{
    try {
        return step();
    } catch (const Error &error) {
        throw Error(QStringLiteral("%1: %2").arg(path, error.message()));
    }
}

// Runs the export's steps over the farm database; false when it stopped with
// a message.
bool exportInto(Session &session, Table &paySheet, Connection &farm, const QString &path)
{
    const qint64 payroll = onFarm(path, [&] {
        farm.execute(QStringLiteral("PRAGMA locking_mode = NORMAL"));
        return farmPayrollNumber(farm, farmPayrollKey(session.payrollFolder));
    });
    if (payroll == 0) {
        session.prompt.warn(FarmPayrollMissing);
        return false;
    }
    const QList<FarmWorker> workers = onFarm(path, [&] { return farmWorkers(farm, payroll); });
    if (workers.isEmpty()) {
        session.prompt.warn(FarmWorkersMissing);
        return false;
    }
    const QList<CostingUpdate> updates = costingUpdates(paySheet, workers);
    onFarm(path, [&] { writeUpdates(farm, updates); });
    return true;
}

} // namespace

QString farmPayrollKey(const QString &payrollFolder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(payrollFolder)) + QDir::separator();
}

void exportLabourCosting(Session &session, Table &paySheet, const QString &directory)
{
    if (askDefaultNo(session.prompt, FarmExportQuestion, QuestionKind::Warning) != Answer::Yes)
        return;
    const QString path = QDir::toNativeSeparators(QDir(directory).filePath(FarmDatabaseName));
    // Opening names the file itself; the connection closes on every way out.
    Connection farm(path, Connection::ExistingFile{});
    if (!exportInto(session, paySheet, farm, path))
        return;
    paySheet.first();
    session.prompt.inform(FarmExportDone);
}

} // namespace velder
