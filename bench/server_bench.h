// The pay run's steps once more on a database server: the benchmark's
// payroll, filled in SQLite, loaded onto the server named by
// VELDER_BENCH_SERVER (a host or socket folder; scripts/bench-payrun.sh
// --server starts a private one), and the record layer's times there beside
// its times on SQLite.
#pragma once

#include "bench_support.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/table_catalogue.h"
#include "platform/db/connection/server_address.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/databases.h"
#include "raw_server_payrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

// The server to time on; nothing when the benchmark runs on SQLite alone.
inline std::optional<velder::ServerAddress> benchServer()
{
    const QString host = qEnvironmentVariable("VELDER_BENCH_SERVER");
    if (host.isEmpty())
        return std::nullopt;
    return velder::ServerAddress{host, 5432, QStringLiteral("postgres"), QStringLiteral("velder"),
                                 QString()};
}

// A database of its own on the server holding a copy of the benchmark's
// folders, moved onto it as an office's payrolls move.
class ServerPayroll {
public:
    ServerPayroll(const velder::ServerAddress &server, velder::Databases &filled,
                  const QString &programFolder, const QString &payrollFolder)
        : server_(server)
    {
        const QString program = copied(filled, programFolder, QStringLiteral("program"));
        const QString payroll = copied(filled, payrollFolder, QStringLiteral("payroll"));
        chooseLineOnePaidByTheHour(payroll);
        server_.database = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
        velder::ServerConnection(server).execute(
            QStringLiteral("CREATE DATABASE %1").arg(server_.database));
        databases_ =
            std::make_unique<velder::Databases>(program, velder::tableCatalogue(), server_);
        session_ = std::make_unique<velder::Session>(prompt_, *databases_);
        session_->programFolder = program;
        session_->payrollFolder = payroll;
        session_->dataRoot = copies_.path();
        session_->accessLevel = 5;
        data_ = std::make_unique<velder::DataModule>(*session_);
        data_->pointAtFolder(payroll);
        payrollSchema(); // the payroll moves onto the server here, not in the first step timed
    }
    ~ServerPayroll()
    {
        data_.reset();
        session_.reset();
        databases_.reset();
        try {
            velder::ServerConnection(benchServer().value())
                .execute(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(server_.database));
        } catch (const std::exception &) {
        }
    }

    velder::Session &session() { return *session_; }
    const velder::ServerAddress &address() const { return server_; }
    // The payroll's and the program folder's schemas, as raw SQL names them.
    QString payrollSchema() { return schemaOf(session_->payrollFolder); }
    QString programSchema() { return schemaOf(session_->programFolder); }
    velder::DataModule &data() { return *data_; }

private:
    QString schemaOf(const QString &folder)
    {
        const QString schema = databases_->acquire(folder);
        databases_->release(schema);
        return schema;
    }

    // A folder of the copy, holding a snapshot of the original's database.
    QString copied(velder::Databases &filled, const QString &folder, const QString &name)
    {
        const QString copy = copies_.filePath(name);
        QDir().mkpath(copy);
        filled.snapshot(folder, velder::Databases::databasePath(copy));
        return copy;
    }

    QTemporaryDir copies_;
    velder::ServerAddress server_;
    UnattendedPrompt prompt_{velder::Answer::Yes};
    std::unique_ptr<velder::Databases> databases_;
    std::unique_ptr<velder::Session> session_;
    std::unique_ptr<velder::DataModule> data_;
};

// The steps' table on the server: the record layer on the server, on SQLite,
// and their ratio.
inline void printServerHeader(QTextStream &out)
{
    out << "\non the database server\n";
    printHeader(out, QStringLiteral("server ms"), QStringLiteral("SQLite ms"));
}

// The record layer's times on the server beside raw libpq's doing each step's
// row work (`rawSteps`, returning what they read), one statement a round trip
// and then in a pipeline, and for a step that has one (`setBasedSteps`) its
// set-based floor, each after the step's `untimedBefore`, when it has one;
// what the raw steps read is returned.
inline qint64
printRawServerSteps(QTextStream &out, ServerPayroll &payroll, const QStringList &steps,
                    const QList<double> &serverMs,
                    const std::vector<std::function<qint64(RawServer &)>> &rawSteps,
                    const std::vector<std::function<qint64(RawServer &)>> &setBasedSteps,
                    const std::vector<std::function<void(RawServer &)>> &untimedBefore = {})
{
    RawServer oneByOne(payroll.address(), payroll.payrollSchema(), Sending::OneByOne);
    RawServer pipelined(payroll.address(), payroll.payrollSchema(), Sending::Pipelined);
    qint64 sink = 0;
    out << "\n";
    printHeader(out, QStringLiteral("server ms"), QStringLiteral("libpq ms"));
    for (int i = 0; i < steps.size(); ++i) {
        const auto timed = [&](RawServer &raw, const std::function<qint64(RawServer &)> &step) {
            if (i < int(untimedBefore.size()) && untimedBefore[i])
                untimedBefore[i](raw);
            return millisecondsOf([&] { sink += step(raw); });
        };
        printStep(out, steps[i], serverMs[i], timed(oneByOne, rawSteps[i]));
        const QString step = steps[i].section(u' ', 0, 0).remove(u',');
        printStep(out, QStringLiteral("  %1, libpq in a pipeline").arg(step), serverMs[i],
                  timed(pipelined, rawSteps[i]));
        if (i < int(setBasedSteps.size()) && setBasedSteps[i])
            printStep(out, QStringLiteral("  %1, set-based floor").arg(step), serverMs[i],
                      timed(pipelined, setBasedSteps[i]));
    }
    return sink;
}

} // namespace bench
