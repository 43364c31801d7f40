// A clerk's store of one value typed into the employee master "AANSTEL", as
// the record layer's benchmark times it: outside any transaction, as a form
// stores, each of 100 employees spread over the master found by its number,
// edited, its hourly rate set and posted, in one view of the master opened in
// the time (finding by key, it lists no rows).  The master takes the pay
// sheets' stamp (payrollEditStamp), so that each store also reads the stamp
// from its index on the pay sheet.  Raw SQLite does the same row work: per
// employee that read of the stamp and one UPDATE by number, each statement
// its own autocommit, both prepared once.
#pragma once

#include "bench_support.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/money.h"

namespace bench {

class MasterStore {
public:
    static constexpr int Stores = 100;

    MasterStore(velder::Databases &databases, const QString &folder, const QString &schema,
                int employees)
        : databases_(databases), folder_(folder), schema_(schema), employees_(employees)
    {}

    inline static const QString Master = QStringLiteral("AANSTEL");

    // The master's row of every employee, each with an hourly rate.
    void fill()
    {
        velder::Transaction transaction(databases_);
        Raw insert(db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Van & voorletters\", "
                                        "\"Aktief\", \"Werkspan\", \"Werksure\", \"Uurtarief\") "
                                        "VALUES (?1, 'Werker ' || ?1, 'Aktief', 'Span A', 40.0, "
                                        "1250000)")
                             .arg(master()));
        for (int number = 1; number <= employees_; ++number) {
            sqlite3_bind_int(*insert, 1, number);
            insert.run();
        }
        transaction.commit();
    }

    void storeTable()
    {
        velder::Table table(databases_, Master);
        table.setDatabaseFolder(folder_);
        table.open();
        for (int i = 0; i < Stores; ++i) {
            if (!table.findKey({storedNumber(i)}))
                throw velder::Error(QStringLiteral("no employee %1").arg(storedNumber(i)));
            table.edit();
            table.field(QStringLiteral("Uurtarief")).setMoney(velder::Money::fromCents(13000 + i));
            table.post();
        }
    }

    void storeRaw()
    {
        Raw stamp(db(), QStringLiteral("SELECT MAX(%1) FROM %2")
                            .arg(velder::quoteIdentifier(velder::PaySheetStampField),
                                 qualifiedTable(schema_, QStringLiteral("BSTAAT"))));
        Raw update(
            db(),
            QStringLiteral("UPDATE %1 SET \"Uurtarief\" = ? WHERE \"Nommer\" = ?").arg(master()));
        for (int i = 0; i < Stores; ++i) {
            if (stamp.step())
                sink_ += sqlite3_column_bytes(*stamp, 0);
            sqlite3_reset(*stamp);
            sqlite3_bind_int64(*update, 1, (14000 + i) * 100);
            sqlite3_bind_int(*update, 2, storedNumber(i));
            update.run();
        }
    }

    qint64 sink() const { return sink_; }

private:
    sqlite3 *db() { return databases_.connection().handle(); }
    QString master() const { return qualifiedTable(schema_, Master); }
    int storedNumber(int i) const { return spreadNumber(i, employees_); }

    velder::Databases &databases_;
    QString folder_;
    QString schema_;
    int employees_;
    qint64 sink_ = 0;
};

} // namespace bench
