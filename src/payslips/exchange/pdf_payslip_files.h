// Where the PDF payslips go: the folder "PDFPayslips" of the open payroll,
// one file per employee named "<surname and initials>_<period>.pdf", then
// "_1", "_2", ... before ".pdf" while a name is taken, so that no earlier
// file is ever overwritten.  The surname comes from the employee file, so it
// is kept to characters a file name can hold and the path to the folder.
#pragma once

#include <QString>

namespace velder {

inline const QString PdfPayslipFolderName = QStringLiteral("PDFPayslips");

QString pdfPayslipFolder(const QString &payrollFolder);

// Letters, digits, blanks, "-", "_" and "." kept; every other character "_".
QString fileNameSafe(const QString &text);

// The first free file name for the employee and period, as a path inside
// `folder`.  Raises Error when the path would lie outside it.
QString freePdfPayslipPath(const QString &folder, const QString &surname, const QString &period);

} // namespace velder
