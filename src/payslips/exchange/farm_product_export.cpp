// The farm product's three files, each read through a view of its own so that
// the pay sheet's current row, filter and selection stay as they are.
#include "payslips/exchange/farm_product_export.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/money/money.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_dates.h"

#include <QDir>
#include <functional>
#include <memory>

namespace velder {

namespace {

// A view of the same table, folder and order as the data module's `view`.
std::unique_ptr<Table> ownView(DataModule &data, const Table &view)
{
    auto own = std::make_unique<Table>(data.session().databases, view.tableName());
    own->setDatabaseFolder(view.databaseFolder());
    own->setIndexName(view.indexName());
    own->open();
    return own;
}

QString shortDate(const Field &field)
{
    return field.isNull() ? QString() : fileDateText(field.asDate());
}

// One line per row of the data module's `view`, read through a view of its
// own: the row's fields joined by ",".
QStringList joinedLines(DataModule &data, const Table &view,
                        const std::function<QStringList(Table &)> &fields)
{
    const auto rows = ownView(data, view);
    QStringList lines;
    for (rows->first(); !rows->eof(); rows->next())
        lines.append(fields(*rows).join(u','));
    return lines;
}

struct FarmFile {
    const QString &name;
    std::function<QStringList()> lines;
};

} // namespace

QStringList farmPeriodLines(DataModule &data)
{
    return joinedLines(data, data.periods, [](Table &period) {
        const bool posted = period.field(QStringLiteral("Opdateer")).asString() == "JA";
        return QStringList{QString::number(period.field("Periodenr").asInteger()),
                           shortDate(period.field("Begindatum")),
                           shortDate(period.field("Einddatum")),
                           posted ? QStringLiteral("True") : QStringLiteral("False")};
    });
}

QStringList farmWorkerLines(DataModule &data)
{
    return joinedLines(data, data.paySheet, [](Table &worker) {
        return QStringList{QString::number(worker.field("Nommer").asInteger()),
                           worker.field("Naam").asString(), worker.field("Werkspan").asString(),
                           worker.field("Tarief1").asMoney().toShortestString()};
    });
}

QStringList farmWorkGroupLines(DataModule &data)
{
    return joinedLines(data, data.workgroups,
                       [](Table &team) { return QStringList{team.field("Werkspan").asString()}; });
}

void exportFarmProductFiles(Prompt &prompt, DataModule &data, const QString &folder)
{
    if (prompt.ask(FarmFilesQuestion, QuestionKind::Confirmation, Buttons::OkCancel) != Answer::Ok)
        return;
    const FarmFile files[] = {
        {FarmPeriodsFile, [&] { return farmPeriodLines(data); }},
        {FarmWorkersFile, [&] { return farmWorkerLines(data); }},
        {FarmWorkGroupsFile, [&] { return farmWorkGroupLines(data); }},
    };
    for (const FarmFile &file : files) {
        try {
            writeAnsiLines(QDir(folder).filePath(file.name), file.lines());
        } catch (const Error &) {
            prompt.error(QStringLiteral("Error while exporting %1").arg(file.name));
            continue;
        }
        prompt.inform(QStringLiteral("Exported %1").arg(file.name));
    }
    prompt.inform(FarmFilesDone);
}

} // namespace velder
