// The two deletions of the EMP201 history and the password both ask for.
#include "returns/declarations/declaration_deletion.h"

#include "core/builtin_logins.h"
#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

bool confirmed(Prompt &prompt, const QString &question)
{
    return prompt.ask(question, QuestionKind::Confirmation, Buttons::YesNo) == Answer::Yes;
}

bool builtinPasswordTyped(Session &session)
{
    const auto typed = session.prompt.inputText(
        QStringLiteral("Password"),
        QStringLiteral("Enter the technician's or the administrator's password:"), {}, true);
    if (!typed)
        return false;
    const BuiltinLogins logins(session.programFolder);
    if (logins.isTechnicianPassword(*typed) || logins.isAdministratorPassword(*typed))
        return true;
    session.prompt.error(QStringLiteral("Invalid password"));
    return false;
}

} // namespace

void deleteShownDeclarations(Session &session, Table &rows)
{
    if (!confirmed(session.prompt,
                   QStringLiteral("Are you sure you want to delete the data in the table?")) ||
        !confirmed(session.prompt, QStringLiteral("Last Warning! Only way to get the data back "
                                                  "is to post it again - Continue")) ||
        !builtinPasswordTyped(session))
        return;
    {
        Transaction transaction(session.databases);
        while (!rows.isEmpty()) {
            rows.first();
            rows.deleteRecord();
        }
        transaction.commit();
    }
    session.prompt.inform(QStringLiteral("Done"));
}

void deleteCurrentDeclaration(Session &session, Table &rows)
{
    if (rows.isEmpty() ||
        askDefaultNo(session.prompt, QStringLiteral("Delete record?"), QuestionKind::Confirmation,
                     Buttons::OkCancel) != Answer::Ok ||
        !builtinPasswordTyped(session))
        return;
    rows.deleteRecord();
}

} // namespace velder
