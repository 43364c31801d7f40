// One run of the program, from the command line to the message loop.
//
// start() fixes the data root, shows the splash, guards against a second copy
// on this computer and creates, in their fixed order, the forms that live for
// the whole run; main() then runs the message loop.  When the main window
// closes, the users tables are closed and the single-copy marker removed.
// Tests drive start() with their own prompt, databases and folders.
#pragma once

#include "core/session.h"
#include "shell/mainwindow/single_copy.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace velder {

class Databases;
class DocumentOpener;
class MailTransport;
class Prompt;
class SecretStore;
class AgeAnalysisForm;
class UpgradeStatusForm;
class WageRunForm;
class DataModule;
class MainWindow;
class DebtAccountsDialog;

class ProgramRun {
public:
    // The program folder is the one `databases` was opened on; `secrets` keeps
    // the passwords of mail, FTP and the file server.
    ProgramRun(Prompt &prompt, Databases &databases, SecretStore &secrets);
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Everything before the message loop; `arguments` leave out the program's
    // own path.  False when the person chose not to run a second copy: then
    // nothing after the guard was made.
    bool start(const QStringList &arguments, const QString &workingDirectory);

    Session session;
    // The forms that live for the whole run, in the order they are made.
    std::unique_ptr<MainWindow> mainForm;
    std::unique_ptr<DataModule> data;
    std::unique_ptr<AgeAnalysisForm> ageAnalysis;
    std::unique_ptr<UpgradeStatusForm> upgradeStatus;
    std::unique_ptr<WageRunForm> wageRun;
    std::unique_ptr<DebtAccountsDialog> skuldDialog;

    // The outside services the entries use.
    std::unique_ptr<MailTransport> mail;
    SecretStore &secrets;
    std::unique_ptr<DocumentOpener> opener;

private:
    void shutDown();
    void clearWorkFolders();
    void wireEntryForms();
    void wirePayrollEntryForms();
    bool upgradePayrolls();

    std::optional<SingleCopyMarker> marker_;
};

} // namespace velder
