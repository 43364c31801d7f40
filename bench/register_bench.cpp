// Times the register weeks' commands over the pay sheet as the speed entries
// run them: both totallings of weeks 1 to 6 and the posting that converts the
// normal hours to days, every employee with six full weeks of hours.
//
//   bench_register [N...]     (default 2000 employees)
#include "capture/register_totals.h"
#include "core/session.h"
#include "data/day_table_rows.h"
#include "data/formdata.h"
#include "platform/db/databases.h"
#include "platform/db/transaction.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QTextStream>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

// Monday to Sunday of a worked week.
const double WorkedWeek[] = {8, 10, 9.5, 9, 11, 4, 2};

class Bench {
public:
    explicit Bench(int employees) : employees_(employees), payroll_(Answer::Yes)
    {
        fill();
        data_ = &payroll_.openDataModule();
        for (Table *table : {&data_->Tablemagt, &data_->Table6, &data_->Table1, &data_->Table4,
                             &data_->Table16, &data_->Table12, &data_->TableBSUre})
            table->open();
        Transaction transaction(payroll_.databases);
        appendStandardDayRows(data_->TableBSUre);
        transaction.commit();
    }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " employees, six weeks each\n";
        step(out, QStringLiteral("Overtime daily basis"),
             [this] { totalRegister(*data_, RegisterTotalling::DailyBasis, nullptr); });
        step(out, QStringLiteral("Overtime after full hours"),
             [this] { totalRegister(*data_, RegisterTotalling::AfterFullHours, nullptr); });
        step(out, QStringLiteral("Post and convert hrs to days"), [this] {
            postRegister(*data_, payroll_.session.prompt, RegisterPosting::ConvertToDays, QStringLiteral("9"),
                         nullptr);
        });
    }

private:
    static void step(QTextStream &out, const QString &name, const std::function<void()> &work)
    {
        out << QStringLiteral("%1 %2 ms\n").arg(name, -32).arg(millisecondsOf(work), 9, 'f', 1);
        out.flush();
    }

    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw(payroll_.db(),
            QStringLiteral("INSERT INTO %1 (\"FirmaNaam\", \"Afronding\") VALUES ('Bench', '01c')")
                .arg(payroll_.qualified("FIRMA")))
            .run();
        QStringList columns = {QStringLiteral("\"Nommer\""), QStringLiteral("\"Naam\"")};
        QStringList values = {QStringLiteral("?"), QStringLiteral("?")};
        for (int week = 1; week <= TotalledWeeks; ++week)
            for (int day = 0; day < 7; ++day) {
                columns.append(u'"' + registerCell(week, day) + u'"');
                values.append(QString::number(WorkedWeek[day]));
            }
        Raw row(payroll_.db(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(payroll_.qualified("BSTAAT"), columns.join(u','), values.join(u',')));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            sqlite3_bind_int(*row, 1, number);
            sqlite3_bind_text(*row, 2, name.constData(), -1, SQLITE_TRANSIENT);
            row.run();
        }
        transaction.commit();
    }

    int employees_;
    bench::BenchPayroll payroll_;
    TFormdata *data_ = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {2000}, "bench_register [N...]");
}
