// What a benchmark of a whole step starts from: a program folder and a
// payroll folder in a temporary root, every registered table created in each,
// one connection with the payroll attached, and a session (level 5) whose
// prompt answers every question Yes.  The benchmark fills the tables with raw
// SQLite, then makes the data module (openDataModule()).
#pragma once

#include "bench_support.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/table_catalogue.h"
#include "platform/db/databases.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>

namespace bench {

class InstalledBench {
protected:
    InstalledBench()
        : programFolder_(madeFolder(root_, QStringLiteral("program"))),
          payrollFolder_(madeFolder(root_, QStringLiteral("payroll"))),
          databases_(programFolder_, velder::tableCatalogue()), session_(prompt_, databases_)
    {
        databases_.createRegisteredTables(programFolder_, velder::DatabaseKind::ProgramFolder);
        databases_.createRegisteredTables(payrollFolder_, velder::DatabaseKind::Payroll);
        session_.programFolder = programFolder_;
        session_.payrollFolder = payrollFolder_;
        session_.dataRoot = root_.path();
        session_.accessLevel = 5;
        schema_ = databases_.acquire(payrollFolder_);
        makeNumberMarks(databases_.connection(), schema_);
        chooseLineOnePaidByTheHour(payrollFolder_);
    }
    ~InstalledBench()
    {
        data_.reset();
        databases_.release(schema_);
    }
    InstalledBench(const InstalledBench &) = delete;
    InstalledBench &operator=(const InstalledBench &) = delete;

    void openDataModule()
    {
        data_ = std::make_unique<velder::DataModule>(session_);
        data_->pointAtFolder(payrollFolder_);
    }

    // A payroll table as the raw side's SQL names it.
    QString qualified(const QString &table) const { return qualifiedTable(schema_, table); }
    sqlite3 *db() { return databases_.connection().handle(); }

    void exec(const QString &sql)
    {
        Raw statement(db(), sql);
        statement.run();
    }

    QTemporaryDir root_;
    QString programFolder_;
    QString payrollFolder_;
    UnattendedPrompt prompt_{velder::Answer::Yes};
    velder::Databases databases_;
    velder::Session session_;
    QString schema_;
    std::unique_ptr<velder::DataModule> data_;

private:
    static QString madeFolder(const QTemporaryDir &root, const QString &name)
    {
        const QString folder = root.filePath(name);
        if (!QDir().mkpath(folder))
            throw velder::Error(QStringLiteral("The folder %1 cannot be made.").arg(folder));
        return folder;
    }
};

} // namespace bench
