// The reset's side of the pay run's benchmark in raw SQLite, inside the raw
// posting's transaction: each pay sheet read with its employee, reset by the
// program's own rule (resetRow), the balances paired with the new
// instalments as the pay sheet's edit rule pairs them, and written back with
// the new period; each employee's leave start and statuses written.  A line,
// or the clock number, that the reset leaves alone is left as stored, as the
// program leaves it.
#pragma once

#include "bench_support.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "payrun/posting/reset_pay_sheets.h"
#include "setup/payrules/overtime_settings.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace bench {

// Puts each row of BSTAAT through velder::resetRow and stores the outcome, in one pass ordered by
// Nommer. run first loads the AANSTEL rows into a hash, then for each pay sheet copies three
// statuses to the employee, resets a copy of the row and hands both the original and the copy to
// writeSheet, which stores the difference. The parts are tied by position alone: lineColumns must
// match resetRowOf, and lineAssignments must match the binding order in writeSheet. The database
// handle is borrowed and has to outlive the object.
class RawReset {
public:
    RawReset(sqlite3 *db, std::function<QString(const char *)> table)
        : db_(db), table_(std::move(table))
    {}

    void run(const QString &payrollFolder, int period)
    {
        const bool clocking = velder::readTimeCardUsed(payrollFolder);
        // Read whole before the loop starts; the updates below touch none of the columns it holds,
        // so the hash stays right throughout.
        const QHash<qint64, velder::ResetEmployee> employees = readEmployees();
        const QString stamp = velder::newPaySheetStamp(velder::SheetChange::Updated, period);
        // Columns 0 to 7 are fixed and the line columns follow; a column added before them moves
        // FirstLineColumn.
        Raw rows(db_, QStringLiteral("SELECT rowid, Nommer, Betaal, Verlofink, Magneetnr, WVF, "
                                     "LBS, Vakbond, %1 FROM %2 ORDER BY Nommer")
                          .arg(lineColumns().join(QStringLiteral(", ")), table_("BSTAAT")));
        // The update changes neither rowid nor Nommer, so the open SELECT ordered by Nommer keeps
        // its place while its own table is written.
        Raw sheet(db_, QStringLiteral("UPDATE %1 SET %2, Betaal = ?, Verlofink = ?, Magneetnr = "
                                      "COALESCE(?, Magneetnr), BV = NULL, OV = NULL, SV = NULL, "
                                      "MV = NULL, Afwesig = NULL, UreGewerk = 0.0, Opmerking = '', "
                                      "Periode = ?, "
                                      "Stempel = ? "
                                      "WHERE rowid = ?")
                           .arg(table_("BSTAAT"), lineAssignments()));
        Raw employee(db_, QStringLiteral("UPDATE %1 SET Verlofbegin = 0.0, WVF = ?, LBS = ?, "
                                         "Vakbond = ? WHERE Nommer = ?")
                              .arg(table_("AANSTEL")));
        while (rows.step()) {
            const qint64 number = sqlite3_column_int64(*rows, 1);
            const auto found = employees.constFind(number);
            // Stays empty for a pay sheet without an employee; the sheet is still reset, but no
            // AANSTEL row is written.
            std::optional<velder::ResetEmployee> master;
            if (found != employees.constEnd()) {
                master = *found;
                // Columns 5, 6 and 7 (WVF, LBS, Vakbond) go to parameters 1, 2 and 3.
                for (int status = 0; status < 3; ++status)
                    bindText(employee, status + 1, rows.text(5 + status));
                sqlite3_bind_int64(*employee, 4, number);
                employee.run();
            }
            // Kept unchanged, because writeSheet needs the old figures to see what moved and to
            // work out the balances.
            const velder::ResetRow before = resetRowOf(rows);
            velder::ResetRow row = before;
            velder::resetRow(row, master, clocking);
            writeSheet(sheet, rows, before, row, period, stamp);
        }
    }

private:
    static constexpr int FirstLineColumn = 8;
    static constexpr int Lines = velder::ResetLineCount;

    // Each line's mode, quantity, rate, amount and balance, line after line.
    static QStringList lineColumns()
    {
        QStringList columns;
        for (int line = 1; line <= Lines; ++line)
            columns << QStringLiteral("Vas%1").arg(line) << QStringLiteral("A_Vas%1").arg(line)
                    << QStringLiteral("Hoev%1").arg(line) << QStringLiteral("Tarief%1").arg(line)
                    << QStringLiteral("Bedrag%1").arg(line) << velder::deductionBalanceField(line);
        return columns;
    }

    // A quantity, rate or amount the reset leaves is bound empty and stays.
    static QString lineAssignments()
    {
        QStringList assignments;
        for (int line = 1; line <= Lines; ++line)
            for (const QString &column :
                 {QStringLiteral("Hoev%1").arg(line), QStringLiteral("Tarief%1").arg(line),
                  QStringLiteral("Bedrag%1").arg(line)})
                assignments << QStringLiteral("%1 = COALESCE(?, %1)").arg(column);
        for (int line = 1; line <= Lines; ++line)
            assignments << velder::deductionBalanceField(line) + QStringLiteral(" = ?");
        return assignments.join(QStringLiteral(", "));
    }

    QHash<qint64, velder::ResetEmployee> readEmployees()
    {
        QHash<qint64, velder::ResetEmployee> employees;
        Raw rows(db_, QStringLiteral("SELECT Nommer, Werksure, Uurtarief, Aktief, "
                                     "Verlofinkrement, Magneetnr FROM %1")
                          .arg(table_("AANSTEL")));
        // insert replaces an earlier entry, so where a number occurs twice the row read last
        // counts.
        while (rows.step())
            employees.insert(sqlite3_column_int64(*rows, 0),
                             {sqlite3_column_double(*rows, 1), rows.money(2), rows.text(3),
                              sqlite3_column_double(*rows, 4), rows.text(5)});
        return employees;
    }

    static velder::ResetRow resetRowOf(const Raw &rows)
    {
        velder::ResetRow row;
        for (int line = 0; line < Lines; ++line) {
            // Six columns per line: index 2, the third line, starts at 8 + 12 = 20.
            const int at = FirstLineColumn + line * 6;
            row.resetModes[line] = sqlite3_column_int(*rows, at);
            row.deductionResetModes[line] = sqlite3_column_int(*rows, at + 1);
            row.Hoev[line] = sqlite3_column_double(*rows, at + 2);
            row.Tarief[line] = rows.money(at + 3);
            row.Bedrag[line] = rows.money(at + 4);
            row.balance[line] = rows.money(at + 5);
        }
        row.Betaal = rows.text(2);
        row.Verlofink = sqlite3_column_double(*rows, 3);
        row.Magneetnr = rows.text(4);
        return row;
    }

    static void bindText(Raw &statement, int parameter, const QString &text)
    {
        // The bytes are local to this call, so SQLITE_TRANSIENT has SQLite take its own copy.
        const QByteArray bytes = text.toUtf8();
        sqlite3_bind_text(*statement, parameter, bytes.constData(), int(bytes.size()),
                          SQLITE_TRANSIENT);
    }

    // Balances start from the stored one, not from row.balance: with 500.00 stored and an
    // instalment going from 100.00 to 80.00, 500 + 100 - 80 = 520.00 is written.
    static void writeSheet(Raw &sheet, const Raw &rows, const velder::ResetRow &before,
                           const velder::ResetRow &row, int period, const QString &stamp)
    {
        int bound = 1;
        for (int line = 0; line < Lines; ++line) {
            // A stored NULL reads as 0, so a quantity that is still 0 stays unbound and its NULL
            // survives.
            if (row.Hoev[line] != before.Hoev[line])
                sqlite3_bind_double(*sheet, bound, row.Hoev[line]);
            if (row.Tarief[line] != before.Tarief[line])
                sqlite3_bind_int64(*sheet, bound + 1, row.Tarief[line].units());
            if (row.Bedrag[line] != before.Bedrag[line])
                sqlite3_bind_int64(*sheet, bound + 2, row.Bedrag[line].units());
            // Moves on by three even when nothing was bound, to keep later values on their own
            // parameters.
            bound += 3;
        }
        // The edit rule moves each balance by its instalment's change.
        for (int line = 0; line < Lines; ++line)
            sqlite3_bind_int64(
                *sheet, bound++,
                (before.balance[line] + before.Bedrag[line] - row.Bedrag[line]).units());
        bindText(sheet, bound++, row.Betaal);
        sqlite3_bind_double(*sheet, bound++, row.Verlofink);
        if (row.Magneetnr != before.Magneetnr)
            bindText(sheet, bound, row.Magneetnr);
        // Steps past the clock number whether or not it was bound.
        ++bound;
        sqlite3_bind_int(*sheet, bound++, period);
        bindText(sheet, bound++, stamp);
        sqlite3_bind_int64(*sheet, bound, sqlite3_column_int64(*rows, 0));
        sheet.run();
        // SQLite keeps bindings from one execution to the next; without this, a value bound for
        // one sheet would fill a parameter left empty for the next.
        sqlite3_clear_bindings(*sheet);
    }

    sqlite3 *db_;
    std::function<QString(const char *)> table_;
};

} // namespace bench
