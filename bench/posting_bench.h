// The update's side of the pay run's benchmark: updatePeriod through the data
// module (the command the pay sheet's "<== Update period" runs, its month
// dialog and warning answered), and raw SQLite doing the same row work: the
// update's checks, each in a read of its own (raw_update_checks.h), then one
// transaction (statements prepared once).  It reads what the posting reads:
// each employee's number, SDL registration and date of birth, the pay
// sheets' fields of the checks (a paid pay sheet without its employee, a
// negative net pay) and then the fields the posting uses, each pay sheet
// worked out by the one calculation the pay sheet's view runs and its
// history rows by the posting's rule.  It writes what the posting writes: a
// posted copy of every pay sheet (its stored fields copied inside the
// database), each paid pay sheet's balances and net pay, leave row, history
// rows and debt rows, the accounts' totals, the period's totals and the next
// period, the company's payments and period, and the three "EMP_Detail" rows
// in the attached program folder's database; then every pay sheet reset for
// the new period (raw_reset.h).  RowCounts tells the rows each side added.
#pragma once

#include "bench_support.h"
#include "core/account_roles.h"
#include "core/emp_handover.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/debt_pairing.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "data/recordrules/employee_rules.h"
#include "payrun/posting/payment_history_rows.h"
#include "payrun/posting/period_update.h"
#include "payrun/posting/posted_copies.h"
#include "payslips/period_summary.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "raw_pay_sheet_figures.h"
#include "raw_reset.h"
#include "raw_update_checks.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <array>
#include <map>

namespace bench {

// Drives the update without a screen: the two callbacks stand in for the month dialog and the
// warning, and they answer at once. The payroll must be at a period that updatePeriod accepts,
// because a refusal ends in an exception rather than in a time for work that was not done.
inline void updateThroughLogic(velder::DataModule &data)
{
    // The callback below captures this object by reference and copies it into an optional, so it
    // has to live until updatePeriod returns.
    const velder::EmpMonthHandOver handOver{{velder::Money::fromRands(580),
                                             velder::Money::fromRands(400),
                                             velder::Money::fromRands(9000)},
                                            QStringLiteral("2027"),
                                            QStringLiteral("Mar"),
                                            {}};
    // The warning callback returns true whatever the warning says, so a warning does not stop the
    // run. A false result from updatePeriod becomes an Error.
    if (!velder::updatePeriod(data, {[&handOver] { return std::optional(handOver); },
                                     [](const velder::PeriodWarning &) { return true; }}))
        throw Error(QStringLiteral("The period was not updated."));
}

// The rows of each table the posting adds to, counted in one database state.
class RowCounts {
public:
    // Takes the counts at construction and keeps no handle, so a count taken before a posting
    // stays valid to compare with one taken after it.
    RowCounts(sqlite3 *db, const QString &schema)
    {
        for (const char *table : {"PERIODES", "Bstaat1", "LEAVE", "Trsaksie", "SKULD2"})
            counts_[QString::fromLatin1(table)] =
                count(db, qualifiedTable(schema, QString::fromLatin1(table)));
        // EMP_Detail is counted in the connection's main database, whereas the five tables above
        // are looked up in the payroll's schema.
        counts_[QStringLiteral("EMP_Detail")] = count(db, QStringLiteral("main.EMP_Detail"));
    }

    // The rows each table gained from `before` to this state.
    std::map<QString, qint64> addedSince(const RowCounts &before) const
    {
        // Both objects hold the same six keys, because the constructor fills them from fixed
        // names; at() therefore finds its table. A table that lost rows would show a negative
        // number.
        std::map<QString, qint64> added;
        for (const auto &[table, rows] : counts_)
            added[table] = rows - before.counts_.at(table);
        return added;
    }

    // Lists the tables in the map's key order, not in the order they were counted, so two results
    // with equal counts give equal text, such as "Bstaat1 50, EMP_Detail 3, LEAVE 50" and so on.
    static QString text(const std::map<QString, qint64> &added)
    {
        QStringList parts;
        for (const auto &[table, rows] : added)
            parts << QStringLiteral("%1 %2").arg(table).arg(rows);
        return parts.join(QStringLiteral(", "));
    }

private:
    // COUNT(*) without GROUP BY gives exactly one row, 0 for an empty table, so a single step is
    // enough before the column is read.
    static qint64 count(sqlite3 *db, const QString &table)
    {
        Raw rows(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
        rows.step();
        return sqlite3_column_int64(*rows, 0);
    }

    std::map<QString, qint64> counts_;
};

// Posts period 1 (March 2026) and opens period 2 (April 2026) with plain SQL. The period numbers
// and dates are literals in the statements, so the database must stand at period 1 before run().
// Employees are read first, the pay-sheet walk then writes per-sheet rows and gathers Totals, and
// the account, period and company steps write those Totals out.
class RawPosting {
public:
    // Keeps references to the session and its databases, so both must outlive this object; the
    // schema name is copied.
    RawPosting(velder::Session &session, const QString &schema)
        : session_(session), databases_(session.databases), schema_(schema)
    {}

    // Returns the running sink_, a number built from values that were read, not a count of rows.
    // It is not cleared here, so a second call on the same object would add to the first result.
    qint64 run()
    {
        // The checks run before the transaction is opened, so their reads are not part of it.
        sink_ += RawUpdateChecks(session_, [this](const char *name) { return table(name); }).run();
        velder::Transaction transaction(databases_);
        // Must be set before checkPaySheets and writePaySheets, since both pass figures_ to
        // calculatePaySheet.
        figures_ = rawPaySheetContext(session_, db(), table("FIRMA"));
        const Employees employees = readEmployees();
        checkPaySheets(employees);
        const Totals totals = writePaySheets(employees);
        writeAccounts(totals);
        writePeriods(totals);
        writeCompany(totals);
        writeDeclarations();
        // The reset comes after the walk because the posted copies and history rows are made from
        // the pay sheets' values for the old period. The 2 is the same period number that
        // writeCompany stores as the current one.
        RawReset(db(), [this](const char *name) {
            return table(name);
        }).run(session_.payrollFolder, 2);
        // Reached only when no step has thrown, so a failed check leaves before anything is
        // committed.
        transaction.commit();
        return sink_;
    }

private:
    // Employee facts held in memory by number, so the pay-sheet walk can look them up without a
    // query per sheet.
    struct Employees {
        QSet<qint64> numbers;
        QSet<qint64> sdlRegistered;
        QHash<qint64, QDate> births;
    };

    // What the period summary adds up of the paid pay sheets.
    struct Totals {
        // Counts all the pay sheets walked, paid or not, whereas the other totals grow only
        // through addToTotals, which is called for paid ones.
        int paySheets = 0;
        int uifRegistered = 0;
        int sdlRegistered = 0;
        // Indexed by account number less one: earnings go to credit at 0 to 9 (accounts 1 to 10)
        // and deductions to debit at 10 to 19 (accounts 11 to 20). The other half of each array
        // stays zero.
        std::array<velder::Money, velder::AccountCount> debit{}, credit{};
        velder::Money netto, kontver, nkleing, bank, cash, cheque, sdl, sdlBase;
    };

    sqlite3 *db() { return databases_.connection().handle(); }
    QString table(const char *name) const
    {
        return qualifiedTable(schema_, QString::fromLatin1(name));
    }
    // For a one-off statement without parameters; it is prepared and run in the same call.
    void exec(const QString &sql)
    {
        Raw statement(db(), sql);
        statement.run();
    }
    // The result serves both as an INSERT column list and as a SELECT list. The posted copy relies
    // on this: the same text in both places keeps source and target columns in step.
    static QString columns(const QStringList &fields)
    {
        QStringList quoted;
        for (const QString &field : fields)
            quoted << velder::quoteIdentifier(field);
        return quoted.join(QStringLiteral(", "));
    }
    // Gives one placeholder per value, so 3 becomes "?, ?, ?".
    static QString parameters(qsizetype count)
    {
        return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
    }

    Employees readEmployees()
    {
        Employees employees;
        Raw rows(db(), QStringLiteral("SELECT Nommer, SkillsDev, Geboortedatum FROM %1")
                           .arg(table("AANSTEL")));
        while (rows.step()) {
            const qint64 number = sqlite3_column_int64(*rows, 0);
            employees.numbers.insert(number);
            // Registration needs this exact text; any other value leaves the employee out of the
            // set.
            if (rows.text(1) == QLatin1String("Geregistreer"))
                employees.sdlRegistered.insert(number);
            // A date that does not parse is stored as a null QDate, the same value births.value()
            // gives for a number it does not hold.
            employees.births.insert(number, QDate::fromString(rows.text(2), Qt::ISODate));
        }
        return employees;
    }

    // A paid pay sheet without its employee, or any with a negative net pay,
    // stops the posting before it writes.
    void checkPaySheets(const Employees &employees)
    {
        // Three columns come before the calculation's inputs, hence the offset 3 given to rowOf
        // below. A column added in front of them must move that offset too.
        Raw rows(db(), QStringLiteral("SELECT Nommer, Betaal, Naam, %1 FROM %2")
                           .arg(RawPaySheetFigures::columns(), table("BSTAAT")));
        while (rows.step()) {
            // Adding the length of the name to sink_ makes the read of that column count towards
            // the result.
            sink_ += sqlite3_column_bytes(*rows, 2);
            if (rows.text(1) == QLatin1String("Betaal") &&
                !employees.numbers.contains(sqlite3_column_int64(*rows, 0)))
                throw Error(QStringLiteral("A paid pay sheet has no employee."));
            // Tests the net pay before rounding, for unpaid sheets as well as paid ones. A net pay
            // of exactly zero passes.
            if (velder::calculatePaySheet(RawPaySheetFigures::rowOf(*rows, 3), figures_)
                    .Netto.isNegative())
                throw Error(QStringLiteral("A pay sheet has a negative net pay."));
        }
    }

    // What the posting's walk reads of a pay sheet besides the calculation's inputs.
    static QStringList postedFields()
    {
        // Gathers the names from several lists that may overlap, so a field can turn up more than
        // once until the duplicates are removed below.
        QStringList fields = QStringList{"Nommer", "Betaal", "Bedrag", "Verlofink"} +
                             velder::summaryRowFields() + velder::paySheetLinesFields();
        for (const velder::DebtLine &line : velder::debtLines())
            fields << QString::fromLatin1(line.balanceField);
        fields.removeDuplicates();
        // The walk's SELECT puts the calculation's columns in front of these, so a field the
        // calculation reads is dropped here, whatever its case. PostedColumns looks names up in
        // the whole row and does not depend on which part a column came from.
        fields.removeIf([](const QString &field) {
            return velder::paySheetRowFields().contains(field, Qt::CaseInsensitive);
        });
        return fields;
    }

    // The columns of the posting's walk, found once.
    struct PostedColumns {
        // Needs a prepared statement but no current row. The indexes belong to that statement's
        // column list and must not be used with another SELECT.
        explicit PostedColumns(const Raw &rows)
            : nommer(rows.column("Nommer")), paid(rows.column("Betaal")),
              netPay(rows.column("Bedrag")), verlofink(rows.column("Verlofink")),
              wvf(rows.column("WVF")), method(rows.column("Betaalmetode")),
              sdl(rows.column("SDLAmount")), sdlBase(rows.column("SDLCalcTot")),
              medcapped(rows.column("Medcapped"))
        {
            const velder::PaySheetLineFields &names = velder::paySheetLineFields();
            // Fills one array of ten column indexes from the ten field names of a line group. The
            // temporary Latin-1 text lives until the column() call has returned, so its pointer is
            // valid there.
            const auto find = [&rows](const auto &fields, std::array<int, 10> &into) {
                for (int line = 0; line < 10; ++line)
                    into[line] = rows.column(QString(fields[line]).toLatin1().constData());
            };
            find(names.Hoev, hoev);
            find(names.Tarief, tarief);
            find(names.descriptions, beskr);
            find(names.earningCodes, earningKode);
            find(names.Ind, ind);
            find(names.Bedrag, bedrag);
            find(names.deductionDescriptions, aBeskr);
            find(names.Kode, deductionKode);
            find(names.fundNumbers, klaring);
            int at = 0;
            // debtLines() must give exactly ten lines. More would write past the arrays, and fewer
            // would leave index 0, the rowid in the walk's SELECT, to be read as a balance by
            // writePaidSheet.
            for (const velder::DebtLine &line : velder::debtLines()) {
                balance[at] = rows.column(line.balanceField);
                paidOff[at++] = rows.column(line.amountField);
            }
        }
        // What the history rows' rule reads.
        velder::PaySheetLines lines(const Raw &row, const velder::PaySheetFigures &figures) const
        {
            // Row and figures must belong to the same pay sheet. The age is not filled here,
            // because it comes from the employee and not from the pay sheet; writePaidSheet sets
            // it afterwards.
            velder::PaySheetLines read;
            read.Nommer = sqlite3_column_int(*row, nommer);
            for (int line = 0; line < 10; ++line) {
                read.Hoev[line] = sqlite3_column_double(*row, hoev[line]);
                read.Tarief[line] = row.money(tarief[line]);
                read.descriptions[line] = row.text(beskr[line]);
                read.earningCodes[line] = row.text(earningKode[line]);
                read.Ind[line] = row.text(ind[line]);
                read.Bedrag[line] = row.money(bedrag[line]);
                read.deductionDescriptions[line] = row.text(aBeskr[line]);
                read.deductionCodes[line] = row.text(deductionKode[line]);
                read.fundNumbers[line] = row.text(klaring[line]);
            }
            // The line amounts are the calculated ones, so the history agrees with the posted
            // copy, which binds the same figures.
            read.lineAmounts = figures.lineAmounts;
            read.SDLAmount = row.money(sdl);
            read.Medcapped = row.money(medcapped);
            return read;
        }
        int nommer, paid, netPay, verlofink, wvf, method, sdl, sdlBase, medcapped;
        std::array<int, 10> hoev{}, tarief{}, beskr{}, earningKode{}, ind{}, bedrag{}, aBeskr{},
            deductionKode{}, klaring{};
        std::array<int, 10> balance{}, paidOff{}; // each debt line's balance and its deduction
    };

    // The statements of a paid pay sheet's rows.
    struct PaidSheetStatements {
        // The parameter order here is the contract with writePaidSheet. In sheet the ten balances
        // are 1 to 10, the net pay 11 and the rowid 12. In history the number is taken inside the
        // INSERT as the highest Nr plus one, or 1 in an empty table, so rows inserted one after
        // another get successive numbers.
        explicit PaidSheetStatements(RawPosting &raw)
            : sheet(raw.db(), QStringLiteral("UPDATE %1 SET %2, Bedrag = ? WHERE rowid = ?")
                                  .arg(raw.table("BSTAAT"), balanceAssignments())),
              leave(raw.db(), QStringLiteral("INSERT INTO %1 (BDatum, EDatum, Inkrement, BV, OV, "
                                             "SV, MV, ASV, VerlofRede, KlokNr) VALUES "
                                             "('2026-03-01', '2026-03-31', ?, 0, 0, 0, 0, 0, "
                                             "'Normale verlof inkrement', ?)")
                                  .arg(raw.table("LEAVE"))),
              history(raw.db(),
                      QStringLiteral("INSERT INTO %1 (Nr, Periode, Klok, Rekening, Datum, "
                                     "Verwysing, Beskrywing, Hoev, Tarief, Debiet, Krediet, "
                                     "Bygewerk, Kode, Ind, Klaringno) VALUES ((SELECT "
                                     "COALESCE(MAX(Nr), 0) + 1 FROM %1), 1, ?, ?, '2026-03-31', "
                                     "'GEGENEREER', ?, ?, ?, ?, ?, 'Bench', ?, ?, ?)")
                          .arg(raw.table("Trsaksie"))),
              debt(raw.db(), QStringLiteral("INSERT INTO %1 (Datum, Verw, Besonderhede, Debiet, "
                                            "Krediet, Bygewerk, Rekening, Klok) VALUES "
                                            "('2026-03-31', 'GEGENEREER', "
                                            "'Betaling/Aftrekking', ?, ?, 'Bench', ?, ?)")
                                 .arg(raw.table("SKULD2")))
        {}
        // Walks debtLines() in the same order as the PostedColumns constructor, so the n-th
        // placeholder receives the n-th balance. Changing the order in one place alone would store
        // balances under the wrong fields.
        static QString balanceAssignments()
        {
            QStringList balances;
            for (const velder::DebtLine &line : velder::debtLines())
                balances << velder::quoteIdentifier(QString::fromLatin1(line.balanceField)) +
                                QStringLiteral(" = ?");
            return balances.join(QStringLiteral(", "));
        }
        Raw sheet, leave, history, debt;
    };

    // The UTF-8 bytes are gone when this function returns, while the statement runs later, so
    // SQLite is told to take its own copy with SQLITE_TRANSIENT.
    static void bindText(Raw &statement, int parameter, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        sqlite3_bind_text(*statement, parameter, bytes.constData(), int(bytes.size()),
                          SQLITE_TRANSIENT);
    }
    // The null is bound explicitly because SQLite keeps a parameter's value across a reset;
    // without it a row could inherit the text of the row before.
    static void bindOptional(Raw &statement, int parameter, const std::optional<QString> &text)
    {
        if (text)
            bindText(statement, parameter, *text);
        else
            sqlite3_bind_null(*statement, parameter);
    }

    // A paid pay sheet's balances and net pay, leave row, history and debt rows.
    void writePaidSheet(PaidSheetStatements &write, const Raw &row, const PostedColumns &posted,
                        const velder::PaySheetFigures &figures, velder::Money netPay,
                        const Employees &employees)
    {
        // Each new balance is the stored balance less this period's deduction, so 500 with a
        // deduction of 120 becomes 380. The values come from the walk's current row, which was
        // read before this update.
        int bound = 1;
        for (int line = 0; line < 10; ++line)
            sqlite3_bind_int64(
                *write.sheet, bound++,
                (row.money(posted.balance[line]) - row.money(posted.paidOff[line])).units());
        sqlite3_bind_int64(*write.sheet, bound++, netPay.units());
        sqlite3_bind_int64(*write.sheet, bound, sqlite3_column_int64(*row, 0));
        write.sheet.run();

        // The lines are built once and serve the leave row, the history rule and the debt rows,
        // with Nommer as the employee number in all three.
        velder::PaySheetLines lines = posted.lines(row, figures);
        sqlite3_bind_double(*write.leave, 1, sqlite3_column_double(*row, posted.verlofink));
        sqlite3_bind_int(*write.leave, 2, lines.Nommer);
        write.leave.run();

        // The age has to be in place before paymentHistoryRows is called. checkPaySheets has
        // already made sure that a paid sheet's employee exists, though the date of birth may
        // still be null.
        lines.age = velder::ageForTax(employees.births.value(lines.Nommer), taxYear_);
        const std::vector<velder::HistoryRow> rows = velder::paymentHistoryRows(lines);
        for (const velder::HistoryRow &history : rows) {
            sqlite3_bind_int(*write.history, 1, lines.Nommer);
            sqlite3_bind_int(*write.history, 2, history.Rekening);
            bindText(write.history, 3, history.Beskrywing);
            sqlite3_bind_double(*write.history, 4, history.Hoev);
            sqlite3_bind_int64(*write.history, 5, history.Tarief.units());
            sqlite3_bind_int64(*write.history, 6, history.Debiet.units());
            sqlite3_bind_int64(*write.history, 7, history.Krediet.units());
            bindText(write.history, 8, history.Kode);
            bindOptional(write.history, 9, history.Ind);
            bindOptional(write.history, 10, history.Klaringno);
            write.history.run();
        }
        // A history row may carry a debt part. Its two amounts come from that part, but the
        // account is the history row's own; rows without one add nothing to the debt table.
        for (const velder::HistoryRow &history : rows)
            if (history.debt) {
                sqlite3_bind_int64(*write.debt, 1, history.debt->Debiet.units());
                sqlite3_bind_int64(*write.debt, 2, history.debt->Krediet.units());
                sqlite3_bind_int(*write.debt, 3, history.Rekening);
                sqlite3_bind_int(*write.debt, 4, lines.Nommer);
                write.debt.run();
            }
    }

    // What the period summary adds of a paid pay sheet.
    static void addToTotals(Totals &totals, const Raw &row, const PostedColumns &posted,
                            const velder::PaySheetFigures &figures, velder::Money netPay,
                            const Employees &employees)
    {
        if (row.text(posted.wvf) == QLatin1String("Geregistreer"))
            ++totals.uifRegistered;
        if (employees.sdlRegistered.contains(sqlite3_column_int64(*row, posted.nommer)))
            ++totals.sdlRegistered;
        // A method other than these four adds to none of the three payment totals, yet the net pay
        // still counts in nkleing below. The difference worked out in writeCompany then shows the
        // amount.
        const QString method = row.text(posted.method);
        if (method == QLatin1String("Bankoorplasing") || method == QLatin1String("ProCard"))
            totals.bank += netPay;
        else if (method == QLatin1String("Kontantuitbetaling"))
            totals.cash += netPay;
        else if (method == QLatin1String("Tjekbetaling"))
            totals.cheque += netPay;
        // netto adds the net pay before rounding and nkleing the rounded one, so their difference
        // is what rounding left over: 100.04 paid as 100.00 leaves 0.04.
        totals.netto += figures.Netto;
        totals.kontver += figures.Kontver;
        totals.nkleing += netPay;
        for (int line = 0; line < 10; ++line) {
            totals.credit[line] += figures.lineAmounts[line];
            totals.debit[line + 10] += row.money(posted.bedrag[line]);
        }
        // Both sums take in each paid sheet's stored amounts, whether or not the employee is in
        // the registered set counted above.
        totals.sdl += row.money(posted.sdl);
        totals.sdlBase += row.money(posted.sdlBase);
    }

    // Every pay sheet's posted copy; a paid one's rows and sums.
    Totals writePaySheets(const Employees &employees)
    {
        // The rowid is column 0, so the calculation's inputs start at 1. It also identifies the
        // sheet for the copy and the update, so neither relies on Nommer being unique.
        Raw rows(db(),
                 QStringLiteral("SELECT rowid, %1, %2 FROM %3 ORDER BY Nommer")
                     .arg(RawPaySheetFigures::columns(), columns(postedFields()), table("BSTAAT")));
        const PostedColumns posted(rows);
        PaidSheetStatements paidSheet(*this);
        // The copy: the stored fields taken inside the database, the worked-out ones bound.
        const QStringList copied = velder::postedCopyFields();
        // Splits the field list at "Bedrag": that field and all after it are bound from the
        // calculation, those before it are copied in SQL. The name must be in the list, and the
        // fields from there on must keep the order of the binds below.
        const QStringList workedOut = copied.mid(copied.indexOf(QStringLiteral("Bedrag")));
        const QStringList stored = copied.first(copied.size() - workedOut.size());
        // The worked-out values take the first placeholders and the rowid the last. Nr is the
        // highest number so far plus one, starting at 1 when the table is empty.
        Raw copy(db(), QStringLiteral("INSERT INTO %1 (Nr, Periode, %2, %3) SELECT (SELECT "
                                      "COALESCE(MAX(Nr), 0) + 1 FROM %1), 1, %2, %4 FROM %5 "
                                      "WHERE rowid = ?")
                           .arg(table("Bstaat1"), columns(stored), columns(workedOut),
                                parameters(workedOut.size()), table("BSTAAT")));
        Totals totals;
        while (rows.step()) {
            ++totals.paySheets;
            const velder::PaySheetFigures figures =
                velder::calculatePaySheet(RawPaySheetFigures::rowOf(*rows, 1), figures_);
            // With no rounded net pay the sheet counts as paying zero here, while the copy's last
            // worked-out column further down is stored as null, which keeps the two cases apart.
            const velder::Money netPay = figures.roundedNet.value_or(velder::Money());
            const bool paid = rows.text(posted.paid) == QLatin1String("Betaal");
            int bound = 1;
            // A paid sheet's copy takes the newly calculated net pay; an unpaid one keeps whatever
            // its row already holds.
            if (paid)
                sqlite3_bind_int64(*copy, bound++, netPay.units());
            else
                copy.bindColumn(bound++, *rows, posted.netPay);
            // The binds follow the order of workedOut: net pay, ten line amounts, four totals,
            // rounded net pay. That makes 16 values, so the rowid is parameter 17. A field added
            // to the copy needs its bind at the same position.
            for (const velder::Money amount : figures.lineAmounts)
                sqlite3_bind_int64(*copy, bound++, amount.units());
            for (const velder::Money amount :
                 {figures.totalEarnings, figures.Kontver, figures.totalDeductions, figures.Netto})
                sqlite3_bind_int64(*copy, bound++, amount.units());
            if (figures.roundedNet)
                sqlite3_bind_int64(*copy, bound++, figures.roundedNet->units());
            else
                sqlite3_bind_null(*copy, bound++);
            sqlite3_bind_int64(*copy, bound, sqlite3_column_int64(*rows, 0));
            // The copy must run before writePaidSheet, which changes the balances and net pay in
            // the row that this INSERT reads.
            copy.run();
            if (paid) {
                addToTotals(totals, rows, posted, figures, netPay, employees);
                writePaidSheet(paidSheet, rows, posted, figures, netPay, employees);
            }
        }
        return totals;
    }

    // Each account's totals into its row.
    void writeAccounts(const Totals &totals)
    {
        Raw account(db(), QStringLiteral("UPDATE %1 SET Debiet = ?, Krediet = ? WHERE No = ?")
                              .arg(table("REKENING")));
        // All the accounts are written, including those without amounts, so a total left from an
        // earlier summary is replaced by zero.
        for (int number = 1; number <= velder::AccountCount; ++number) {
            sqlite3_bind_int64(*account, 1, totals.debit[number - 1].units());
            sqlite3_bind_int64(*account, 2, totals.credit[number - 1].units());
            sqlite3_bind_int(*account, 3, number);
            account.run();
        }
    }

    // The posted period's totals, and the next period after it.
    void writePeriods(const Totals &totals)
    {
        // Account numbers start at 1 and the array at 0, hence the subtraction. Both UIF figures
        // derive from this one sum: deductions of 150 give a PayableUIF of 300 and a LeviableUIF
        // of 15000.
        const velder::Money uif = totals.debit[velder::AccountRole::Uif - 1];
        Raw period(db(), QStringLiteral("UPDATE %1 SET Opdateer = 'JA', NrWkn = ?, NrUif = ?, "
                                        "NrSdl = ?, PayableUIF = ?, PayableSDL = ?, LeviableUIF "
                                        "= ?, LeviableSDL = ?, PAYE = ?, NrETI = 0, ETI = 0 "
                                        "WHERE Periodenr = 1")
                             .arg(table("PERIODES")));
        sqlite3_bind_int(*period, 1, totals.paySheets);
        sqlite3_bind_int(*period, 2, totals.uifRegistered);
        sqlite3_bind_int(*period, 3, totals.sdlRegistered);
        sqlite3_bind_int64(*period, 4, (uif * 2).units());
        sqlite3_bind_int64(*period, 5, totals.sdl.units());
        sqlite3_bind_int64(*period, 6, (uif * 100).units());
        sqlite3_bind_int64(*period, 7, totals.sdlBase.units());
        sqlite3_bind_int64(*period, 8, totals.debit[velder::AccountRole::Paye - 1].units());
        period.run();
        // The new number is the highest one plus one, whereas writeCompany stores a literal 2. The
        // two agree when period 1 is the last period in the table.
        exec(QStringLiteral("INSERT INTO %1 (Periodenr, Begindatum, Einddatum, Opdateer) "
                            "SELECT MAX(Periodenr) + 1, '2026-04-01', '2026-04-30', 'NEE' FROM %1")
                 .arg(table("PERIODES")));
    }

    // The company's payments and its new current period.
    void writeCompany(const Totals &totals)
    {
        // There is no WHERE clause, so the values go to whatever rows the company table holds; it
        // is expected to hold one.
        Raw company(db(), QStringLiteral("UPDATE %1 SET Net = ?, Knt = ?, Gnote = ?, Bankoorp = ?, "
                                         "Tjek = ?, FBoodsk = ?, Periode = 2, "
                                         "BPerDatum = '2026-04-01', EPerDatum = '2026-04-30'")
                              .arg(table("FIRMA")));
        // What rounding left over in the paid sheets; the check below adds it back so that
        // rounding alone does not show as a difference.
        const velder::Money net = totals.netto - totals.nkleing;
        velder::Money debits;
        for (const velder::Money debit : totals.debit)
            debits += debit;
        int bound = 1;
        // The list follows the order of the SET clause: Net, Knt, Gnote, Bankoorp, Tjek. After the
        // loop bound is 6, the place of the check text.
        for (const velder::Money amount :
             {net, totals.kontver, totals.cash, totals.bank, totals.cheque})
            sqlite3_bind_int64(*company, bound++, amount.units());
        // Payments, deductions and the rounding remainder should together equal kontver. With
        // kontver 1000, deductions 200 and 800 paid by bank the result is 0. If that 800 had an
        // unknown payment method it would be -800, and the check text would be given 800, since
        // the sign is dropped.
        const velder::Money difference =
            totals.cheque + debits + totals.cash + totals.bank + net - totals.kontver;
        bindText(company, bound,
                 velder::paymentCheckText(difference.isNegative() ? -difference : difference,
                                          session_.english));
        company.run();
    }

    void writeDeclarations()
    {
        // Written to main, the database in which RowCounts counts this table. The month, the year
        // and the dates are literals that match the March period posted above.
        Raw declaration(db(),
                        QStringLiteral("INSERT INTO main.EMP_Detail (Month, Code, Payroll, "
                                       "Amount, BPer, EPer, FinYear, BDate, EDate, DateStamp) "
                                       "VALUES ('Mar', ?, 'Bench', ?, 1, 1, '2027', "
                                       "'2026-03-01', '2026-03-31', '2026-03-31T10:00:00')"));
        for (const char *code : {"SDL", "UIF", "PAYE"}) {
            // SQLITE_STATIC is enough here, because the codes are string literals that outlive the
            // statement.
            sqlite3_bind_text(*declaration, 1, code, -1, SQLITE_STATIC);
            sqlite3_bind_int64(*declaration, 2, 5800000);
            declaration.run();
        }
    }

    velder::Session &session_;
    velder::Databases &databases_;
    QString schema_;
    // Worked out once, at construction, from today's date and the year 2027; writePaidSheet uses
    // it for the employees' ages.
    int taxYear_ = velder::taxYearFor(QDate::currentDate(), 2027);
    // Holds nothing useful until run() has read it from the company table, so the calculation must
    // not be called earlier.
    velder::PaySheetContext figures_;
    qint64 sink_ = 0;
};

} // namespace bench
