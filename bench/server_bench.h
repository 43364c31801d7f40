// The pay run's steps once more on a database server: the benchmark's
// payroll, filled in SQLite, loaded onto the server named by
// VELDER_BENCH_SERVER (a host or socket folder; scripts/bench-payrun.sh
// --server starts a private one), and the record layer's times there beside
// its times on SQLite.
#pragma once

#include "bench_support.h"
#include "core/session.h"
#include "data/formdata.h"
#include "data/table_catalogue.h"
#include "platform/db/databases.h"
#include "platform/db/server_address.h"
#include "platform/db/server_connection.h"

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <optional>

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

// A database of its own on the server, with the benchmark's folders loaded.
class ServerPayroll {
public:
    ServerPayroll(const velder::ServerAddress &server, const QString &programFolder,
                  const QString &payrollFolder, const QString &dataRoot)
        : server_(server)
    {
        server_.database =
            QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
        velder::ServerConnection(server).execute(
            QStringLiteral("CREATE DATABASE %1").arg(server_.database));
        databases_ = std::make_unique<velder::Databases>(programFolder, velder::tableCatalogue(),
                                                         server_);
        for (const QString &folder : {programFolder, payrollFolder})
            databases_->load(folder, velder::Databases::databasePath(folder));
        session_ = std::make_unique<velder::Session>(prompt_, *databases_);
        session_->ProgramFolder = programFolder;
        session_->PayrollFolder = payrollFolder;
        session_->DataRoot = dataRoot;
        session_->AccessLevel = 5;
        data_ = std::make_unique<velder::TFormdata>(*session_);
        data_->PointAtFolder(payrollFolder);
    }
    ~ServerPayroll()
    {
        data_.reset();
        session_.reset();
        databases_.reset();
        try {
            velder::ServerConnection(benchServer().value()).execute(
                QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(server_.database));
        } catch (const std::exception &) {
        }
    }

    velder::Session &session() { return *session_; }
    velder::TFormdata &data() { return *data_; }

private:
    velder::ServerAddress server_;
    UnattendedPrompt prompt_{velder::Answer::Yes};
    std::unique_ptr<velder::Databases> databases_;
    std::unique_ptr<velder::Session> session_;
    std::unique_ptr<velder::TFormdata> data_;
};

// The steps' table on the server: the record layer on the server, on SQLite,
// and their ratio.
inline void printServerHeader(QTextStream &out)
{
    out << "\non the database server\n";
    printHeader(out, QStringLiteral("server ms"), QStringLiteral("SQLite ms"));
}

} // namespace bench
