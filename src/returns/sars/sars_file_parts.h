// What the SARS code-and-value file runs share: where a named file lands, the
// lines and counts of a file built in memory, its trailer, and the group
// copies "Tax1" to "Tax4" of the certificate lines the runs rebuild.
#pragma once

#include "platform/money/money.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace velder {

class ErrorLog;
class FieldsByName;
class RowInserter;
class DataModule;
class Table;
class Transaction;
struct Session;
struct CertificateLine;

// A bare name lands in the payroll folder.
QString outputPath(const QString &payrollFolder, const QString &name);

// The file's lines and what its trailer counts.  Each line is kept in
// Windows-1252 with its CR LF as it is added: a file of many employees holds
// one piece of bytes, not a text of every record.
struct FileTotals {
    void addLine(const QString &line);

    QByteArray text;
    int records = 0;
    qint64 codeSum = 0;
    Money amountTotal;
};

// 6010 the records, 6020 their code sum, 6030 the amount total, and 9999.
QString trailer(const FileTotals &totals, ErrorLog &log, bool eng);

// Warns with the hint and gives true when the company's `IRP5NO` has no
// counter to number the certificates from.
bool numberingRefused(Session &session, Table &company);

// Whether the trailer ends in CR LF like every other line; the older
// registration file ends with its last 9999.
enum class TrailerEnd { LineEnd, None };

// Checks the file whole: when a finding is one SARS refuses it for, nothing is
// written and nothing the run stored is kept.  Otherwise writes the lines
// whole, stamps the creator's `Datum` and commits.  Gives the file's path,
// empty when it was not written; the log is closed either way.
QString finishSarsFile(Session &session, Table &creator, ErrorLog &log, const FileTotals &totals,
                       const QString &fileName, Transaction &transaction,
                       TrailerEnd end = TrailerEnd::LineEnd);

// Shows the log and the file, then "Done" (unless `sayDone` is false) or why
// there is no file; gives whether there is one.
bool reportSarsFile(Session &session, const QString &file,
                    const std::function<void(const QString &log, const QString &file)> &showFiles,
                    bool sayDone = true);

// The "Tax" lines of the current pay-sheet row, in table order.
std::vector<CertificateLine> certificateLines(FieldsByName &lines);

// "Tax1" to "Tax4" emptied and filled again from the pay-sheet employees'
// lines in "Tax"; lines of other groups are in none.
class GroupCopyWriter {
public:
    GroupCopyWriter(Session &session, DataModule &data);
    ~GroupCopyWriter();

    void empty();
    // Employee `number`'s lines, as certificateLines read them.
    void copy(int number, const std::vector<CertificateLine> &lines);

private:
    DataModule &data_;
    std::vector<std::unique_ptr<RowInserter>> inserters_;
};

} // namespace velder
