/*
 * Appends the history rows of another payroll to this one's. The command first checks the folder,
 * then asks two questions, and only then copies, in a single transaction. The source is a second
 * table opened through the same Databases and released when the copy returns. Nothing here looks
 * for rows merged before, so a second merge appends them again.
 */
#include "returns/history/history_merge.h"

#include "platform/db/copies/field_copy.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

const QString HistoryTable = QStringLiteral("Trsaksie");
constexpr int DescriptionWidth = 50;

// Refuses separators, the dot names and the colon of a drive, so that the name joined to the data
// root stays a folder directly under it.
bool isPlainFolderName(const QString &name)
{
    return !name.isEmpty() && name != u'.' && name != QStringLiteral("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':');
}

// Leaves the new row unposted, so that the caller can still change fields before posting it.
void copyRow(Table &source, Table &history)
{
    history.append();
    copyFieldsByName(source, history);
}

// A No to the first question ends it; the second is then not asked.
bool bothAgree(Prompt &prompt, const QString &question)
{
    return askDefaultNo(prompt, question, QuestionKind::Confirmation) == Answer::Yes &&
           askDefaultNo(prompt, QStringLiteral("FINAL WARNING - ") + question,
                        QuestionKind::Confirmation) == Answer::Yes;
}

} // namespace

QString mergeSourceFolder(const QString &dataRoot, const QString &name,
                          const QString &payrollFolder)
{
    if (!isPlainFolderName(name))
        throw Error(QStringLiteral("'%1' is not the name of a payroll folder in %2")
                        .arg(name, QDir::toNativeSeparators(dataRoot)));
    const QString folder = QDir(dataRoot).filePath(name);
    // Canonical paths resolve links and dots, so this payroll is recognised under another spelling
    // too. A folder that does not exist has an empty canonical path and is refused by the next
    // check.
    if (QFileInfo(folder).canonicalFilePath() == QFileInfo(payrollFolder).canonicalFilePath())
        throw Error(QStringLiteral("The history of %1 cannot be merged into itself").arg(name));
    if (!QFileInfo(folder).isDir() || !Databases::folderHoldsTables(folder, {HistoryTable}))
        throw Error(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("trsaksie.db"))) +
                    QStringLiteral(" : File not found"));
    return folder;
}

int mergeHistory(Databases &databases, Table &history, const QString &sourceFolder,
                 const std::optional<SelectedPeriod> &period, Progress *progress)
{
    // The other payroll's file is attached before the transaction starts.
    const std::unique_ptr<Table> source = openTableIn(databases, sourceFolder, HistoryTable);
    source->setIndexName(QStringLiteral("perklokrek"));
    if (period)
        source->setFilter(Filter::where(QStringLiteral("Periode"), Filter::Equal, period->from));
    // Without a selected period the filter is switched off and the whole history is copied.
    source->setFiltered(bool(period));
    const QString prefix = QDir(sourceFolder).dirName() + QStringLiteral(" / ");
    // Counted after the filter is set, so that the maximum fits the rows walked.
    if (progress)
        progress->setMaximum(source->recordCount());
    int copied = 0;
    Transaction transaction(databases);
    for (source->first(); !source->eof(); source->next()) {
        copyRow(*source, history);
        // These changes must follow copyRow, which would overwrite them, and precede the post.
        if (period) {
            history.field("Periode").setInteger(period->to);
            // The end of a long description gives way to the prefix: for a folder "Depot" the
            // prefix "Depot / " takes 8 of the 50 characters and leaves 42.
            history.field("Beskrywing")
                .setString(
                    (prefix + source->field("Beskrywing").asString()).left(DescriptionWidth));
        }
        history.post();
        ++copied;
        if (progress)
            progress->step();
    }
    transaction.commit();
    return copied;
}

bool mergeHistoryCommand(Prompt &prompt, Databases &databases, Table &history,
                         const QString &dataRoot, const QString &name,
                         const std::optional<SelectedPeriod> &period, Progress *progress)
{
    // Checked first, so a refused folder raises before any question appears.
    const QString folder = mergeSourceFolder(dataRoot, name, history.databaseFolder());
    const QString question =
        period ? QStringLiteral("Combine the selected period to the current company?")
               : QStringLiteral("Combine the histories of the two companies?");
    if (!bothAgree(prompt, question))
        return false;
    mergeHistory(databases, history, folder, period, progress);
    return true;
}

} // namespace velder
