// Reading the journal dialog's text files and opening its documents.
#include "returns/journal/journal_documents.h"

#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/document_opener.h"
#include "platform/text/cp1252.h"

#include <QDir>

namespace velder {

namespace {

constexpr ProcedureDocument Documents[] = {
    {"procedureFebruary2026Button", "IRP5 Procedure February 2026", "IRP5_PROSEDURE_FEB26.pdf"},
    {"procedureAugust2026Button", "IRP5 Procedure August 2026", "IRP5_PROSEDURE_AUG26.pdf"},
    {"procedureFebruary2025Button", "IRP5 Procedure Feb2025", "IRP5_PROSEDURE_FEB25.pdf"},
    {"procedureFebruary2024Button", "IRP5 Procedure Feb2024", "IRP5_PROSEDURE_FEB24.pdf"},
    {"procedureFebruary2015Button", "IRP5 Procedure Feb2015", "IRP5_PROSEDURE_FEB15.pdf"},
    {"procedureFebruary2014Button", "IRP5 Procedure Feb2014", "IRP5_PROSEDURE_FEB14.pdf"},
    {"sarsCodes2014Button", "SARS codes 2014 including SIC7", "SARS_codes_2014.pdf"},
    // The seasons' procedures; February 2016 and 2017 have none of their own
    // and open the August document of their year.
    {"procedureAugust2015Button", "IRP5 Procedure Aug2015", "IRP5_PROSEDURE_AUG15.pdf"},
    {"procedureFebruary2016Button", "IRP5 Procedure Feb2016", "IRP5_PROSEDURE_AUG16.pdf"},
    {"procedureAugust2016Button", "IRP5 Procedure Aug2016", "IRP5_PROSEDURE_AUG16.pdf"},
    {"procedureFebruary2017Button", "IRP5 Procedure Feb2017", "IRP5_PROSEDURE_AUG17.pdf"},
    {"procedureAugust2017Button", "IRP5 Procedure Aug2017", "IRP5_PROSEDURE_AUG17.pdf"},
    {"procedureFebruary2018Button", "IRP5 Procedure Feb2018", "IRP5_PROSEDURE_FEB18.pdf"},
    {"procedureAugust2018Button", "IRP5 Procedure Aug2018", "IRP5_PROSEDURE_AUG18.pdf"},
    {"procedureFebruary2022Button", "IRP5 Procedure Feb2022", "IRP5_PROSEDURE_FEB22.pdf"},
    {"procedureAugust2022Button", "IRP5 Procedure Aug2022", "IRP5_PROSEDURE_AUG22.pdf"},
    {"procedureFebruary2023Button", "IRP5 Procedure Feb2023", "IRP5_PROSEDURE_FEB23.pdf"},
    {"procedureAugust2023Button", "IRP5 Procedure Aug2023", "IRP5_PROSEDURE_AUG23.pdf"},
    {"procedureAugust2025Button", "IRP5 Procedure Aug2025", "IRP5_PROSEDURE_AUG25.pdf"},
};

QString resolved(const QString &folder, const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    return findCaseInsensitive(folder, name);
}

} // namespace

std::optional<QString> readHelpFile(const QString &programFolder)
{
    try {
        return readViewerFile(programFolder, QStringLiteral("IRP5.hlp"));
    } catch (const Error &) {
        return std::nullopt;
    }
}

QString readViewerFile(const QString &folder, const QString &name)
{
    return readAnsiLines(resolved(folder, name)).join(u'\n');
}

QString readWarnings(const QString &payrollFolder)
{
    return readViewerFile(payrollFolder, QStringLiteral("foute.txt"));
}

std::span<const ProcedureDocument> procedureDocuments()
{
    return Documents;
}

void openProcedureDocument(DocumentOpener &opener, const QString &dataRoot,
                           const ProcedureDocument &document)
{
    opener.open(QDir(dataRoot).filePath(QString::fromLatin1(document.file)));
}

QString viewUifFileCaption(bool eng)
{
    return pick(eng, QStringLiteral("Besigtig WVF /  UIF l\u00EAer"),
                QStringLiteral("View UIF file"));
}

} // namespace velder
