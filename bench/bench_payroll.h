// A benchmark's payroll: every payroll table in a temporary folder on one
// connection, filled by the benchmark with raw SQLite, then read through the
// data module once `openDataModule()` has made it.
#pragma once

#include "bench_support.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/table_catalogue.h"
#include "payrun/paysheet/pay_sheet_line_one_rule.h"
#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"

#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace bench {

class BenchPayroll {
public:
    // `answer` is what every question of the benchmarked step gets.
    explicit BenchPayroll(velder::Answer answer = velder::Answer::Cancel)
        : prompt_(answer), databases(root_.path(), velder::tableCatalogue()),
          session(prompt_, databases)
    {
        for (const velder::TableDef &table :
             velder::tableCatalogue().tables(velder::DatabaseKind::Payroll))
            databases.createTable(root_.path(), table);
        schema_ = databases.acquire(root_.path());
        makeNumberMarks(databases.connection(), schema_);
        session.programFolder = session.dataRoot = session.payrollFolder = root_.path();
        for (velder::AccountSettings &account : session.accountSettings)
            account.paidInMoney = true;
        chooseLineOnePaidByTheHour(root_.path());
    }
    ~BenchPayroll()
    {
        lineOneRule.reset();
        data.reset();
        databases.release(schema_);
    }
    BenchPayroll(const BenchPayroll &) = delete;
    BenchPayroll &operator=(const BenchPayroll &) = delete;

    QString folder() const { return root_.path(); }
    sqlite3 *db() { return databases.connection().handle(); }
    // The payroll's table as the raw side's SQL names it.
    // The pay sheet's debt balances at 0, as any edit through its view
    // leaves them, so that a timed edit writes only the fields it sets.
    void settleDebtBalances()
    {
        QStringList balances;
        for (const QString &balance : velder::paySheetLineFields().balances)
            balances.append(velder::quoteIdentifier(balance) + QStringLiteral(" = 0"));
        const QByteArray sql = QStringLiteral("UPDATE %1 SET %2")
                                   .arg(qualified("BSTAAT"), balances.join(u','))
                                   .toUtf8();
        if (sqlite3_exec(db(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw velder::Error(QString::fromUtf8(sqlite3_errmsg(db())));
    }

    QString qualified(const char *table) const
    {
        return qualifiedTable(schema_, QString::fromLatin1(table));
    }
    velder::DataModule &openDataModule()
    {
        data = std::make_unique<velder::DataModule>(session);
        data->pointAtFolder(root_.path());
        lineOneRule.emplace(session, *data); // as the pay sheet reads it while it lives
        return *data;
    }

private:
    QTemporaryDir root_;
    UnattendedPrompt prompt_;
    QString schema_;

public:
    velder::Databases databases;
    velder::Session session;
    std::unique_ptr<velder::DataModule> data;
    std::optional<velder::PaySheetLineOneRule> lineOneRule;
};

} // namespace bench
