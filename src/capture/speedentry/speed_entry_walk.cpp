// The bulk walk and the numbering of the pay sheet's rows.
#include "capture/speedentry/speed_entry_walk.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

void walkRows(Databases &databases, Table &rows, Progress *progress,
              const std::function<void(Table &)> &change)
{
    if (progress)
        progress->setMaximum(rows.recordCount());
    Transaction transaction(databases);
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        change(rows);
        rows.post();
        if (progress)
            progress->step();
    }
    transaction.commit();
    rows.first();
}

bool answeredYes(Prompt &prompt, const QString &question, QuestionKind kind)
{
    return askDefaultNo(prompt, question, kind) == Answer::Yes;
}

void numberSpeedEntries(DataModule &data, Progress *progress)
{
    PaySheetFiguresPaused figures(data); // the numbering reads none of them
    int sequence = 0;
    walkRows(data.session().databases, data.paySheet, progress, [&sequence](Table &row) {
        row.field(QStringLiteral("Volgnr")).setInteger(++sequence);
    });
    figures.resume();
}

} // namespace velder
