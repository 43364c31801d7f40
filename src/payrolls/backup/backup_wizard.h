// The page flow of the backup wizard: which page "Next" and "Go Back" lead to,
// what "Next" must do on the way, and how the two buttons look on each page.
//
// The wizard backs up (choose payrolls, a place, then make the archives) or
// restores (choose a place, then the archives); after a backup the latest
// archive may be mailed to support.
#pragma once

#include <QString>
#include <optional>

namespace velder {

enum class WizardPage {
    StartPage,
    KeusePage,
    StelselPage,
    WaarPage,
    BackupPage,
    BackupsPage,
    RestorePage,
    StuurEpos,
    EposBoodskap,
};

// The page's name in the notebook ("StartPage").
QString pageName(WizardPage page);

// What the moves depend on.
struct WizardChoices {
    bool restoring = false;
    bool payrollTicked = false;
    bool onDrive = false; // the drive option rather than the program folder
    bool driveSelected = false;
    bool archiveTicked = false; // on the list of archives to restore
};

// The work a "Next" does before it shows the next page.
enum class WizardWork { None, ListBackups, MakeBackup, Restore, SendMail, Close };

struct WizardMove {
    WizardWork work = WizardWork::None;
    // The page shown after the work; nothing when the work itself ends the
    // wizard.  After MakeBackup it is the mail page, shown only when the
    // person wants the backup sent.
    std::optional<WizardPage> page;
    // An error box instead of moving; empty when the move may go on.
    QString refusal;
};

WizardMove nextMove(WizardPage page, const WizardChoices &choices);
// Nothing on pages where "Go Back" does nothing.
std::optional<WizardPage> backMove(WizardPage page, bool restoring);

bool backEnabled(WizardPage page);
// "Finish" on the pages whose "Next" ends a task, "Continue" on the others.
QString nextCaption(WizardPage page);

} // namespace velder
