// Times the period summary (summarisePeriod over the data module) against raw
// SQLite doing the same row work: read every pay-sheet row in number order,
// work out its line amounts and net pay, add them up per account and payment
// method, store each row's rounded net pay (and an empty debt balance as 0, as
// the pay sheet's rules do), then write the twenty accounts and the company
// record's totals and check; both sides in one transaction, timed after one
// untimed run of each, and the raw side must leave the rows the program left.
//
//   bench_period_summary [N...]     (default 10000 pay-sheet rows)
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/debt_pairing.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "payslips/period_summary.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

#include "bench_payroll.h"
#include "bench_support.h"
#include "same_rows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

const char *const Methods[] = {"Bankoorplasing", "ProCard", "Kontantuitbetaling", "Tjekbetaling"};

class Bench {
public:
    explicit Bench(int rows) : rows_(rows)
    {
        fill();
        data_ = &payroll_.openDataModule();
    }

    void run(QTextStream &out)
    {
        // Both timed runs start from the rows as a summary leaves them (its
        // first run also writes each empty debt balance as 0), each side
        // having run once.
        summarisePeriod(*data_);
        summariseRaw();
        const double tableMs = millisecondsOf([this] { summarisePeriod(*data_); });
        for (const bench::KeptColumns &rows : written())
            bench::keepRows(db(), rows);
        const double rawMs = millisecondsOf([this] { summariseRaw(); });
        for (const bench::KeptColumns &rows : written())
            bench::requireRowsKept(db(), rows);
        out << "\n" << rows_ << " pay-sheet rows\n";
        bench::printHeader(out);
        bench::printStep(out, QStringLiteral("period summary"), tableMs, rawMs);
    }

private:
    QString qualified(const char *table) const { return payroll_.qualified(table); }

    // What a summary writes: each row's rounded net pay and debt balances,
    // the accounts' totals, the company's totals and check.
    QList<bench::KeptColumns> written() const
    {
        QStringList paySheet{QStringLiteral("rowid"), QStringLiteral("\"Bedrag\"")};
        for (int line = 1; line <= DeductionLineCount; ++line)
            paySheet << u'"' + deductionBalanceField(line) + u'"';
        return {{qualified("BSTAAT"), paySheet.join(u','), QStringLiteral("summary_pay_sheet")},
                {qualified("REKENING"), QStringLiteral("\"No\", \"Debiet\", \"Krediet\""),
                 QStringLiteral("summary_accounts")},
                {qualified("FIRMA"),
                 QStringLiteral("\"Net\", \"Knt\", \"Gnote\", \"Bankoorp\", \"Tjek\", \"FBoodsk\""),
                 QStringLiteral("summary_company")}};
    }
    sqlite3 *db() { return payroll_.db(); }

    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw(db(), QStringLiteral("INSERT INTO %1 (\"FirmaNaam\", \"Afronding\") VALUES "
                                 "('Bench', '01c')")
                      .arg(qualified("FIRMA")))
            .run();
        Raw account(db(), QStringLiteral("INSERT INTO %1 (\"No\", \"Beskrywing\") VALUES (?, ?)")
                              .arg(qualified("REKENING")));
        for (int number = 1; number <= AccountCount; ++number) {
            sqlite3_bind_int(*account, 1, number);
            sqlite3_bind_text(*account, 2, "Account", -1, SQLITE_STATIC);
            account.run();
        }
        Raw row(db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\", \"Betaalmetode\", "
                                     "\"Betaal\", \"WVF\", \"Hoev1\", \"Tarief1\", \"Hoev2\", "
                                     "\"Tarief2\", \"Bedrag1\", \"Bedrag2\", \"SDLAmount\") "
                                     "VALUES (?, ?, ?, 'Betaal', 'Geregistreer', 21.5, 3500000, "
                                     "4.25, 525000, 1200000, 177500, 88000)")
                          .arg(qualified("BSTAAT")));
        for (int number = 1; number <= rows_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            sqlite3_bind_int(*row, 1, number);
            sqlite3_bind_text(*row, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*row, 3, Methods[number % 4], -1, SQLITE_STATIC);
            row.run();
        }
        transaction.commit();
    }

    // The debt balances' fields, quoted.
    static QStringList balanceColumns()
    {
        QStringList columns;
        for (int line = 1; line <= DeductionLineCount; ++line)
            columns.append(u'"' + deductionBalanceField(line) + u'"');
        return columns;
    }

    // The pay-sheet fields the summary reads (its view's fields, the debt
    // balances among them), quoted.
    static QString summaryColumns()
    {
        QStringList columns;
        for (const QString &field : summaryRowFields() + paySheetRowFields())
            if (!columns.contains(u'"' + field + u'"'))
                columns.append(u'"' + field + u'"');
        return (columns + balanceColumns()).join(u',');
    }

    // The same sums, by hand: line amounts to the cent, net pay, payment totals.
    void summariseRaw()
    {
        Transaction transaction(payroll_.databases);
        QSet<qint64> registeredForSdl;
        Raw registered(db(), QStringLiteral("SELECT \"Nommer\" FROM %1 WHERE \"SkillsDev\" = "
                                            "'Geregistreer'")
                                 .arg(qualified("AANSTEL")));
        while (registered.step())
            registeredForSdl.insert(sqlite3_column_int64(*registered, 0));
        Raw select(db(), QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY \"Nommer\"")
                             .arg(summaryColumns(), qualified("BSTAAT")));
        // The pay sheet's rules write an empty debt balance as 0 with the
        // rounded net pay; a row whose balances are all set gets the net pay alone.
        QStringList balances;
        for (const QString &column : balanceColumns())
            balances << QStringLiteral("%1 = coalesce(%1, 0)").arg(column);
        Raw storeWithBalances(db(),
                              QStringLiteral("UPDATE %1 SET \"Bedrag\" = ?, %2 WHERE rowid = ?")
                                  .arg(qualified("BSTAAT"), balances.join(u',')));
        Raw storeNet(db(), QStringLiteral("UPDATE %1 SET \"Bedrag\" = ? WHERE rowid = ?")
                               .arg(qualified("BSTAAT")));
        std::array<int, DeductionLineCount> balance{};
        for (int line = 0; line < DeductionLineCount; ++line)
            balance[line] = select.column(deductionBalanceField(line + 1).toLatin1());
        std::array<int, 10> hoev{}, tarief{}, bedrag{};
        for (int line = 0; line < 10; ++line) {
            hoev[line] = select.column(QStringLiteral("Hoev%1").arg(line + 1).toLatin1());
            tarief[line] = select.column(QStringLiteral("Tarief%1").arg(line + 1).toLatin1());
            bedrag[line] = select.column(QStringLiteral("Bedrag%1").arg(line + 1).toLatin1());
        }
        const int method = select.column("Betaalmetode");
        const int sdl = select.column("SDLAmount");
        const int sdlBase = select.column("SDLCalcTot");
        const int eti = select.column("ETI");
        const int number = select.column("Nommer");
        std::array<Money, 2 * 10> accounts{};
        QHash<QString, Money> payments;
        // All accounts are paid in money: earnings are cash earnings, net pay
        // rounds to the cent (rounding "01c").
        Money cashEarnings, netto, paidOut, sdlTotal, sdlBaseTotal, etiTotal;
        qint64 sdlRegistered = 0;
        while (select.step()) {
            Money earned, deducted;
            for (int line = 0; line < 10; ++line) {
                const Money amount = lineCents(sqlite3_column_double(*select, hoev[line]),
                                               select.money(tarief[line]));
                accounts[line] += amount;
                earned += amount;
                accounts[10 + line] += select.money(bedrag[line]);
                deducted += select.money(bedrag[line]);
            }
            const Money net = roundCents(earned - deducted);
            payments[select.text(method)] += net;
            cashEarnings += earned;
            netto += net;
            paidOut += net; // rounded to the cent: "01c" leaves it as it is
            sdlTotal += select.money(sdl);
            sdlBaseTotal += select.money(sdlBase);
            if (select.money(eti) > Money())
                etiTotal += select.money(eti);
            sdlRegistered += registeredForSdl.contains(sqlite3_column_int64(*select, number));
            const bool balancesSet = std::all_of(balance.begin(), balance.end(), [&](int column) {
                return sqlite3_column_type(*select, column) != SQLITE_NULL;
            });
            Raw &store = balancesSet ? storeNet : storeWithBalances;
            sqlite3_bind_int64(*store, 1, net.units());
            sqlite3_bind_int64(*store, 2, sqlite3_column_int64(*select, 0));
            store.run();
        }
        Raw account(db(), QStringLiteral("UPDATE %1 SET \"Debiet\" = ?, \"Krediet\" = ? WHERE "
                                         "\"No\" = ?")
                              .arg(qualified("REKENING")));
        Money debitTotal;
        for (int number = 1; number <= AccountCount; ++number) {
            const bool earning = number <= 10;
            if (!earning)
                debitTotal += accounts[number - 1];
            sqlite3_bind_int64(*account, 1, earning ? 0 : accounts[number - 1].units());
            sqlite3_bind_int64(*account, 2, earning ? accounts[number - 1].units() : 0);
            sqlite3_bind_int(*account, 3, number);
            account.run();
        }
        // The check compares the payments and deductions with the cash earnings.
        const Money net = netto - paidOut;
        const Money bank = payments.value(QStringLiteral("Bankoorplasing")) +
                           payments.value(QStringLiteral("ProCard"));
        const Money cash = payments.value(QStringLiteral("Kontantuitbetaling"));
        const Money cheque = payments.value(QStringLiteral("Tjekbetaling"));
        const Money difference = cheque + debitTotal + cash + bank + net - cashEarnings;
        const QByteArray check =
            paymentCheckText(difference.isNegative() ? -difference : difference,
                             payroll_.session.english)
                .toUtf8();
        Raw company(db(), QStringLiteral("UPDATE %1 SET \"Net\" = ?, \"Knt\" = ?, \"FBoodsk\" = ?, "
                                         "\"Tjek\" = ?, \"Bankoorp\" = ?, \"Gnote\" = ?")
                              .arg(qualified("FIRMA")));
        sqlite3_bind_int64(*company, 1, net.units());
        sqlite3_bind_int64(*company, 2, cashEarnings.units());
        sqlite3_bind_text(*company, 3, check.constData(), int(check.size()), SQLITE_STATIC);
        sqlite3_bind_int64(*company, 4, cheque.units());
        sqlite3_bind_int64(*company, 5, bank.units());
        sqlite3_bind_int64(*company, 6, cash.units());
        company.run();
        transaction.commit();
        sink_ += sdlTotal.units() + sdlBaseTotal.units() + etiTotal.units() + sdlRegistered;
    }

    int rows_;
    bench::BenchPayroll payroll_;
    DataModule *data_ = nullptr;
    qint64 sink_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {10000},
                                  "bench_period_summary [pay-sheet rows 1..32767 ...]");
}
