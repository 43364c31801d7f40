// A payroll's rows of the shared declaration tables ("EMP_Detail",
// "Recon_Detail" in the program folder's database, one set of rows per payroll,
// told apart by `Payroll`), as a restore takes them over from an archive and
// keeps the old ones aside until the restore is done.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace velder {

class Connection;
class Databases;
class HeldDatabase;

// Copies the payroll's rows, row ids and all, into the database of `folder`
// (which must not hold them yet).
void saveDeclarationRows(Databases &databases, const QString &payrollName, const QString &folder);

enum class RowIds {
    New,  // rows from an archive: numbered after the rows that stay
    Kept, // rows kept by saveDeclarationRows: back under their own row ids
};

// Within the caller's transaction: the payroll's rows become those of the
// same tables in `source`.
void replaceDeclarationRows(Databases &databases, const HeldDatabase &source,
                            const QString &payrollName, RowIds rowIds);

// The same where `source` is another connection (an archive's SQLite file
// restored onto a server): the rows come as rows of `sourceSchema`.
void replaceDeclarationRows(Databases &databases, Connection &source, const QString &sourceSchema,
                            const QString &payrollName);

// One period's EMP201 rows: one "EMP_Detail" row per line, in the lines' order.
struct PeriodDeclaration {
    struct Line {
        QString code; // "SDL", "UIF", "PAYE", "ETI"
        Money amount;
    };
    QString payroll;
    QString finYear;
    QString month;
    int period = 0; // both BPer and EPer
    QDate begin;
    QDate end;
    std::vector<Line> lines;
};

// Within the caller's transaction: appends the declaration's rows, stamped
// `stamp`, with `Declared` and `Reason` empty.  Raises Error when a row cannot
// be written.
void appendDeclarationRows(Databases &databases, const PeriodDeclaration &declaration,
                           const QDateTime &stamp);

// One "EMP_Detail" row of a month that may span several periods.
struct DeclarationRow {
    QString payroll;
    QString finYear;
    QString month;
    QString code;
    Money amount;
    int firstPeriod = 0; // BPer
    int lastPeriod = 0;  // EPer
    QDate begin;
    QDate end;
};

// Within the caller's transaction: the first row of the payroll, code, month
// and financial year takes the row's values and `stamp` (its `Declared` and
// `Reason` stay); without one the row is appended with them empty.  Raises
// Error when the row cannot be written.
void putDeclarationRow(Databases &databases, const DeclarationRow &row, const QDateTime &stamp);

// The declaration tables, for checking that an archive's database holds them.
const QStringList &declarationTables();

} // namespace velder
