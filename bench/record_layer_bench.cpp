// Times the record layer (Table) against raw SQLite for what posting a period
// does at payroll size: scanning the pay sheet "BSTAAT", finding employees by
// key, editing and posting every pay-sheet row, appending twelve history rows
// per employee to "Trsaksie", and deleting rows.  Both sides do each operation
// in one transaction (as posting a period does); raw SQLite prepares each
// statement once.  Beside them, a clerk's store of one value typed into the
// employee master "AANSTEL", 100 times, outside any transaction as a form
// stores (bench/master_store.h); the pay sheet holds a stamp, as after a
// period's update, which each store reads from the stamp's index.
// The scan and the finds read one field of each row, an amount the key's
// index does not hold, as the Table does: raw SQLite walks the key's index
// and reads the field from the row the index points at.
// Beneath them, as the floor and not as the comparison, raw SQLite reads the
// key from the index alone (a covering index, no row read at all).
// Before the first timed step both sides walk and find rows once, untimed,
// in the history table (emptied again): neither pays for its code's first
// run in the process, while each still prepares its statements on the pay
// sheet, and the Table indexes the pay sheet's fields, in the steps timed.
//
//   bench_record_layer [N...]     (default 1000 10000 employees)
#include "data/paysheet/pay_sheet_stamp.h"
#include "data/table_catalogue.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/money.h"

#include "bench_support.h"
#include "master_store.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

const QString PaySheet = QStringLiteral("BSTAAT");
const QString History = QStringLiteral("Trsaksie");
constexpr int HistoryRowsPerEmployee = 12;
constexpr int KeyLookups = 1000;
constexpr int Deletions = 100;
constexpr int WarmUpRows = 100;

class Bench {
public:
    explicit Bench(int employees)
        : employees_(employees), databases_(root_.path(), tableCatalogue())
    {
        for (const QString &table : {PaySheet, History, bench::MasterStore::Master})
            databases_.createTable(root_.path(),
                                   *tableCatalogue().find(table, DatabaseKind::Payroll));
        schema_ = databases_.acquire(root_.path());
        bench::makeNumberMarks(databases_.connection(), schema_);
        fillPaySheet();
        masterStore().fill();
        warmUp();
    }
    ~Bench() { databases_.release(schema_); }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " employees\n";
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QStringLiteral("operation"), -28)
                   .arg(QStringLiteral("rows"), 8)
                   .arg(QStringLiteral("Table ms"), 11)
                   .arg(QStringLiteral("SQLite ms"), 11)
                   .arg(QStringLiteral("ratio"), 8);
        // Untimed: the pay sheet's pages into SQLite's cache before either side
        // reads them, so that the side timed first does not pay for both.
        scanRaw();
        const double scanMs = report(
            out, QStringLiteral("scan first..eof"), employees_, [this] { scanTable(); },
            [this] { scanRaw(); });
        reportFloor(out, employees_, scanMs, [this] { scanIndex(); });
        const double findMs = report(
            out, QStringLiteral("findKey x %1").arg(KeyLookups), KeyLookups,
            [this] { findTable(); }, [this] { findRaw(); });
        reportFloor(out, KeyLookups, findMs, [this] { findIndex(); });
        report(
            out, QStringLiteral("edit and post every row"), employees_, [this] { editTable(); },
            [this] { editRaw(); });
        bench::MasterStore store = masterStore();
        report(
            out, QStringLiteral("store one master field x %1").arg(bench::MasterStore::Stores),
            bench::MasterStore::Stores, [&store] { store.storeTable(); },
            [&store] { store.storeRaw(); });
        sink_ += store.sink();
        report(
            out, QStringLiteral("append %1 history rows each").arg(HistoryRowsPerEmployee),
            employees_ * HistoryRowsPerEmployee, [this] { appendTable(); },
            [this] { appendRaw(); });
        report(
            out, QStringLiteral("delete %1 rows").arg(deletions()), deletions(),
            [this] { deleteTable(); }, [this] { deleteRaw(); });
        out.flush();
    }

private:
    // The Table's time; the line shows raw SQLite's and their ratio beside it.
    double report(QTextStream &out, const QString &operation, int rows,
                  const std::function<void()> &table, const std::function<void()> &raw)
    {
        const double tableMs = millisecondsOf(table);
        const double rawMs = millisecondsOf(raw);
        printLine(out, operation, rows, tableMs, rawMs, QStringLiteral("x"));
        return tableMs;
    }

    // The floor beneath the line before: raw SQLite's time alone, and how
    // many times it the Table took.
    void reportFloor(QTextStream &out, int rows, double tableMs, const std::function<void()> &floor)
    {
        printLine(out, QStringLiteral("  floor: covering index"), rows, tableMs,
                  millisecondsOf(floor), QStringLiteral("x floor"));
    }

    static void printLine(QTextStream &out, const QString &operation, int rows, double tableMs,
                          double rawMs, const QString &ratioUnit)
    {
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(operation, -28)
                   .arg(rows, 8)
                   .arg(tableMs, 11, 'f', 1)
                   .arg(rawMs, 11, 'f', 1)
                   .arg(rawMs > 0 ? tableMs / rawMs : 0.0, 7, 'f', 1)
            << ratioUnit << u'\n';
        out.flush();
    }

    QString qualified(const QString &table) const
    {
        return quoteIdentifier(schema_) + u'.' + quoteIdentifier(table);
    }
    sqlite3 *db() { return databases_.connection().handle(); }

    std::unique_ptr<Table> open(const QString &name)
    {
        auto table = std::make_unique<Table>(databases_, name);
        table->setDatabaseFolder(root_.path());
        table->open();
        return table;
    }

    void fillPaySheet()
    {
        Transaction transaction(databases_);
        Raw insert(db(),
                   QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\", \"Werkspan\", "
                                  "\"Hoev1\", \"Tarief1\", \"Bedrag1\") VALUES (?, ?, ?, ?, ?, ?)")
                       .arg(qualified(PaySheet)));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            sqlite3_bind_int(*insert, 1, number);
            sqlite3_bind_text(*insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*insert, 3, "Span A", -1, SQLITE_STATIC);
            sqlite3_bind_double(*insert, 4, 40.0);
            sqlite3_bind_int64(*insert, 5, 250000);
            sqlite3_bind_int64(*insert, 6, 10000);
            insert.run();
        }
        stampPaySheets(databases_, root_.path(), SheetChange::Updated, 1);
        transaction.commit();
    }

    bench::MasterStore masterStore()
    {
        return bench::MasterStore(databases_, root_.path(), schema_, employees_);
    }

    void warmUp()
    {
        const QString history = qualified(History);
        Transaction transaction(databases_);
        {
            Raw insert(
                db(),
                QStringLiteral("INSERT INTO %1 (\"Nr\", \"Debiet\") VALUES (?, ?)").arg(history));
            for (int nr = 1; nr <= WarmUpRows; ++nr) {
                sqlite3_bind_int(*insert, 1, nr);
                sqlite3_bind_int64(*insert, 2, nr * 100);
                insert.run();
            }
            Raw walk(db(), QStringLiteral("SELECT row.\"Debiet\" FROM %1 AS byKey CROSS JOIN %1 AS "
                                          "row ON row.rowid = byKey.rowid ORDER BY byKey.\"Nr\"")
                               .arg(history));
            sumFirstColumn(walk);
        }
        {
            auto table = open(History);
            for (table->first(); !table->eof(); table->next())
                sink_ += table->field(QStringLiteral("Debiet")).storedValue().toLongLong();
            for (int nr = 1; nr <= WarmUpRows; nr += 7)
                if (table->findKey({nr}))
                    sink_ += table->field(QStringLiteral("Debiet")).storedValue().toLongLong();
        }
        Raw(db(), QStringLiteral("DELETE FROM %1").arg(history)).run();
        transaction.commit();
    }

    void scanTable()
    {
        auto table = open(PaySheet);
        Transaction transaction(databases_);
        qint64 touched = 0;
        for (table->first(); !table->eof(); table->next())
            touched += table->field(QStringLiteral("Bedrag1")).storedValue().toLongLong();
        sink_ += touched;
        transaction.commit();
    }

    // The amount of each row in key order: the index walked, the field read
    // from the row it points at.
    QString rowsByKey(const QString &where) const
    {
        return QStringLiteral("SELECT row.\"Bedrag1\" FROM %1 AS byKey CROSS JOIN %1 AS row "
                              "ON row.rowid = byKey.rowid %2 ORDER BY byKey.\"Nommer\"")
            .arg(qualified(PaySheet), where);
    }

    void sumFirstColumn(Raw &select)
    {
        while (select.step())
            sink_ += sqlite3_column_int64(*select, 0);
    }

    void scanRaw()
    {
        Transaction transaction(databases_);
        Raw select(db(), rowsByKey({}));
        sumFirstColumn(select);
        transaction.commit();
    }

    void scanIndex()
    {
        Transaction transaction(databases_);
        Raw select(db(), QStringLiteral("SELECT \"Nommer\" FROM %1 ORDER BY \"Nommer\"")
                             .arg(qualified(PaySheet)));
        sumFirstColumn(select);
        transaction.commit();
    }

    // Half the pay sheet at most, so that the raw side finds as many rows left.
    int deletions() const { return qMin(Deletions, employees_ / 2); }

    int lookupKey(int i) const { return bench::spreadNumber(i, employees_); }

    void findTable()
    {
        auto table = open(PaySheet);
        Transaction transaction(databases_);
        for (int i = 0; i < KeyLookups; ++i)
            if (table->findKey({lookupKey(i)}))
                sink_ += table->field(QStringLiteral("Bedrag1")).storedValue().toLongLong();
        transaction.commit();
    }

    void findEach(const QString &sql)
    {
        Transaction transaction(databases_);
        Raw select(db(), sql);
        for (int i = 0; i < KeyLookups; ++i) {
            sqlite3_bind_int(*select, 1, lookupKey(i));
            if (select.step())
                sink_ += sqlite3_column_int64(*select, 0);
            sqlite3_reset(*select);
        }
        transaction.commit();
    }

    void findRaw() { findEach(rowsByKey(QStringLiteral("WHERE byKey.\"Nommer\" = ?"))); }

    void findIndex()
    {
        findEach(QStringLiteral("SELECT \"Nommer\" FROM %1 WHERE \"Nommer\" = ?")
                     .arg(qualified(PaySheet)));
    }

    void editTable()
    {
        auto table = open(PaySheet);
        Transaction transaction(databases_);
        for (table->first(); !table->eof(); table->next()) {
            table->edit();
            table->field(QStringLiteral("Hoev2")).setFloat(8.5);
            table->field(QStringLiteral("Bedrag")).setMoney(Money::fromCents(12345));
            table->post();
        }
        transaction.commit();
    }

    void editRaw()
    {
        Transaction transaction(databases_);
        Raw select(
            db(),
            QStringLiteral("SELECT rowid FROM %1 ORDER BY \"Nommer\"").arg(qualified(PaySheet)));
        // two fields as empty as the Table side's were, so that the rows grow alike
        Raw update(db(),
                   QStringLiteral("UPDATE %1 SET \"Hoev3\" = ?, \"Bedrag2\" = ? WHERE rowid = ?")
                       .arg(qualified(PaySheet)));
        while (select.step()) {
            sqlite3_bind_double(*update, 1, 8.5);
            sqlite3_bind_int64(*update, 2, 1234500);
            sqlite3_bind_int64(*update, 3, sqlite3_column_int64(*select, 0));
            update.run();
        }
        transaction.commit();
    }

    void appendTable()
    {
        auto history = open(History);
        Transaction transaction(databases_);
        const QDate day(2024, 2, 29);
        for (int number = 1; number <= employees_; ++number) {
            for (int account = 1; account <= HistoryRowsPerEmployee; ++account) {
                history->append();
                history->field(QStringLiteral("Periode")).setInteger(1);
                history->field(QStringLiteral("Klok")).setInteger(number);
                history->field(QStringLiteral("Rekening")).setInteger(account);
                history->field(QStringLiteral("Datum")).setDate(day);
                history->field(QStringLiteral("Beskrywing")).setString(QStringLiteral("Salaris"));
                history->field(QStringLiteral("Debiet")).setMoney(Money::fromCents(100 * account));
                history->post();
            }
        }
        transaction.commit();
    }

    void appendRaw()
    {
        Transaction transaction(databases_);
        Raw next(db(),
                 QStringLiteral("SELECT COALESCE(MAX(\"Nr\"), 0) FROM %1").arg(qualified(History)));
        next.step();
        qint64 nr = sqlite3_column_int64(*next, 0);
        sqlite3_reset(*next);
        Raw insert(db(), QStringLiteral(
                             "INSERT INTO %1 (\"Nr\", \"Periode\", \"Klok\", \"Rekening\", "
                             "\"Datum\", \"Beskrywing\", \"Debiet\") VALUES (?, ?, ?, ?, ?, ?, ?)")
                             .arg(qualified(History)));
        for (int number = 1; number <= employees_; ++number) {
            for (int account = 1; account <= HistoryRowsPerEmployee; ++account) {
                sqlite3_bind_int64(*insert, 1, ++nr);
                sqlite3_bind_int(*insert, 2, 1);
                sqlite3_bind_int(*insert, 3, number);
                sqlite3_bind_int(*insert, 4, account);
                sqlite3_bind_text(*insert, 5, "2024-02-29", -1, SQLITE_STATIC);
                sqlite3_bind_text(*insert, 6, "Salaris", -1, SQLITE_STATIC);
                sqlite3_bind_int64(*insert, 7, 10000 * account);
                insert.run();
            }
        }
        transaction.commit();
    }

    // From the middle of the pay sheet, so that rows follow the deleted ones.
    void deleteTable()
    {
        auto table = open(PaySheet);
        Transaction transaction(databases_);
        table->setRecNo(table->recordCount() / 2);
        for (int i = 0; i < deletions(); ++i)
            table->deleteRecord();
        transaction.commit();
    }

    void deleteRaw()
    {
        Transaction transaction(databases_);
        Raw select(db(), QStringLiteral("SELECT rowid FROM %1 ORDER BY \"Nommer\" LIMIT ?")
                             .arg(qualified(PaySheet)));
        sqlite3_bind_int(*select, 1, deletions());
        Raw erase(db(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(qualified(PaySheet)));
        QVector<qint64> rowIds;
        while (select.step())
            rowIds.append(sqlite3_column_int64(*select, 0));
        for (const qint64 rowId : rowIds) {
            sqlite3_bind_int64(*erase, 1, rowId);
            erase.run();
        }
        transaction.commit();
    }

    int employees_;
    QTemporaryDir root_;
    Databases databases_;
    QString schema_;
    qint64 sink_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {1000, 10000},
                                  "bench_record_layer [employees 1..32767 ...]");
}
