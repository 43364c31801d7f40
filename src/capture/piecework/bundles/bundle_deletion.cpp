// Deleting bundles and lines.
#include "capture/piecework/bundles/bundle_deletion.h"

#include "capture/piecework/bundles/bundle_list.h"
#include "capture/piecework/bundles/bundle_refusals.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

bool agrees(Prompt &prompt, const QString &question)
{
    return askDefaultNo(prompt, question, QuestionKind::Warning) == Answer::Yes;
}

} // namespace

void deleteBundle(Prompt &prompt, DataModule &data)
{
    Table &bundles = data.pieceworkBundles;
    if (bundles.isEmpty())
        return;
    if (bundlePosted(data) &&
        !agrees(prompt, QStringLiteral("Warning: This record has already been posted. Are you "
                                       "sure you want to delete it?")))
        return;
    const qint64 number = bundles.field(QStringLiteral("No")).asInteger();
    if (!agrees(prompt, QStringLiteral("Delete Bundle : %1").arg(number)))
        return;
    const bool linesShared = bundlesNumbered(data, number) > 1;
    Transaction transaction(data.session().databases);
    if (!linesShared)
        for (Table &lines = data.pieceworkBundleLines; !lines.isEmpty();)
            lines.deleteRecord();
    bundles.deleteRecord();
    transaction.commit();
    if (linesShared)
        prompt.inform(QStringLiteral("Another bundle also carries number %1; its lines stay "
                                     "with that bundle.")
                          .arg(number));
}

void deleteBundleLine(Prompt &prompt, DataModule &data)
{
    Table &lines = data.pieceworkBundleLines;
    if (lines.isEmpty())
        return;
    const QString name = lines.field(QStringLiteral("Name")).asString().toUpper();
    if (agrees(prompt, QStringLiteral("Delete Worker : %1").arg(name)))
        lines.deleteRecord();
}

} // namespace velder
