// Raw libpq doing the pay run's row work on the server, as the benchmark's
// raw SQLite side does it on the file: the same reads and writes, statements
// prepared once, values as text, one transaction per step.
#pragma once

#include "platform/db/server_address.h"
#include "platform/error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace bench {

class RawServer {
public:
    RawServer(const velder::ServerAddress &server, const QString &schema) : schema_(schema)
    {
        const QByteArray host = server.host.toUtf8();
        const QByteArray database = server.database.toUtf8();
        const QByteArray user = server.user.toUtf8();
        const char *keys[] = {"host", "dbname", "user", nullptr};
        const char *values[] = {host.constData(), database.constData(), user.constData(), nullptr};
        connection_ = PQconnectdbParams(keys, values, 0);
        if (PQstatus(connection_) != CONNECTION_OK)
            throw velder::Error(QString::fromUtf8(PQerrorMessage(connection_)));
    }
    ~RawServer() { PQfinish(connection_); }
    RawServer(const RawServer &) = delete;
    RawServer &operator=(const RawServer &) = delete;

    // The numbering of the pay-sheet rows, each employee and his latest
    // service period, the company's rounding (the raw side of opening).
    qint64 open()
    {
        qint64 sink = 0;
        run("BEGIN ISOLATION LEVEL REPEATABLE READ");
        Result rows = exec(QStringLiteral("SELECT b.velder_row, a.posbenaming, a.geslag, b.* FROM "
                                          "{s}.bstaat b LEFT JOIN {s}.aanstel a ON a.nommer = "
                                          "b.nommer ORDER BY b.nommer"),
                           {});
        const QByteArray number = prepare(
            QStringLiteral("UPDATE {s}.bstaat SET volgnr = $1, posnaam = $2, geslag = $3 "
                           "WHERE velder_row = $4"));
        const QByteArray employee = prepare(QStringLiteral("SELECT * FROM {s}.aanstel WHERE nommer = $1"));
        const QByteArray service = prepare(QStringLiteral(
            "SELECT indiensdatum FROM {s}.ontslag WHERE nommer = $1 ORDER BY velder_row DESC LIMIT 1"));
        const int nommer = PQfnumber(rows.get(), "nommer");
        for (int row = 0; row < PQntuples(rows.get()); ++row) {
            sink += readRow(rows.get(), row);
            const QByteArray sequence = QByteArray::number(row + 1);
            execPrepared(number, {sequence.constData(), value(rows.get(), row, 1),
                                  value(rows.get(), row, 2), value(rows.get(), row, 0)});
        }
        for (int row = 0; row < PQntuples(rows.get()); ++row) {
            Result found = execPrepared(employee, {value(rows.get(), row, nommer)});
            if (PQntuples(found.get()) > 0)
                sink += readRow(found.get(), 0);
            execPrepared(service, {value(rows.get(), row, nommer)});
        }
        exec(QStringLiteral("UPDATE {s}.firma SET afronding1 = 'Na Bo'"), {});
        run("COMMIT");
        return sink;
    }

    // The leave sums, every pay sheet and its employee read, the processed
    // columns and the leave totals written back (the raw side of processing).
    qint64 process(const QStringList &sheetColumns, const QStringList &leaveColumns)
    {
        qint64 sink = 0;
        run("BEGIN ISOLATION LEVEL REPEATABLE READ");
        Result sums = exec(QStringLiteral("SELECT kloknr, total(inkrement), total(bv), total(ov), "
                                          "total(sv), total(mv), total(asv) FROM {s}.leave GROUP "
                                          "BY kloknr"),
                           {});
        for (int row = 0; row < PQntuples(sums.get()); ++row)
            sink += readRow(sums.get(), row);
        Result rows = exec(QStringLiteral("SELECT velder_row, * FROM {s}.bstaat ORDER BY nommer"), {});
        const QByteArray employee =
            prepare(QStringLiteral("SELECT velder_row, * FROM {s}.aanstel WHERE nommer = $1"));
        const QByteArray sheetUpdate = prepare(updateOf(QStringLiteral("bstaat"), sheetColumns));
        const QByteArray leaveUpdate = prepare(updateOf(QStringLiteral("aanstel"), leaveColumns));
        const int nommer = PQfnumber(rows.get(), "nommer");
        for (int row = 0; row < PQntuples(rows.get()); ++row) {
            sink += readRow(rows.get(), row);
            execPrepared(sheetUpdate, valuesOf(rows.get(), row, sheetColumns));
            Result found = execPrepared(employee, {value(rows.get(), row, nommer)});
            if (PQntuples(found.get()) > 0) {
                sink += readRow(found.get(), 0);
                execPrepared(leaveUpdate, valuesOf(found.get(), 0, leaveColumns));
            }
        }
        run("COMMIT");
        return sink;
    }

private:
    struct Cleared {
        void operator()(PGresult *result) const { PQclear(result); }
    };
    using Result = std::unique_ptr<PGresult, Cleared>;

    static const char *value(PGresult *result, int row, int column)
    {
        return PQgetisnull(result, row, column) ? nullptr : PQgetvalue(result, row, column);
    }

    static qint64 readRow(PGresult *result, int row)
    {
        qint64 sink = 0;
        for (int column = 0; column < PQnfields(result); ++column)
            sink += PQgetlength(result, row, column);
        return sink;
    }

    // The named columns' values of a row, then its row id (its first column).
    static std::vector<const char *> valuesOf(PGresult *result, int row, const QStringList &columns)
    {
        std::vector<const char *> values;
        for (const QString &column : columns)
            values.push_back(value(result, row, PQfnumber(result, column.toLower().toUtf8().constData())));
        values.push_back(value(result, row, 0));
        return values;
    }

    QString updateOf(const QString &table, const QStringList &columns) const
    {
        QStringList parts;
        for (int i = 0; i < columns.size(); ++i)
            parts << QStringLiteral("%1 = $%2").arg(columns[i].toLower()).arg(i + 1);
        return QStringLiteral("UPDATE {s}.%1 SET %2 WHERE velder_row = $%3")
            .arg(table, parts.join(QStringLiteral(", ")))
            .arg(columns.size() + 1);
    }

    QByteArray prepare(const QString &sql)
    {
        const QByteArray name = "raw" + QByteArray::number(++prepared_);
        check(PQprepare(connection_, name.constData(), inSchema(sql).constData(), 0, nullptr));
        return name;
    }

    Result execPrepared(const QByteArray &name, const std::vector<const char *> &values)
    {
        return check(PQexecPrepared(connection_, name.constData(), int(values.size()),
                                    values.data(), nullptr, nullptr, 0));
    }

    Result exec(const QString &sql, const std::vector<const char *> &values)
    {
        return check(PQexecParams(connection_, inSchema(sql).constData(),
                                  int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    }

    void run(const char *sql) { check(PQexec(connection_, sql)); }

    // The statement with "{s}" naming the payroll's schema.
    QByteArray inSchema(QString sql) const
    {
        return sql.replace(QStringLiteral("{s}"), schema_).toUtf8();
    }

    Result check(PGresult *result)
    {
        Result held(result);
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw velder::Error(QString::fromUtf8(PQresultErrorMessage(result)));
        return held;
    }

    PGconn *connection_ = nullptr;
    QString schema_;
    int prepared_ = 0;
};

} // namespace bench
