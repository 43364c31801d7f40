// Corrections of the raw punches.
#include "attendance/punches/punch_corrections.h"

#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>

#include <functional>

namespace velder {

namespace {

const QString StatusField = QStringLiteral("Status");
const QString NameField = QStringLiteral("Naam");
const QString NumberField = QStringLiteral("Nr");
const QString In = QStringLiteral("IN");
const QString Out = QStringLiteral("OUT");

void setStatus(Table &punches, const QString &status)
{
    punches.edit();
    punches.field(StatusField).setString(status);
    punches.post();
}

void toggleStatus(Table &punches)
{
    const QString status = punches.field(StatusField).asString();
    if (status == In)
        setStatus(punches, Out);
    else if (status == Out)
        setStatus(punches, In);
}

// Every punch in one transaction; the first is current at the end.
void everyPunch(Databases &databases, Table &punches, Progress *progress,
                const std::function<void()> &change)
{
    if (progress)
        progress->setMaximum(punches.recordCount());
    Transaction transaction(databases);
    for (punches.first(); !punches.eof(); punches.next()) {
        change();
        if (progress)
            progress->step();
    }
    transaction.commit();
    punches.first();
}

} // namespace

void enterStatusChronologically(Databases &databases, Table &punches, Table &paySheet)
{
    QHash<QString, bool> nextIsIn;
    for (const QVariantList &row : paySheet.valuesOfRows({QStringLiteral("Naam")}))
        nextIsIn.insert(row[0].toString(), true);
    everyPunch(databases, punches, nullptr, [&] {
        const auto next = nextIsIn.find(punches.field(NameField).asString());
        if (next == nextIsIn.end())
            return;
        setStatus(punches, *next ? In : Out);
        *next = !*next;
    });
}

void changeCurrentStatus(Table &punches)
{
    if (!punches.isEmpty())
        toggleStatus(punches);
}

void changeFollowingStatuses(Databases &databases, Table &punches)
{
    if (punches.isEmpty())
        return;
    const QString name = punches.field(NameField).asString();
    const qint64 start = punches.field(NumberField).asInteger();
    Transaction transaction(databases);
    for (; !punches.eof(); punches.next())
        if (punches.field(NameField).asString() == name)
            toggleStatus(punches);
    transaction.commit();
    punches.locate({NumberField}, {start});
}

void setClockInToStartingTime(Prompt &prompt, Databases &databases, Table &punches,
                              const QTime &starting)
{
    if (askDefaultNo(prompt, QStringLiteral("Set CLOCK IN times to STARTING time?"),
                     QuestionKind::Information) != Answer::Yes)
        return;
    everyPunch(databases, punches, nullptr, [&] {
        const Field time = punches.field(QStringLiteral("Tyd"));
        if (punches.field(StatusField).asString() == In && !time.isNull() &&
            time.asTime() < starting) {
            punches.edit();
            time.setTime(starting);
            punches.post();
        }
    });
    prompt.inform(QStringLiteral("Done!"));
}

void trimToPeriod(Prompt &prompt, Databases &databases, Table &punches,
                  const QSet<QString> &clockNumbers, const QDate &begin, const QDate &end,
                  Progress *progress)
{
    if (askDefaultNo(prompt, QStringLiteral("Trim Clock Data to Pay Period dates?"),
                     QuestionKind::Information) != Answer::Yes)
        return;
    deletePayrollPunches(
        databases, punches, clockNumbers,
        [&](const QDate &date) { return date < begin || date > end; }, progress);
    prompt.inform(QStringLiteral("Done"));
}

void deletePayrollPunches(Databases &databases, Table &punches, const QSet<QString> &clockNumbers,
                          const std::function<bool(const QDate &)> &goes, Progress *progress)
{
    if (progress)
        progress->setMaximum(punches.recordCount());
    Transaction transaction(databases);
    for (punches.first(); !punches.eof();) {
        const QDate date = punches.field(QStringLiteral("Datum")).asDate();
        if (progress)
            progress->step();
        const bool ours =
            clockNumbers.contains(punches.field(QStringLiteral("Magneetnr")).asString());
        if (ours && goes(date))
            punches.deleteRecord();
        else
            punches.next();
    }
    transaction.commit();
    punches.first();
}

} // namespace velder
