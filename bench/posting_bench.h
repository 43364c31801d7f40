// The posting's side of the pay run's benchmark: postPeriod through the data
// module, and raw SQLite writing the same rows in one transaction
// (statements prepared once): the period row marked and the next one added,
// each paid pay sheet's balances, leave row, history and debt rows, a posted
// copy of every pay sheet, the company's period and the three "EMP_Detail"
// rows in the attached program folder's database.
#pragma once

#include "bench_support.h"
#include "core/emp_handover.h"
#include "data/data_module.h"
#include "data/pay_sheet_rules.h"
#include "payrun/posting/post_period.h"
#include "payrun/posting/posted_copies.h"
#include "platform/db/databases.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <array>

namespace bench {

class NoProgress : public velder::Progress {
public:
    void setMaximum(int) override {}
    void step() override {}
    void setLabel(const QString &) override {}
};

inline void postThroughLogic(velder::DataModule &data)
{
    NoProgress progress;
    const velder::EmpMonthHandOver handOver{{velder::Money::fromRands(580),
                                             velder::Money::fromRands(400),
                                             velder::Money::fromRands(9000)},
                                            QStringLiteral("2027"), QStringLiteral("Mar"), {}};
    if (!velder::postPeriod(data, handOver, progress))
        throw Error(QStringLiteral("The period was not posted."));
}

class RawPosting {
public:
    RawPosting(velder::Databases &databases, const QString &schema)
        : databases_(databases), schema_(schema)
    {}

    qint64 run()
    {
        velder::Transaction transaction(databases_);
        exec(QStringLiteral("UPDATE %1 SET Opdateer = 'JA', NrWkn = NrWkn + 1 WHERE Periodenr = 1")
                 .arg(table("PERIODES")));
        exec(QStringLiteral("INSERT INTO %1 (Periodenr, Begindatum, Einddatum, Opdateer) "
                            "SELECT MAX(Periodenr) + 1, '2026-04-01', '2026-04-30', 'NEE' FROM %1")
                 .arg(table("PERIODES")));
        writeRows();
        exec(QStringLiteral("UPDATE %1 SET Periode = 2").arg(table("FIRMA")));
        Raw declaration(db(), QStringLiteral("INSERT INTO main.EMP_Detail (Month, Code, Payroll, "
                                             "Amount, BPer, EPer, FinYear, BDate, EDate, DateStamp) "
                                             "VALUES ('Mar', ?, 'Bench', ?, 1, 1, '2027', "
                                             "'2026-03-01', '2026-03-31', '2026-03-31T10:00:00')"));
        for (const char *code : {"SDL", "UIF", "PAYE"}) {
            sqlite3_bind_text(*declaration, 1, code, -1, SQLITE_STATIC);
            sqlite3_bind_int64(*declaration, 2, 5800000);
            declaration.run();
        }
        transaction.commit();
        return sink_;
    }

private:
    sqlite3 *db() { return databases_.connection().handle(); }
    QString table(const char *name) const
    {
        return qualifiedTable(schema_, QString::fromLatin1(name));
    }
    void exec(const QString &sql)
    {
        Raw statement(db(), sql);
        statement.run();
    }

    void writeRows()
    {
        Raw rows(db(), QStringLiteral("SELECT rowid, * FROM %1 ORDER BY Nommer").arg(table("BSTAAT")));
        QStringList balances;
        for (int line = 1; line <= 10; ++line)
            balances << QStringLiteral("Bal%1 = ?").arg(line);
        Raw sheet(db(), QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(table("BSTAAT"), balances.join(QStringLiteral(", "))));
        Raw leave(db(), QStringLiteral("INSERT INTO %1 (BDatum, EDatum, Inkrement, BV, OV, SV, MV, "
                                       "ASV, VerlofRede, KlokNr) VALUES ('2026-03-01', "
                                       "'2026-03-31', ?, 0, 0, 0, 0, 0, 'Normale verlof "
                                       "inkrement', ?)")
                            .arg(table("LEAVE")));
        Raw history(db(), QStringLiteral("INSERT INTO %1 (Nr, Periode, Klok, Rekening, Datum, "
                                         "Verwysing, Beskrywing, Hoev, Tarief, Debiet, Krediet, "
                                         "Bygewerk, Kode) VALUES ((SELECT COALESCE(MAX(Nr), 0) + 1 "
                                         "FROM %1), 1, ?, ?, '2026-03-31', 'GEGENEREER', ?, ?, ?, "
                                         "?, ?, '', ?)")
                              .arg(table("Trsaksie")));
        Raw debt(db(), QStringLiteral("INSERT INTO %1 (Datum, Verw, Besonderhede, Debiet, Krediet, "
                                      "Bygewerk, Rekening, Klok) VALUES ('2026-03-31', "
                                      "'GEGENEREER', 'Betaling/Aftrekking', 0, ?, '', ?, ?)")
                           .arg(table("SKULD2")));
        const QStringList copied = velder::postedCopyFields();
        Raw copy(db(), QStringLiteral("INSERT INTO %1 (Nr, Periode, \"%2\") VALUES ((SELECT "
                                      "COALESCE(MAX(Nr), 0) + 1 FROM %1), 1, %3)")
                           .arg(table("Bstaat1"), copied.join(QStringLiteral("\", \"")),
                                QStringList(copied.size(), QStringLiteral("?"))
                                    .join(QStringLiteral(", "))));
        // The row's column of each copied field; for a worked-out one, -k for
        // the line amount Bedr k and 0 for the totals.
        QList<int> from;
        for (const QString &name : copied) {
            const int column = columnOf(*rows, name);
            from << (column >= 0                 ? column + 1
                     : name.startsWith(u"Bedr") ? -name.mid(4).toInt()
                                                 : 0);
        }
        std::array<int, 10> hoev{}, tarief{}, bedrag{}, bal{};
        for (int line = 1; line <= 10; ++line) {
            hoev[line - 1] = columnOf(*rows, QStringLiteral("Hoev%1").arg(line));
            tarief[line - 1] = columnOf(*rows, QStringLiteral("Tarief%1").arg(line));
            bedrag[line - 1] = columnOf(*rows, QStringLiteral("Bedrag%1").arg(line));
            bal[line - 1] = columnOf(*rows, velder::deductionBalanceField(line));
        }
        const int nommer = columnOf(*rows, QStringLiteral("Nommer"));
        const int verlofink = columnOf(*rows, QStringLiteral("Verlofink"));
        while (rows.step()) {
            sink_ += rows.readRow();
            const int employee = sqlite3_column_int(*rows, nommer);
            std::array<qint64, 10> earned{};
            for (int line = 0; line < 10; ++line) {
                const double quantity = sqlite3_column_double(*rows, hoev[line]);
                const qint64 rate = sqlite3_column_int64(*rows, tarief[line]);
                earned[line] = qint64(quantity * double(rate));
                if (earned[line] != 0)
                    addHistory(history, employee, line + 1, quantity, rate, 0, earned[line]);
            }
            for (int line = 0; line < 10; ++line) {
                const qint64 amount = sqlite3_column_int64(*rows, bedrag[line]);
                sqlite3_bind_int64(*sheet, line + 1, sqlite3_column_int64(*rows, bal[line]) - amount);
                if (amount == 0)
                    continue;
                addHistory(history, employee, 11 + line, 1, amount, amount, 0);
                sqlite3_bind_int64(*debt, 1, amount);
                sqlite3_bind_int(*debt, 2, 11 + line);
                sqlite3_bind_int(*debt, 3, employee);
                debt.run();
            }
            sqlite3_bind_int64(*sheet, 11, sqlite3_column_int64(*rows, 0));
            sheet.run();
            sqlite3_bind_double(*leave, 1, sqlite3_column_double(*rows, verlofink));
            sqlite3_bind_int(*leave, 2, employee);
            leave.run();
            for (int i = 0; i < from.size(); ++i) {
                if (from[i] > 0)
                    copy.bindColumn(i + 1, *rows, from[i] - 1);
                else
                    sqlite3_bind_int64(*copy, i + 1, from[i] < 0 ? earned[-from[i] - 1] : 0);
            }
            copy.run();
        }
    }

    void addHistory(Raw &history, int employee, int account, double quantity, qint64 rate,
                    qint64 debit, qint64 credit)
    {
        sqlite3_bind_int(*history, 1, employee);
        sqlite3_bind_int(*history, 2, account);
        sqlite3_bind_text(*history, 3, "Line", -1, SQLITE_STATIC);
        sqlite3_bind_double(*history, 4, quantity);
        sqlite3_bind_int64(*history, 5, rate);
        sqlite3_bind_int64(*history, 6, debit);
        sqlite3_bind_int64(*history, 7, credit);
        sqlite3_bind_text(*history, 8, "3601", -1, SQLITE_STATIC);
        history.run();
    }

    static int columnOf(sqlite3_stmt *statement, const QString &name)
    {
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            if (name.compare(QString::fromUtf8(sqlite3_column_name(statement, i)),
                             Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    velder::Databases &databases_;
    QString schema_;
    qint64 sink_ = 0;
};

} // namespace bench
