// The per-employee totals of one statutory account over the payment history
// ("Export PAYE per employee" and its two siblings of the history grid's
// "Export" menu): a line for every employee number from the lowest to the
// highest the view shows, each with his debits less credits of the account
// over the whole history, then the total; written whole in the payroll
// folder and opened.
#pragma once

#include <QStringList>
#include <span>

namespace velder {

class Databases;
class DocumentOpener;
class Progress;
class Prompt;
class Table;

struct EmployeeTotalsExport {
    const char *item; // the menu caption
    int account;
    const char *file;
    const char *title;
    const char *header;
    const char *message; // said once the file was handed to the desktop
};

std::span<const EmployeeTotalsExport> employeeTotalsExports();

QStringList employeeTotalsLines(Databases &databases, Table &history,
                                const EmployeeTotalsExport &kind, Progress *progress);

// Writes the file, switches the view's filter off (the page's ticks stay as
// they were), opens the file and says its name; an open that failed is
// raised after that.  The path written.
QString exportEmployeeTotals(Prompt &prompt, DocumentOpener &opener, Databases &databases,
                             Table &history, const QString &payrollFolder,
                             const EmployeeTotalsExport &kind);

} // namespace velder
