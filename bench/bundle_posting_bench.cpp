// Times "Post All Bundles": the open period's bundles of 40 workers each
// summed per worker and earning line and written into 2,000 pay sheets and
// employee rows, every bundle marked posted, in one transaction.  Four
// activities on three earning lines, two sharing line 3.
//
//   bench_bundle_posting [N...]     (default 500 bundles)
#include "capture/piecework/bundle_posting.h"
#include "core/scoped_open.h"
#include "data/formdata.h"
#include "platform/db/transaction.h"

#include "bench_support.h"
#include "installed_bench.h"

#include <QTextStream>
#include <memory>
#include <vector>

using namespace velder;
using bench::Raw;

namespace {

constexpr int PaySheets = 2000;
constexpr int WorkersPerBundle = 40;
constexpr int Period = 5;

const struct {
    const char *name;
    int line;
} Activities[] = {{"Pick", 1}, {"Prune", 2}, {"Spray", 3}, {"Thin", 3}};

class Bench : bench::InstalledBench {
public:
    explicit Bench(int bundles) : bundles_(bundles)
    {
        fill();
        openDataModule();
    }

    void run(QTextStream &out)
    {
        out << "\n"
            << bundles_ << " bundles of " << WorkersPerBundle << " workers, " << PaySheets
            << " pay sheets\n";
        std::vector<std::unique_ptr<ScopedOpen>> open;
        for (Table *table : {&data_->Table16, &data_->TablePWMain, &data_->TablePWDetail,
                             &data_->TableActivities, &data_->Table12, &data_->Tablemagt})
            open.push_back(std::make_unique<ScopedOpen>(*table));
        const double ms = bench::millisecondsOf([this] { postAllBundles(prompt_, *data_); });
        out << QStringLiteral("%1 %2 ms\n")
                   .arg(QStringLiteral("post all bundles"), -36)
                   .arg(ms, 0, 'f', 1);
        out.flush();
    }

private:
    QString payroll(const char *table) const { return qualified(QString::fromLatin1(table)); }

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
        for (int number = 1; number <= PaySheets; ++number) {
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
                sqlite3_bind_int(*line, 2, (number * WorkersPerBundle + worker) % PaySheets + 1);
                sqlite3_bind_int(*line, 3, qty);
                sqlite3_bind_int64(*line, 4, tariff);
                sqlite3_bind_int64(*line, 5, tariff * qty);
                line.run();
            }
        }
        transaction.commit();
    }

    int bundles_;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {500}, "bench_bundle_posting [bundles...]");
}
