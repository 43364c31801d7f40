// The steps of deleting a pay period.
#include "setup/periods/delete_period.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QLocale>
#include <functional>
#include <memory>

namespace velder {

namespace {

// Lists a payroll's periods and deletes the chosen parts of one. deletePeriod() asks first, then
// opens the tables of the ticked parts and counts their rows for the progress, and only then
// starts the transaction in which rows go. History, debt and leave rows are picked by a test on
// each row, while posted pay sheets and the period row go through the data module's shared views.
const QString GeneratedReference = QStringLiteral("GEGENEREER");

// Looks at every row once and deletes those `doomed` picks.
void deleteRowsWhere(Table &table, Progress &progress, const std::function<bool(Table &)> &doomed)
{
    // A deletion moves the next row into the same position, so the position advances only past a
    // kept row. With rows A, B, C and B doomed, position 1 is looked at twice, for B and then C,
    // and each row gets exactly one step.
    int position = 0;
    while (position < table.recordCount()) {
        table.setRecNo(position);
        progress.step();
        if (doomed(table))
            table.deleteRecord();
        else
            ++position;
    }
}

// The posted pay sheets of the period and, unless it is the current period,
// its row; the period view is left on the current period.
void deletePostedPeriod(DataModule &data, int number)
{
    const ScopedOpen posted(data.paymentHistory);
    const qint64 current = data.company.field("Periode").asInteger();
    // The loop below has no period test of its own and empties whatever paymentHistory holds, so
    // it may run only once the period has been found.
    if (data.periods.findKey({number})) {
        while (!data.paymentHistory.isEmpty())
            data.paymentHistory.deleteRecord();
        if (number != current)
            data.periods.deleteRecord();
    }
    // Done even when the period was not found, since the search may have moved the shared view.
    data.periods.findKey({current});
}

} // namespace

QList<PeriodChoice> periodChoices(Databases &databases, const QString &payrollFolder)
{
    const auto periods = openTableIn(databases, payrollFolder, QStringLiteral("PERIODES"));
    QList<PeriodChoice> choices;
    for (periods->first(); !periods->eof(); periods->next())
        choices.append({int(periods->field("Periodenr").asInteger()),
                        periods->field("Begindatum").asDate(),
                        periods->field("Einddatum").asDate()});
    return choices;
}

QString periodChoiceText(const PeriodChoice &period)
{
    const QLocale locale;
    return QStringLiteral("%1 - %2 tot %3")
        .arg(period.number)
        .arg(locale.toString(period.start, QLocale::ShortFormat),
             locale.toString(period.end, QLocale::ShortFormat));
}

bool deletePeriod(Session &session, DataModule &data, const std::optional<PeriodChoice> &period,
                  const PeriodParts &parts, Progress &progress)
{
    Prompt &prompt = session.prompt;
    if (askDefaultNo(prompt,
                     pick(session.english,
                          QStringLiteral("PERIODE GAAN PERMANENT VERWYDER WORD - GAAN VOORT ?"),
                          QStringLiteral("PERIOD WILL BE REMOVED PERMANENTLY - CONTINUE ?")),
                     QuestionKind::Warning) != Answer::Yes)
        return false;
    // Checked after the question, so a clerk who declines never sees this message.
    if (!period) {
        prompt.error(pick(session.english, QStringLiteral("Periode nommer is ongeldig"),
                          QStringLiteral("Period number is invalid")));
        return false;
    }

    Databases &databases = session.databases;
    const QString &folder = session.payrollFolder;
    // Both views must be open for deletePostedPeriod(), which reads the company's current period
    // and searches the periods.
    const ScopedOpen periods(data.periods);
    const ScopedOpen company(data.company);
    // A pointer left null marks an unticked part: its table is neither opened, counted nor
    // searched.
    std::unique_ptr<Table> history, debts, leave;
    int rows = 0;
    if (parts.history)
        rows +=
            (history = openTableIn(databases, folder, QStringLiteral("Trsaksie")))->recordCount();
    if (parts.transactions)
        rows += (debts = openTableIn(databases, folder, QStringLiteral("SKULD2")))->recordCount();
    if (parts.leave)
        rows += (leave = openTableIn(databases, folder, QStringLiteral("LEAVE")))->recordCount();
    progress.setMaximum(rows);

    // Declared after the tables and views, so that on a failure it is destroyed before they are.
    Transaction transaction(databases);
    if (history) {
        deleteRowsWhere(*history, progress, [&](Table &row) {
            return row.field("Periode").asInteger() == period->number;
        });
        deletePostedPeriod(data, period->number);
    }
    if (debts)
        deleteRowsWhere(*debts, progress, [&](Table &row) {
            // Both tests must hold: a debt row with another reference stays even when it is dated
            // on the period's last day.
            return row.field("Verw").asString() == GeneratedReference &&
                   row.field("Datum").asDate() == period->end;
        });
    if (leave)
        deleteRowsWhere(*leave, progress,
                        [&](Table &row) { return row.field("EDatum").asDate() == period->end; });
    transaction.commit();
    return true;
}

} // namespace velder
