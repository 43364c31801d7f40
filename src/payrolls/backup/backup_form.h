// The backup wizard "Backup/Restore": backs up chosen payrolls into zip
// archives, restores archives, and can mail the latest backup to support.
//
// Its pages and moves are backup_wizard.h's; the work is backup_run.h's and
// support_mail.h's.  The form lays out the page stack `pageStack` and hands what the
// person chose to that logic.
#pragma once

#include "payrolls/backup/backup_places.h"
#include "payrolls/backup/backup_wizard.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QVBoxLayout;

namespace velder {

class MailTransport;
class SecretStore;
struct Session;

class BackupForm : public QDialog {
    Q_OBJECT
public:
    // driveRoots: the places offered as drives (the writable mounted file systems).
    BackupForm(Session &session, MailTransport &transport, SecretStore &secrets,
               QWidget *parent = nullptr, const QStringList &driveRoots = writableDriveRoots());

    WizardPage page() const;

    QPushButton *voortButton;
    QPushButton *terugButton;
    QPushButton *cancelButton;
    QStackedWidget *pageStack;
    QPushButton *tutorialButton;
    QPushButton *autoBackupTutorialButton;
    QPushButton *helpButton;
    QRadioButton *backupChoice;
    QRadioButton *restoreChoice;
    QLabel *generationsNote;
    QTreeWidget *stelselList;
    QRadioButton *installationChoice;
    QRadioButton *driveChoice;
    QListWidget *diskList;
    QTreeWidget *backupList;
    QLineEdit *senderNameEdit;
    QPlainTextEdit *problemMemo;

private:
    QVBoxLayout *addPage(WizardPage page, const QStringList &texts);
    void makeStartPage();
    void makeKeusePage();
    void makeStelselPage();
    void makeWaarPage(const QStringList &driveRoots);
    void makeBackupsPage();
    void makeStuurEpos();
    QLayout *makeButtonRow();

    void goNext();
    void goBack();
    void cancel();
    void showPage(WizardPage page);

    WizardChoices choices() const;
    ArchivePlace place() const;
    // False when the work ends the wizard.
    bool doWork(WizardWork work);
    void fillBackupList();
    bool makeBackup();
    void restore();
    bool sendMail();

    Session &session_;
    MailTransport &transport_;
    SecretStore &secrets_;
};

} // namespace velder
