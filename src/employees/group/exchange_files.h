// The employee form's exchange files: tax numbers, the certificate (IRP5)
// details and the service record written to comma-separated files in the
// payroll folder, and tax numbers, certificate details and service periods
// read back into the payroll.
//
// The exports walk the employee master as the form shows it, in its current
// order; "TaxNumbers.csv" and "IRP5data.csv" are then handed to the desktop's
// spreadsheet program, where the clerk edits the file itself, so their texts
// are marked and quoted for it (spreadsheet_csv.h).  "ServiceRecord.csv" is
// read back by an import, in its own layout (exchange_lines.h): the reason of
// termination the rest of the line, commas and all.  A spreadsheet program
// opens it too, on a double click, so wherever its import may begin a cell
// in those two texts a formula is marked as text (cellStartsMarked); a file
// so marked is written in the program's own form, whose import takes the
// marks off again.  Any other file is read line by line as it stands (saved
// by a spreadsheet program as UTF-8 with its byte order mark too), the
// quotes and the marks the program's earlier versions put on a text taken
// off (withoutEarlierMarks), so that their files import as they were
// written.  The imports
// look employees up by number (the master in the order "SNumeries", back in
// "Numeries" afterwards) and write in one transaction.  A tax-number or
// certificate import that meets a line it cannot read keeps the lines before
// it and names the line; the service-record import reads the whole file first
// and adds nothing when a line is unsound (too few fields, a number or a date
// that is none, a text longer than its field), naming its line and field.
#pragma once

#include "platform/workbook/exchange_lines.h"

#include <QString>

namespace velder {

class DocumentOpener;
class Progress;
class DataModule;
struct Session;

inline const QString TaxNumbersFileName = QStringLiteral("TaxNumbers.csv");
inline const QString Irp5DataFileName = QStringLiteral("IRP5data.csv");
inline const QString ServiceRecordFileName = QStringLiteral("ServiceRecord.csv");
// Number, engaged, dismissed, equity reason, reason of termination.
inline constexpr ExchangeLayout ServiceRecordLayout{5, true};

// "Export Tax numbers" and "Export IRP5 data": the file is written whole and
// opened through `opener`; the last employee stays current.  Raises Error
// when the file cannot be written.
void exportTaxNumbers(Session &session, DataModule &data, DocumentOpener &opener);
void exportIrp5Data(Session &session, DataModule &data, DocumentOpener &opener);

// The service grid's "Export": every shown employee's periods; the master
// ends on its first record.
void exportServiceRecord(Session &session, DataModule &data);

// "Import Taxno from csv": a chosen file of lines "number,tax number" fills
// the tax number of employees who have none.
void importTaxNumbers(Session &session, DataModule &data);

// "Import Taxnumbers of CSV File" of the "TaxNoImport" tab: lines "surname,
// first two names,ID number,passport number,tax number" set the tax number of
// the first employee, in the master's order, holding that ID number, and end
// with "Done".  A line with an empty ID number or tax number, or one no
// employee holds, is passed over.  One transaction: a tax number that does
// not read stops the import with its line named and every employee as he
// was.  The bar steps once a line.
void importTaxNumbersById(Session &session, DataModule &data, Progress &bar);

// "Import Taxno from SARS csv": a chosen SARS certificate file replaces the
// tax number (code 3100) of the employee whose number (3160) and identity
// number (3060) it carries.
void importTaxNumbersFromSars(Session &session, DataModule &data);

// "Import IRP5 data" matches the line to the employee by number; "Import IRP5
// data2" also by his name, and fills his identity, passport and tax numbers
// only where they are empty.  When the file changes some employee's bank
// details, those employees are listed (number, name, old and new account)
// and the person asked first, No the default; No changes nothing.  The end
// says how many employees' bank details changed.
enum class Irp5Match { Number, NumberAndName };
void importIrp5Data(Session &session, DataModule &data, Irp5Match match);

// The service grid's "Import", after the technician's code: the periods of
// "ServiceRecord.csv" are added to those there, all or none.
void importServiceRecord(Session &session, DataModule &data);

// The service grid's "Import Procedure".
void showImportProcedure(Session &session);

// The format panel's text: the rules and each file's fields.
QString exchangeFormatText();

} // namespace velder
