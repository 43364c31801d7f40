// Times "Post All Bundles": the open period's bundles of 40 workers each
// summed per worker and earning line and written into the pay sheets and
// employee rows, every bundle marked posted, in one transaction, after the
// check that no line of the period lacks its earnings.  There are two pay
// sheets a bundle, so that each worker has 20 lines at any size.  Four
// activities on three earning lines, two sharing line 3.  Beside it, raw
// SQLite does the same row work from the same rows: the check, then the
// posting in one transaction, each pay sheet written as the program writes
// it (its lines and the debt balances its edit rule pairs, then the shared
// line folded), and the benchmark stops unless raw SQLite left the rows as
// the program did.
//
//   bench_bundle_posting [N...]     (default 500 bundles)
#include "capture/piecework/bundles/bundle_posting.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"

#include "bench_support.h"
#include "installed_bench.h"
#include "kept_states.h"

#include <QHash>
#include <QTextStream>
#include <array>
#include <map>
#include <memory>
#include <vector>

using namespace velder;
using bench::Raw;

namespace {

constexpr int PaySheetsPerBundle = 2;
constexpr int WorkersPerBundle = 40;
constexpr int Period = 5;

const struct {
    const char *name;
    int line;
} Activities[] = {{"Pick", 1}, {"Prune", 2}, {"Spray", 3}, {"Thin", 3}};

constexpr int EarningLines = 10;

// What the posting writes: the pay sheets' lines and the debt balances the
// pay sheet's edit rule pairs (one it has none of becomes nought), the
// employees' piecework hours and the bundles' mark.
const QList<bench::Columns> PostedState = [] {
    QStringList sheet;
    for (int line = 1; line <= EarningLines; ++line)
        sheet << QStringLiteral("Hoev%1").arg(line) << QStringLiteral("Tarief%1").arg(line)
              << QStringLiteral("Bal%1").arg(line);
    return QList<bench::Columns>{{QStringLiteral("BSTAAT"), sheet},
                                 {QStringLiteral("AANSTEL"), {"Verlofbegin"}},
                                 {QStringLiteral("PWMain"), {"Posted"}}};
}();
const QString Unposted = QStringLiteral("unposted");

struct RawTotal {
    double qty = 0;
    Money subTotal;
    Money tariff;
    double hours = 0;
};

class Bench : bench::InstalledBench {
public:
    explicit Bench(int bundles) : bundles_(bundles), paySheets_(bundles * PaySheetsPerBundle)
    {
        fill();
        states_.make(Unposted, PostedState);
        states_.keep(Unposted, PostedState);
        openDataModule();
    }

    void run(QTextStream &out)
    {
        out << "\n"
            << bundles_ << " bundles of " << WorkersPerBundle << " workers, " << paySheets_
            << " pay sheets\n";
        bench::printHeader(out);
        std::vector<std::unique_ptr<ScopedOpen>> open;
        for (Table *table :
             {&data_->paySheet, &data_->pieceworkBundles, &data_->pieceworkBundleLines,
              &data_->costingActivities, &data_->employees, &data_->company})
            open.push_back(std::make_unique<ScopedOpen>(*table));
        const bench::StepTimes times = states_.timeFromTheStart(
            Unposted, PostedState, [this] { postAllBundles(prompt_, *data_); },
            [this] { postRaw(); });
        bench::printStep(out, QStringLiteral("post all bundles"), times.logicMs, times.rawMs);
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(QStringLiteral("  rows written"), -36)
                   .arg(states_.logicRows(), 11)
                   .arg(states_.rawRows(), 11);
    }

private:
    QString payroll(const char *table) const { return qualified(QString::fromLatin1(table)); }

    // The same totals by hand: the period's lines summed per worker and
    // earning line, the bundles marked posted, each worker's pay-sheet lines
    // and hours written, then the shared line folded into one amount.
    void postRaw()
    {
        refuseRaw();
        Transaction transaction(databases_);
        QHash<QString, int> lineOf;
        std::array<int, EarningLines + 1> activitiesOn{};
        Raw activities(
            db(), QStringLiteral("SELECT Activity, Account FROM %1").arg(payroll("Activities")));
        while (activities.step()) {
            const int line = sqlite3_column_int(*activities, 1);
            lineOf.insert(activities.text(0), line);
            if (line >= 1 && line <= EarningLines)
                ++activitiesOn[line];
        }
        Raw lines(db(),
                  QStringLiteral("SELECT m.Activity, d.WorkerNo, d.AdjQty, d.SubTot, d.HrsWorked, "
                                 "d.AdjTariff FROM %1 m JOIN %2 d ON d.BundleNo = m.No "
                                 "WHERE m.Period = ? ORDER BY m.No")
                      .arg(payroll("PWMain"), payroll("PWDetail")));
        sqlite3_bind_int(*lines, 1, Period);
        std::map<std::pair<qint64, int>, RawTotal> totals;
        while (lines.step()) {
            const int line = lineOf.value(lines.text(0), 0);
            if (line == 0)
                continue;
            const auto [at, added] = totals.try_emplace({sqlite3_column_int64(*lines, 1), line});
            RawTotal &total = at->second;
            total.qty += sqlite3_column_double(*lines, 2);
            total.subTotal += lines.money(3);
            total.hours += sqlite3_column_double(*lines, 4);
            total.tariff =
                added ? lines.money(5)
                      : (total.qty == 0 ? Money()
                                        : currencyRound(total.subTotal.toDouble() / total.qty));
        }
        Raw posted(db(), QStringLiteral("UPDATE %1 SET Posted = 1 WHERE Period = ? AND Posted = 0")
                             .arg(payroll("PWMain")));
        sqlite3_bind_int(*posted, 1, Period);
        posted.run();
        writeRawPaySheets(totals);
        foldRaw(activitiesOn);
        transaction.commit();
    }

    // The check before the posting: no unposted line of the period without
    // its earnings worked out.
    void refuseRaw()
    {
        Raw missing(db(), QStringLiteral("SELECT m.No FROM %1 m JOIN %2 d ON d.BundleNo = m.No "
                                         "WHERE m.Period = ? AND m.Posted = 0 AND d.SubTot IS NULL "
                                         "ORDER BY m.No LIMIT 1")
                              .arg(payroll("PWMain"), payroll("PWDetail")));
        sqlite3_bind_int(*missing, 1, Period);
        if (missing.step())
            throw Error(QStringLiteral("A bundle has a line without earnings."));
    }

    // Each worker's pay sheet in one write, as the program's edit writes it:
    // the worker's lines, the balances it has none of as nought.
    void writeRawPaySheets(const std::map<std::pair<qint64, int>, RawTotal> &totals)
    {
        QStringList assignments;
        for (int line = 1; line <= EarningLines; ++line)
            assignments << QStringLiteral("Hoev%1 = coalesce(?, Hoev%1), Tarief%1 = coalesce(?, "
                                          "Tarief%1)")
                               .arg(line);
        Raw sheet(db(), QStringLiteral("UPDATE %1 SET %2, %3 WHERE Nommer = ?")
                            .arg(payroll("BSTAAT"), assignments.join(QStringLiteral(", ")),
                                 balancesPaired()));
        Raw hours(db(), QStringLiteral("UPDATE %1 SET Verlofbegin = ? WHERE Nommer = ?")
                            .arg(payroll("AANSTEL")));
        for (auto at = totals.begin(); at != totals.end();) {
            const qint64 worker = at->first.first;
            double workerHours = 0;
            for (; at != totals.end() && at->first.first == worker; ++at) {
                const auto &[key, total] = *at;
                workerHours += total.hours;
                sqlite3_bind_double(*sheet, 2 * key.second - 1, total.qty);
                sqlite3_bind_int64(*sheet, 2 * key.second, total.tariff.units());
            }
            sqlite3_bind_int64(*sheet, 2 * EarningLines + 1, worker);
            sheet.run();
            sqlite3_clear_bindings(*sheet);
            sqlite3_bind_double(*hours, 1, workerHours);
            sqlite3_bind_int64(*hours, 2, worker);
            hours.run();
        }
    }

    // The debt balances as the pay sheet's edit rule leaves those of a row
    // whose deductions the edit left alone.
    static QString balancesPaired()
    {
        QStringList balances;
        for (int line = 1; line <= EarningLines; ++line)
            balances << QStringLiteral("Bal%1 = coalesce(Bal%1, 0)").arg(line);
        return balances.join(QStringLiteral(", "));
    }

    // A line shared by several activities: quantity 1 at the line's amount.
    void foldRaw(const std::array<int, EarningLines + 1> &activitiesOn)
    {
        for (int line = 1; line <= EarningLines; ++line) {
            if (activitiesOn[line] < 2)
                continue;
            Raw select(db(), QStringLiteral("SELECT rowid, Hoev%2, Tarief%2 FROM %1")
                                 .arg(payroll("BSTAAT"))
                                 .arg(line));
            Raw store(db(),
                      QStringLiteral("UPDATE %1 SET Hoev%2 = 1, Tarief%2 = ?, %3 WHERE rowid = ?")
                          .arg(payroll("BSTAAT"))
                          .arg(line)
                          .arg(balancesPaired()));
            while (select.step()) {
                sqlite3_bind_int64(
                    *store, 1,
                    lineCents(sqlite3_column_double(*select, 1), select.money(2)).units());
                sqlite3_bind_int64(*store, 2, sqlite3_column_int64(*select, 0));
                store.run();
            }
        }
    }

    void fill()
    {
        Transaction transaction(databases_);
        exec(QStringLiteral("INSERT INTO %1 (FirmaNaam, Periode) VALUES ('Bench', %2)")
                 .arg(payroll("FIRMA"))
                 .arg(Period));
        Raw activity(db(), QStringLiteral("INSERT INTO %1 (Activity, Account) VALUES (?, ?)")
                               .arg(payroll("Activities")));
        for (const auto &[name, line] : Activities) {
            sqlite3_bind_text(*activity, 1, name, -1, SQLITE_STATIC);
            sqlite3_bind_int(*activity, 2, line);
            activity.run();
        }
        Raw master(db(), QStringLiteral("INSERT INTO %1 (Nommer, Verlofbegin) VALUES (?, 0)")
                             .arg(payroll("AANSTEL")));
        Raw sheet(
            db(),
            QStringLiteral("INSERT INTO %1 (Nommer, Naam) VALUES (?, ?)").arg(payroll("BSTAAT")));
        for (int number = 1; number <= paySheets_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            sqlite3_bind_int(*master, 1, number);
            master.run();
            sqlite3_bind_int(*sheet, 1, number);
            sqlite3_bind_text(*sheet, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sheet.run();
        }
        Raw bundle(db(), QStringLiteral("INSERT INTO %1 (No, Posted, Period, Activity) VALUES "
                                        "(?, 0, ?, ?)")
                             .arg(payroll("PWMain")));
        Raw line(db(), QStringLiteral("INSERT INTO %1 (BundleNo, WorkerNo, AdjQty, AdjTariff, "
                                      "SubTot, HrsWorked) VALUES (?, ?, ?, ?, ?, 8)")
                           .arg(payroll("PWDetail")));
        for (int number = 1; number <= bundles_; ++number) {
            sqlite3_bind_int(*bundle, 1, number);
            sqlite3_bind_int(*bundle, 2, Period);
            sqlite3_bind_text(*bundle, 3, Activities[number % std::size(Activities)].name, -1,
                              SQLITE_STATIC);
            bundle.run();
            for (int worker = 0; worker < WorkersPerBundle; ++worker) {
                const int qty = 5 + (number + worker) % 20;
                const qint64 tariff = Money::fromCents(150 + worker % 50).units();
                sqlite3_bind_int(*line, 1, number);
                sqlite3_bind_int(*line, 2, (number * WorkersPerBundle + worker) % paySheets_ + 1);
                sqlite3_bind_int(*line, 3, qty);
                sqlite3_bind_int64(*line, 4, tariff);
                sqlite3_bind_int64(*line, 5, tariff * qty);
                line.run();
            }
        }
        transaction.commit();
    }

    int bundles_;
    int paySheets_;
    bench::KeptStates states_{databases_,
                              [this](const QString &table) { return qualified(table); }};
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {500}, "bench_bundle_posting [bundles...]");
}
