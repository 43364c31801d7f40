// The reconciliation's CSV export: the current month's range, every month
// row and the thirteen figures, saved where the person chooses (never over
// an existing file) and then opened.
#pragma once

#include "returns/recon/reconciliation.h"

namespace velder {

class DocumentOpener;
class Prompt;
class Table;

// The lines; `startText` and `endText` are the period boxes' texts.
QStringList reconCsvLines(Table &monthMap, const ReconFigures &figures, const QString &startText,
                          const QString &endText);

// Asks for the file ("Rekonsiliasie.csv") and writes the lines whole; the
// file is opened only when it was saved.
void exportReconCsv(Prompt &prompt, DocumentOpener &opener, const QString &folder,
                    const QStringList &lines);

} // namespace velder
