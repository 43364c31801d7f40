// Clock numbers from employee numbers.
#include "attendance/punches/clock_numbers.h"

#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

bool numberEveryRow(Prompt &prompt, Databases &databases, Table &paySheet, const QString &question,
                    Progress *progress)
{
    if (askDefaultNo(prompt, question, QuestionKind::Warning) != Answer::Yes)
        return false;
    paySheet.setFilter(Filter());
    paySheet.setFiltered(false);
    if (progress)
        progress->setMaximum(paySheet.recordCount());
    Transaction transaction(databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        paySheet.edit();
        paySheet.field(QStringLiteral("Magneetnr"))
            .setString(QString::number(paySheet.field(QStringLiteral("Nommer")).asInteger()));
        paySheet.post();
        if (progress)
            progress->step();
    }
    transaction.commit();
    paySheet.first();
    return true;
}

// How many of all the pay sheets (whatever the view shows) hold a clock
// number, typed in the employee file or here.
int rowsWithClockNumbers(Databases &databases, const Table &paySheet)
{
    Table every(databases, paySheet.definition());
    every.setDatabaseFolder(paySheet.databaseFolder());
    every.open();
    int numbered = 0;
    for (const QVariantList &row : every.valuesOfRows({QStringLiteral("Magneetnr")}))
        if (!row[0].toString().trimmed().isEmpty())
            ++numbered;
    return numbered;
}

} // namespace

void autocreateClockNumbers(Prompt &prompt, Databases &databases, Table &paySheet)
{
    numberEveryRow(
        prompt, databases, paySheet,
        QStringLiteral(
            "Autocreate a clocknumber from employeenr. Are you sure - current clocknumbers "
            "will be replaced?"),
        nullptr);
}

void allocateClockNumbers(Prompt &prompt, Databases &databases, Table &paySheet, Progress *progress)
{
    QString question = QStringLiteral("Make the ClockNo The same as the EmployeNo for all?");
    if (const int numbered = rowsWithClockNumbers(databases, paySheet); numbered > 0)
        question.prepend(
            QStringLiteral("%1 employee(s) already have a clock number, from the employee file or "
                           "typed here, and these would be replaced. ")
                .arg(numbered));
    if (numberEveryRow(prompt, databases, paySheet, question, progress))
        prompt.inform(QStringLiteral("Done"));
}

} // namespace velder
