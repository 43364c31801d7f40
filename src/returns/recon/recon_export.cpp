// The reconciliation's lines as CSV.
#include "returns/recon/recon_export.h"

#include "platform/db/table/table.h"
#include "platform/launcher/document_opener.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

const char *const MonthFields[] = {"Month",   "StartPer", "EndPer",  "Rek11Tot",
                                   "Tot4101", "Rek12Tot", "Tot4141", "Rek21Tot",
                                   "Tot4142", "Rek24Tot", "Tot4118"};
constexpr int TextFields = 3; // the rest are amounts

// The summary lines: each label directly followed by its box's text.
const struct {
    const char *label;
    Money ReconFigures::*figure;
} Summary[] = {
    {"Rekening 11,", &ReconFigures::account11},
    {"Aantal sertifikate,", nullptr},
    {"PAYE gekodeer 4101,", &ReconFigures::coded4101},
    {"IRP5 sertifikate se belasting,", &ReconFigures::certificatePaye},
    {"SDL op rekening 21,", &ReconFigures::account21},
    {"SDL kode 4142,", &ReconFigures::coded4142},
    {"SDL kode 4142 op sertifikate,", &ReconFigures::certificateSdl},
    {"UIF op rekening 12,", &ReconFigures::account12},
    {"UIF kode 4141,", &ReconFigures::coded4141},
    {"UIF kode 4141 op sertifikate, ", &ReconFigures::certificateUif},
    {"ETI rekening 24,", &ReconFigures::account24},
    {"ETI kode 4118,", &ReconFigures::coded4118},
    {"ETI totaal op sertifikate,", &ReconFigures::certificateEti},
};

QString shownField(Table &monthMap, int position)
{
    const Field field = monthMap.field(QString::fromLatin1(MonthFields[position]));
    if (position < TextFields || field.isNull())
        return spreadsheetText(field.asString());
    return roundCents(field.asMoney()).toString(2);
}

} // namespace

QStringList reconCsvLines(Table &monthMap, const ReconFigures &figures, const QString &startText,
                          const QString &endText)
{
    QStringList lines = {
        QStringLiteral("Begin Periode,") + startText + QStringLiteral(",Eind Periode,") + endText,
        QStringLiteral("Maand,Begin Periode,Eind Periode,Rek11Tot,Tot4101,Rek12Tot,Tot4141,"
                       "Rek21Tot,Tot4142,Rek24Tot,Tot4118")};
    for (monthMap.first(); !monthMap.eof(); monthMap.next()) {
        QStringList values;
        for (int position = 0; position < int(std::size(MonthFields)); ++position)
            values.append(shownField(monthMap, position));
        lines.append(commaLine(values));
    }
    for (const auto &line : Summary)
        lines.append(QString::fromLatin1(line.label) + (line.figure
                                                            ? boxText(figures.*line.figure)
                                                            : countBoxText(figures.certificates)));
    return lines;
}

void exportReconCsv(Prompt &prompt, DocumentOpener &opener, const QString &folder,
                    const QStringList &lines)
{
    const std::optional<QString> chosen = prompt.chooseFile(
        QStringLiteral("Save As"), QDir(folder).filePath(QStringLiteral("Rekonsiliasie.csv")),
        QStringLiteral("CSV Files (*.csv)"), true);
    if (!chosen)
        return;
    if (QFileInfo::exists(*chosen)) {
        prompt.inform(QStringLiteral("File already exists. Cannot overwrite."));
        return;
    }
    writeAnsiLines(*chosen, lines);
    opener.open(*chosen);
}

} // namespace velder
