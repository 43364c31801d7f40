// The general equity file and its copy of the service dates.
#include "incentives/equity/general_equity_file.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>

namespace velder {

namespace {

// What older payrolls hold for "no date".
const QDate ZeroDate(1899, 12, 30);

QString dateText(const Field &field)
{
    const QDate date = field.asDate();
    if (!date.isValid() || date == ZeroDate)
        return {};
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

QString flagText(const Field &field)
{
    if (field.isNull())
        return {};
    return field.asBool() ? QStringLiteral("True") : QStringLiteral("False");
}

// The dates of the employee's last history row into his record.
void copyServiceDates(Table &master, Table &history)
{
    history.last();
    if (history.isEmpty())
        return;
    const QDate engaged = history.field("Indiensdatum").asDate();
    master.edit();
    if (engaged.isValid())
        master.field("Datum indiens").setDate(engaged);
    master.field("Datum ontslag").setDate(history.field("Ontslagdatum").asDate());
    master.post();
}

QString employeeLine(Table &master, const QString &dismissed)
{
    // Texts the clerk typed, never run as formulas by the spreadsheet program.
    const auto text = [&master](const char *field) {
        return spreadsheetText(master.field(field).asString());
    };
    return commaLine(
        {master.field("Nommer").asString(), text("Volle voorname"), text("Handelsnaam"),
         text("ID nommer"), dateText(master.field("Geboortedatum")), text("Posbenaming"),
         dateText(master.field("Datum indiens")), dismissed, flagText(master.field("Permanent")),
         text("Geslag"), text("Designation"), flagText(master.field("Disabled"))});
}

} // namespace

QString writeGeneralEquityFile(Session &session, DataModule &data)
{
    Table &master = data.employees;
    Table &history = data.dismissals;
    const ScopedOpen masterOpen(master);
    const ScopedOpen historyOpen(history);
    QStringList lines{QStringLiteral("GENERAL EQUITY"),
                      QStringLiteral("Number,Name,Surname,\"IDNo\",DOB,Job description,Date in "
                                     "Service,Dismissed,Appointment,Sex,Race,Disability")};
    Transaction transaction(session.databases);
    for (master.first(); !master.eof(); master.next()) {
        const QString dismissed = dateText(master.field("Datum ontslag"));
        copyServiceDates(master, history);
        lines.append(employeeLine(master, dismissed));
    }
    const QString path = QDir(session.payrollFolder).filePath(GeneralEquityFileName);
    PendingAnsiFile file(path, lines);
    file.commit();
    transaction.commit();
    return path;
}

void runGeneralEquityReport(Session &session, DataModule &data, DocumentOpener &opener)
{
    const QString path = writeGeneralEquityFile(session, data);
    if (!opener.open(path))
        session.prompt.warn(
            QStringLiteral("No program opens %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace velder
