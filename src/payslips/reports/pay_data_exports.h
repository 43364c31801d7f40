// The pay sheet's five comma-separated files of the open period for the
// spreadsheet program: the wages ("Lone.csv"), the ETI list ("LoneETI.csv"),
// the clothing and tools issued ("Klerasie.csv", "Tools.csv") and the
// evaluation scores ("Evaluasie.csv").  Each takes the pay-sheet rows inside
// the company's work-team and number ranges, the wages and the ETI list only
// the paid ones.  A field holding a comma, a double quote or a line end is
// quoted, and numbers are written with "." whatever the computer's notation,
// so that every value stays in its column; dates are the computer's short dates.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

namespace velder {

class DocumentOpener;
class DataModule;
struct Session;

enum class PayDataExport { Wages, EtiList, Clothing, Tools, Evaluation };

// The names of the ten clothing items and ten tools as the pay sheet keeps them.
struct IssuedItemNames {
    std::array<QString, 10> clothing;
    std::array<QString, 10> tools;
};

QString payDataFileName(PayDataExport file);

// The file's lines; the pay sheet comes back on its first row.
QStringList payDataLines(DataModule &data, PayDataExport file, const IssuedItemNames &names,
                         const QLocale &dateLocale = QLocale());

// Writes the file whole into the payroll folder, replacing an older one, and
// hands it to the spreadsheet program; says so when no program opened it.
void exportPayData(Session &session, DataModule &data, DocumentOpener &opener, PayDataExport file,
                   const IssuedItemNames &names);

} // namespace velder
