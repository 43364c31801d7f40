// The build of the UIF declaration file with its messages, and its sender.
#include "returns/uif/uif_declaration_build.h"

#include "core/session.h"
#include "payrolls/send_data.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/launcher.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

const QString SenderProgram = QStringLiteral("SendData.exe");
const QString UifHandOverKind = QStringLiteral("UIF");

bool confirmed(Session &session)
{
    const QString question = pick(session.Eng, QStringLiteral("Genereer WVF Deklarasie verslag?"),
                                  QStringLiteral("Create UIF Declaration report?"));
    return session.prompt.ask(question, QuestionKind::Confirmation, Buttons::YesNo) == Answer::Yes;
}

void showRejected(Session &session)
{
    session.prompt.warn(
        pick(session.Eng,
             QStringLiteral("Lêer onsuksesvol gevalideer en sal deur WVF Kantoor "
                            "verwerp word. Sien die FOUTE bladsy."),
             QStringLiteral("File failed validation and shall be aborted by the UIF "
                            "Office. See page with ERRORS.")));
}

void showAccepted(Session &session)
{
    session.prompt.inform(pick(
        session.Eng,
        QStringLiteral("Lêer suksesvol gevalideer en sal deur WVF Kantoor aanvaar word. Sien "
                       "egter die FOUTE bladsy vir waarskuwings wat reggestel moet word vir die "
                       "volgende opgawe."),
        QStringLiteral("File validation successful and will be accepted by UIF Office. However see "
                       "ERROR page for WARNINGS that must be corrected for the next return.")));
}

} // namespace

UifBuildOutcome buildUifDeclaration(Session &session, const QString &payMonth,
                                    const std::function<UifDeclarationFile()> &write)
{
    if (!confirmed(session))
        return UifBuildOutcome::NotBuilt;
    if (payMonth.isEmpty()) {
        session.prompt.inform(pick(session.Eng, QStringLiteral("Kies eers die betrokke maand"),
                                   QStringLiteral("First select the month")));
        return UifBuildOutcome::NotBuilt;
    }
    const UifDeclarationFile file = write();
    if (!file.referenceFault.isEmpty()) {
        session.prompt.warn(file.referenceFault);
        return UifBuildOutcome::Rejected;
    }
    if (file.rejected) {
        showRejected(session);
        return UifBuildOutcome::Rejected;
    }
    writeSendData(session.ProgramFolder, UifHandOverKind, file.path);
    showAccepted(session);
    return UifBuildOutcome::Accepted;
}

void startUifSender(Launcher &launcher, Prompt &prompt)
{
    if (!launcher.exists(SenderProgram)) {
        prompt.inform(QStringLiteral("SendData.exe file not found!"));
        return;
    }
    launcher.startDetached(SenderProgram, {});
}

} // namespace velder
