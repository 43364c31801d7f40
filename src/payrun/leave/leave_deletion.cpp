// The leave file's two deletes.
#include "payrun/leave/leave_deletion.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <optional>

namespace velder {

namespace {

// Serves both deletes: with an employee only his rows go, without one there is no condition and
// the whole table is emptied.
bool deleteAfterQuestion(DataModule &data, const QString &question, std::optional<int> employee)
{
    Session &session = data.session();
    if (askDefaultNo(session.prompt, question, QuestionKind::Warning) != Answer::Yes)
        return false;
    Query rows(session.databases);
    rows.setDatabaseFolder(data.leave.databaseFolder());
    // The condition brings its own leading space, and its parameter is bound only when it is
    // there.
    rows.setSql(QStringLiteral("DELETE FROM {db}.%1%2")
                    .arg(data.leave.tableName(),
                         employee ? QStringLiteral(" WHERE KlokNr = :employee") : QString()));
    if (employee)
        rows.bind(QStringLiteral(":employee"), *employee);
    // Begun after the answer, so no transaction stays open while the question waits on the screen.
    Transaction transaction(session.databases);
    rows.execute();
    transaction.commit();
    if (data.leave.isActive())
        data.leave.refresh();
    // True means that the delete ran, also when no row matched.
    return true;
}

} // namespace

bool deleteEmployeeLeave(DataModule &data, int employee)
{
    return deleteAfterQuestion(data, QStringLiteral("Delete all leave detail for current person ?"),
                               employee);
}

bool deleteAllLeave(DataModule &data)
{
    return deleteAfterQuestion(data, QStringLiteral("Delete all leave detail for all employees ?"),
                               std::nullopt);
}

} // namespace velder
