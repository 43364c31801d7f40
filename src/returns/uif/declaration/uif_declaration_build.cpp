// The build of the UIF declaration file with its messages, and its sender.
#include "returns/uif/declaration/uif_declaration_build.h"

#include "core/session.h"
#include "payrolls/send_data.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/launcher.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// Runs one sequence of confirming, checking, writing and reporting for two kinds of declaration,
// which differ in a small record of texts and in the writer passed in. The writer's result decides
// the outcome: a reference fault or a rejection ends in a warning, and only an accepted file is
// handed over for sending. Starting the sending program is a separate step that takes nothing
// directly from the build.
const QString SenderProgram = QStringLiteral("SendData.exe");

// What tells the two declaration files' builds apart.
struct DeclarationKind {
    QString question;
    QString office;   // in the English verdicts
    QString handOver; // the kind in "SendData.inf"
};

void showRejected(Session &session, const DeclarationKind &kind)
{
    session.prompt.warn(pick(session.english,
                             QStringLiteral("Lêer onsuksesvol gevalideer en sal deur WVF Kantoor "
                                            "verwerp word. Sien die FOUTE bladsy."),
                             QStringLiteral("File failed validation and shall be aborted by the "
                                            "%1 Office. See page with ERRORS.")
                                 .arg(kind.office)));
}

// Acceptance still points to the error page, since the log can hold warnings that do not reject
// the file.
void showAccepted(Session &session, const DeclarationKind &kind)
{
    session.prompt.inform(pick(
        session.english,
        QStringLiteral("Lêer suksesvol gevalideer en sal deur WVF Kantoor aanvaar word. Sien "
                       "egter die FOUTE bladsy vir waarskuwings wat reggestel moet word vir die "
                       "volgende opgawe."),
        QStringLiteral("File validation successful and will be accepted by %1 Office. However see "
                       "ERROR page for WARNINGS that must be corrected for the next return.")
            .arg(kind.office)));
}

UifBuildOutcome buildDeclaration(Session &session, const DeclarationKind &kind,
                                 const QString &payMonth,
                                 const std::function<UifDeclarationFile()> &write)
{
    if (session.prompt.ask(kind.question, QuestionKind::Confirmation, Buttons::YesNo) !=
        Answer::Yes)
        return UifBuildOutcome::NotBuilt;
    // Comes after the question, so a user who declines is not told to select a month.
    if (payMonth.isEmpty()) {
        session.prompt.inform(pick(session.english, QStringLiteral("Kies eers die betrokke maand"),
                                   QStringLiteral("First select the month")));
        return UifBuildOutcome::NotBuilt;
    }
    // An Error thrown here leaves before any verdict is shown or hand-over written.
    const UifDeclarationFile file = write();
    // Tested before the general rejection because it carries the exact reason, which the user
    // would otherwise have to look up in the error page.
    if (!file.referenceFault.isEmpty()) {
        session.prompt.warn(file.referenceFault);
        return UifBuildOutcome::Rejected;
    }
    if (file.rejected) {
        showRejected(session, kind);
        return UifBuildOutcome::Rejected;
    }
    // Written before the success message, so a hand-over that fails with an Error is not announced
    // as accepted. Refused files have returned above and leave the hand-over as it was.
    writeSendData(session.programFolder, kind.handOver, file.path);
    showAccepted(session, kind);
    return UifBuildOutcome::Accepted;
}

} // namespace

UifBuildOutcome buildUifDeclaration(Session &session, const QString &payMonth,
                                    const std::function<UifDeclarationFile()> &write)
{
    const DeclarationKind uif{pick(session.english,
                                   QStringLiteral("Genereer WVF Deklarasie verslag?"),
                                   QStringLiteral("Create UIF Declaration report?")),
                              QStringLiteral("UIF"), QStringLiteral("UIF")};
    return buildDeclaration(session, uif, payMonth, write);
}

UifBuildOutcome buildSocialSecurityFile(Session &session, const QString &payMonth,
                                        const std::function<UifDeclarationFile()> &write)
{
    // This question is in English whatever the session's language, while the verdicts still follow
    // it.
    const DeclarationKind socialSecurity{
        QStringLiteral("Create the Social Security Submission File?"), QStringLiteral("SS"),
        QStringLiteral("SS")};
    return buildDeclaration(session, socialSecurity, payMonth, write);
}

void startUifSender(Launcher &launcher, Prompt &prompt)
{
    if (!launcher.exists(SenderProgram)) {
        prompt.inform(QStringLiteral("SendData.exe file not found!"));
        return;
    }
    // No arguments are passed and the program runs detached, so nothing here learns whether the
    // sending succeeded.
    launcher.startDetached(SenderProgram, {});
}

} // namespace velder
