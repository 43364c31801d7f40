// Times renumbering employees over payrolls with a year's history each (12
// posted pay sheets, 240 history rows, 24 leave rows and 20 debt balances per
// employee): "&Renumber all employees" (up to 4,999 employees) and
// "Re&number current employee", beside raw SQLite running the same UPDATEs,
// prepared once, in one transaction, after the same checks: for all
// employees, the employees read in order and every number each table holds;
// for one, that no table holds his new number.  The raw side moves the
// employees back, so that both sides move the same rows, and reads the
// employee list again in the form's order, as the form does.  The technician's
// code each step asks for is kept hashed with one round here; its check as
// shipped is printed alone.
//
//   bench_renumbering [N...]     (default 4999 and 10000 employees)
#include "core/builtin_logins.h"
#include "core/program_settings.h"
#include "data/data_module.h"
#include "employees/employee_keyed_tables.h"
#include "employees/renumbering/renumbering.h"
#include "employees/renumbering/renumbering_plan.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "platform/ini/ini_file.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <deque>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

constexpr int MostRenumberedAll = 4999;

// Answers Yes, the technician's code and then the numbers queued.
class CodePrompt : public bench::UnattendedPrompt {
public:
    CodePrompt() : UnattendedPrompt(Answer::Yes) {}
    std::optional<QString> inputText(const QString &, const QString &, const QString &,
                                     bool) override
    {
        if (inputs_.empty())
            return std::nullopt;
        const QString next = inputs_.front();
        inputs_.pop_front();
        return next;
    }
    void queue(const QString &text) { inputs_.push_back(text); }

private:
    std::deque<QString> inputs_;
};

class Bench {
public:
    // Employee k carries number 2k, so that renumbering all gives him k.
    explicit Bench(int employees) : employees_(employees)
    {
        fill();
        keepTheCodeCheapToCheck();
        // A clerk has signed in, a password's hash checked through OpenSSL,
        // before he renumbers: OpenSSL's start (some milliseconds) untimed.
        BuiltinLogins(payroll_.folder()).isTechnicianCode(QStringLiteral("1357"));
        session_ = std::make_unique<Session>(prompt_, payroll_.databases);
        session_->programFolder = session_->payrollFolder = payroll_.folder();
        data_ = std::make_unique<DataModule>(*session_);
        data_->pointAtFolder(payroll_.folder());
        data_->employees.open();
    }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " employees, a year's history each\n";
        bench::printHeader(out);
        if (employees_ <= MostRenumberedAll)
            bench::report(
                out, QStringLiteral("Renumber all employees"),
                [this] {
                    prompt_.queue(QStringLiteral("1357"));
                    renumberAllEmployees(*data_);
                    requireNumberOne();
                },
                [this] {
                    const QSet<int> held = numbersHeld();
                    QList<Renumbering> lift;
                    QList<Renumbering> down;
                    Raw employees(payroll_.db(),
                                  QStringLiteral("SELECT \"Nommer\" FROM %1 ORDER BY \"Aktief\", "
                                                 "\"Nommer\"")
                                      .arg(qualified("AANSTEL")));
                    while (employees.step()) {
                        const int number = sqlite3_column_int(*employees, 0);
                        if (held.contains(2 * number + FreeRangeOffset))
                            throw Error(QStringLiteral("The free range is held."));
                        lift.append({number, 2 * number + FreeRangeOffset});
                        down.append({2 * number + FreeRangeOffset, 2 * number});
                    }
                    moveRaw(lift + down);
                    showEmployeeRaw(2);
                });
        bench::report(
            out, QStringLiteral("Renumber one employee"),
            [this] {
                data_->employees.locate({QStringLiteral("Nommer")}, {2});
                prompt_.queue(QStringLiteral("1357"));
                prompt_.queue(QStringLiteral("1"));
                renumberCurrentEmployee(*data_);
                requireNumberOne();
            },
            [this] {
                requireNumberFree(2);
                moveRaw({{1, 2}});
                showEmployeeRaw(2);
            });
        printTheShippedCodesCheck(out);
    }

private:
    // The step checks the technician's code against its salted hash: work
    // the raw side has no part in.  The benchmark's program folder keeps the
    // code hashed with one round, so the step times its row work; the code as
    // the program ships it (100,000 rounds) is timed alone.
    void keepTheCodeCheapToCheck()
    {
        IniFile(QDir(payroll_.folder()).filePath(ProgramSettings::FileName))
            .writeString(QStringLiteral("Logins"), QStringLiteral("TechnicianCode"),
                         QStringLiteral("pbkdf2-sha256$1$dmVsZGVyLWJlbmNoLW9uZQ==$"
                                        "mOYkX51DFWKf6yue5PsqL2yHnfRidszs1y3Iy1NN41M="));
    }

    static void printTheShippedCodesCheck(QTextStream &out)
    {
        const QTemporaryDir programFolder;
        const BuiltinLogins shipped(programFolder.path());
        const double checkMs = millisecondsOf([&] {
            if (!shipped.isTechnicianCode(QStringLiteral("1357")))
                throw Error(QStringLiteral("The technician's code was refused."));
        });
        bench::printAlone(out, QStringLiteral("  the code's check as shipped, alone"), checkMs);
    }

    QString qualified(const QString &table) const
    {
        return payroll_.qualified(table.toLatin1().constData());
    }

    void exec(const QString &sql)
    {
        Raw statement(payroll_.db(), sql);
        statement.run();
    }

    // Rows per employee k, `per` of them numbered by `i`.
    void fillPer(const QString &table, const QString &columns, const QString &values, int per)
    {
        exec(QStringLiteral("WITH RECURSIVE k(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM k "
                            "WHERE k < %1), i(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM i "
                            "WHERE i < %2) INSERT INTO %3 (%4) SELECT %5 FROM k, i")
                 .arg(employees_)
                 .arg(per)
                 .arg(qualified(table), columns, values));
    }

    void fill()
    {
        Transaction transaction(payroll_.databases);
        exec(QStringLiteral("INSERT INTO %1 (\"Werkspan\") VALUES ('A')").arg(qualified("WSPAN")));
        fillPer("AANSTEL", "\"Nommer\", \"Aktief\", \"Werkspan\", \"Van & voorletters\"",
                "2 * k, 'Aktief', 'A', 'Werker ' || k", 1);
        fillPer("BSTAAT", "\"Nommer\", \"Naam\"", "2 * k, 'Werker ' || k", 1);
        fillPer("Bstaat1", "\"Nr\", \"Nommer\", \"Periode\"", "(k - 1) * 12 + i, 2 * k, i", 12);
        fillPer("Trsaksie", "\"Nr\", \"Klok\", \"Periode\", \"Rekening\", \"Debiet\"",
                "(k - 1) * 240 + i, 2 * k, (i - 1) / 20 + 1, (i - 1) % 20 + 1, 1000000", 240);
        fillPer("LEAVE", "\"KlokNr\", \"BV\"", "2 * k, 1", 24);
        fillPer("SKULD1", "\"Klok\", \"Rekening\", \"Balans\"", "2 * k, i, 0", 20);
        transaction.commit();
    }

    // Before each step no employee carries 1; after it the first one does.
    void requireNumberOne()
    {
        Raw held(payroll_.db(), QStringLiteral("SELECT count(*) FROM %1 WHERE \"Nommer\" = 1")
                                    .arg(qualified("AANSTEL")));
        if (!held.step() || sqlite3_column_int(*held, 0) != 1)
            throw Error(QStringLiteral("The renumbering did not run."));
    }

    // Every number any employee-keyed table holds.
    QSet<int> numbersHeld()
    {
        QSet<int> held;
        for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
            Raw numbers(payroll_.db(), QStringLiteral("SELECT DISTINCT \"%2\" FROM %1")
                                           .arg(qualified(keyed.table), keyed.keyField));
            while (numbers.step())
                held.insert(sqlite3_column_int(*numbers, 0));
        }
        return held;
    }

    void requireNumberFree(int number)
    {
        for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
            Raw held(payroll_.db(), QStringLiteral("SELECT 1 FROM %1 WHERE \"%2\" = ? LIMIT 1")
                                        .arg(qualified(keyed.table), keyed.keyField));
            sqlite3_bind_int(*held, 1, number);
            if (held.step())
                throw Error(QStringLiteral("Number %1 is held.").arg(number));
        }
    }

    // The form shows the list again in its order, on the employee `number`.
    void showEmployeeRaw(int number)
    {
        Raw list(payroll_.db(), QStringLiteral("SELECT rowid FROM %1 ORDER BY \"Aktief\", "
                                               "\"Nommer\", rowid")
                                    .arg(qualified("AANSTEL")));
        while (list.step())
            sqlite3_column_int64(*list, 0);
        Raw shown(
            payroll_.db(),
            QStringLiteral("SELECT * FROM %1 WHERE \"Nommer\" = ?").arg(qualified("AANSTEL")));
        sqlite3_bind_int(*shown, 1, number);
        if (!shown.step())
            throw Error(QStringLiteral("Employee %1 is not there.").arg(number));
        for (int column = 0; column < sqlite3_column_count(*shown); ++column)
            sqlite3_column_value(*shown, column);
    }

    // The same UPDATEs as the logic's, one per table and move.
    void moveRaw(const QList<Renumbering> &moves)
    {
        Transaction transaction(payroll_.databases);
        QList<std::shared_ptr<Raw>> updates;
        for (const EmployeeKeyedTable &keyed : employeeKeyedTables())
            updates.append(std::make_shared<Raw>(
                payroll_.db(), QStringLiteral("UPDATE %1 SET \"%2\" = ?1 WHERE \"%2\" = ?2")
                                   .arg(qualified(keyed.table), keyed.keyField)));
        for (const Renumbering &move : moves)
            for (const auto &update : updates) {
                sqlite3_bind_int(**update, 1, move.to);
                sqlite3_bind_int(**update, 2, move.from);
                update->run();
            }
        transaction.commit();
    }

    int employees_;
    bench::BenchPayroll payroll_;
    CodePrompt prompt_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<DataModule> data_;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {4999, 10000}, "bench_renumbering [N...]");
}
