// "Export PAYE UIF SDL on Certificates to help find differences"
// (`exportDifferences`): per pay-sheet employee the PAYE, UIF and SDL of his
// certificate lines in "Tax", with their totals, as the workbook
// "IRP5CertData.xlsx" in the payroll folder, or as "IRP5CertData.csv" there
// when the workbook cannot be written; the file is then opened on the desktop.
#pragma once

#include "platform/money/money.h"

#include <QList>
#include <QString>
#include <optional>

namespace velder {

class DocumentOpener;
class DataModule;

extern const QString CertificateDataWorkbook; // "IRP5CertData.xlsx"
extern const QString CertificateDataCsv;      // "IRP5CertData.csv"

// One employee's amounts; nothing where he has no such line.  PAYE adds his
// 4101 and 4102 lines.
struct CertificateDataRow {
    int number = 0;
    QString name;
    std::optional<Money> paye;
    std::optional<Money> uif;
    std::optional<Money> sdl;
};

struct CertificateData {
    QList<CertificateDataRow> rows;
    Money paye;
    Money uif;
    Money sdl;
};

// The pay sheet in its order with each employee's lines; leaves it on its
// first row.
CertificateData certificateData(DataModule &data);

// The sheet "IRP5CertData" as the spreadsheet shows it.  Raises Error.
void writeCertificateWorkbook(const CertificateData &data, const QString &path);
// The plain-text form.  Raises Error.
void writeCertificateCsv(const CertificateData &data, const QString &path);

// Writes the workbook, or the CSV file when the workbook fails, and hands
// it to the desktop; gives the file written.  An error of the CSV file is
// raised.
QString exportCertificateData(DataModule &data, DocumentOpener &opener);

} // namespace velder
