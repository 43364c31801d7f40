// Lays out the backup wizard and passes its choices to the backup logic.
#include "payrolls/backup/backup_form.h"

#include "core/help_links.h"
#include "core/session.h"
#include "payrolls/backup/backup_run.h"
#include "payrolls/backup/support_mail.h"
#include "payrolls/payroll_folders.h"
#include "platform/error.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/pieces/report_list_widget.h"
#include "platform/mail/mail_settings.h"
#include "platform/prompt/prompt.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>

namespace velder {

namespace {

QPushButton *linkButton(QWidget *owner)
{
    auto *button = new QPushButton;
    button->setIcon(owner->style()->standardIcon(QStyle::SP_MediaPlay));
    return button;
}

} // namespace

BackupForm::BackupForm(Session &session, MailTransport &transport, SecretStore &secrets,
                       QWidget *parent, const QStringList &driveRoots)
    : QDialog(parent), pageStack(new QStackedWidget), session_(session), transport_(transport),
      secrets_(secrets)
{
    setWindowTitle(QStringLiteral("Backup/Restore"));
    makeStartPage();
    makeKeusePage();
    makeStelselPage();
    makeWaarPage(driveRoots);
    addPage(WizardPage::BackupPage,
            {QStringLiteral("All necessary information has been obtained and the backup can start "
                            "now."),
             QStringLiteral("Make sure there is a Flash Drive or clean stiffy in the computer if "
                            "you have chosen to back up on one."),
             QStringLiteral("Then click 'Finish'")});
    makeBackupsPage();
    addPage(WizardPage::RestorePage,
            {QStringLiteral("All necessary information has been obtained and the restoring "
                            "process can now begin."),
             QStringLiteral("Make sure that the previous backed up payroll is available on the "
                            "computer."),
             QStringLiteral("Then click 'Finish'")});
    makeStuurEpos();
    addPage(WizardPage::EposBoodskap,
            {QStringLiteral("In the event of an error message being received that the email was "
                            "not sent, you should try again later, or bring it to the attention "
                            "of Velder Lone."),
             QStringLiteral("THE EMAIL WAS SENT")});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageStack);
    layout->addLayout(makeButtonRow());
    pageStack->setCurrentIndex(static_cast<int>(WizardPage::StartPage));
    resize(560, 400);
}

WizardPage BackupForm::page() const
{
    return static_cast<WizardPage>(pageStack->currentIndex());
}

// Pages are added in WizardPage order, so a page's index is its enum value.
QVBoxLayout *BackupForm::addPage(WizardPage page, const QStringList &texts)
{
    auto *widget = new QWidget;
    widget->setObjectName(pageName(page));
    auto *layout = new QVBoxLayout(widget);
    for (const QString &text : texts) {
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    pageStack->addWidget(widget);
    return layout;
}

void BackupForm::makeStartPage()
{
    QVBoxLayout *layout = addPage(
        WizardPage::StartPage,
        {QStringLiteral("Click 'Next' to get started ..."),
         QStringLiteral("This assistant will help you back up or restore Velder Lone files.")});
    tutorialButton = linkButton(this);
    autoBackupTutorialButton = linkButton(this);
    helpButton = new QPushButton(QStringLiteral("Backup Help"));
    auto *links = new QGridLayout;
    links->addWidget(new QLabel(QStringLiteral("Tutorial on how to Backup/Restore")), 0, 0);
    links->addWidget(tutorialButton, 0, 1);
    links->addWidget(new QLabel(QStringLiteral("Tutorial on How to Restore Auto Backups")), 1, 0);
    links->addWidget(autoBackupTutorialButton, 1, 1);
    layout->addLayout(links);
    layout->addWidget(helpButton, 0, Qt::AlignLeft);
    layout->addStretch();

    connect(tutorialButton, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl(backupTutorialAddress(session_.programFolder)));
    });
    connect(autoBackupTutorialButton, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl(autoBackupTutorialAddress(session_.programFolder)));
    });
    connect(helpButton, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(backupHelpDocument(session_.dataRoot)));
    });
}

void BackupForm::makeKeusePage()
{
    QVBoxLayout *layout =
        addPage(WizardPage::KeusePage, {QStringLiteral("Select the task you want to perform")});
    backupChoice = new QRadioButton(QStringLiteral("Backup a payroll"));
    restoreChoice = new QRadioButton(QStringLiteral("Restore a payroll"));
    backupChoice->setChecked(true);
    generationsNote = new QLabel(QStringLiteral(
        "Backups numbered \"_1\" to \"_8\" are previous backups with \"_8\" the oldest."));
    generationsNote->setWordWrap(true);
    generationsNote->setVisible(false);
    auto *autoNote = new QLabel(QStringLiteral(
        "Auto backups are clearly indicated. The numbers start at \"_1\" and increments up to "
        "\"_100\" where after it will start again at \"_1\" and replace the existing auto "
        "backups"));
    autoNote->setWordWrap(true);
    layout->addWidget(backupChoice);
    layout->addWidget(restoreChoice);
    layout->addWidget(generationsNote);
    layout->addWidget(autoNote);
    layout->addStretch();
    connect(restoreChoice, &QRadioButton::toggled, generationsNote, &QLabel::setVisible);
}

void BackupForm::makeStelselPage()
{
    QVBoxLayout *layout =
        addPage(WizardPage::StelselPage, {QStringLiteral("Select the payroll(s) to back up:")});
    stelselList = reportList({QStringLiteral("Payroll")});
    // The payrolls live under the data root, which need not be the program
    // folder, so its payroll folders are listed rather than every sub-folder.
    for (const QString &payroll : payrollFolders(session_.dataRoot))
        addChecked(stelselList, {payroll});
    layout->addWidget(stelselList);
}

void BackupForm::makeWaarPage(const QStringList &driveRoots)
{
    QVBoxLayout *layout = addPage(
        WizardPage::WaarPage, {QStringLiteral("Select the destination where the backup should be "
                                              "stored or from where it should be restored:")});
    installationChoice = new QRadioButton(QStringLiteral("Velder Lone installation directory"));
    driveChoice = new QRadioButton(QStringLiteral("Flash Drive or Netwerk HDD "));
    installationChoice->setChecked(true);
    diskList = new QListWidget;
    diskList->addItems(driveRoots);
    diskList->setEnabled(false);
    layout->addWidget(installationChoice);
    layout->addWidget(driveChoice);
    layout->addWidget(diskList);
    connect(driveChoice, &QRadioButton::toggled, diskList, &QListWidget::setEnabled);
}

void BackupForm::makeBackupsPage()
{
    QVBoxLayout *layout =
        addPage(WizardPage::BackupsPage, {QStringLiteral("Select the payroll to be restored:")});
    backupList = reportList({QStringLiteral("Payroll"), QStringLiteral("Last Backup")});
    layout->addWidget(backupList);
}

void BackupForm::makeStuurEpos()
{
    QVBoxLayout *layout =
        addPage(WizardPage::StuurEpos,
                {QStringLiteral("Fill in the fields below before sending the "
                                "customized backup to Velder Lone SUPPORT by email.")});
    senderNameEdit = new QLineEdit;
    problemMemo = new QPlainTextEdit;
    layout->addWidget(new QLabel(QStringLiteral("Name of Sender :")));
    layout->addWidget(senderNameEdit);
    layout->addWidget(new QLabel(
        QStringLiteral("Provide brief description of error or problem  (may not be empty)")));
    layout->addWidget(problemMemo);
}

QLayout *BackupForm::makeButtonRow()
{
    voortButton = new QPushButton(QStringLiteral("Next"));
    terugButton = new QPushButton(QStringLiteral("Go Back"));
    cancelButton = new QPushButton(QStringLiteral("Cancel"));
    voortButton->setDefault(true);
    terugButton->setEnabled(false);
    cancelButton->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(voortButton, &QPushButton::clicked, this, &BackupForm::goNext);
    connect(terugButton, &QPushButton::clicked, this, &BackupForm::goBack);
    connect(cancelButton, &QPushButton::clicked, this, &BackupForm::cancel);

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(terugButton);
    row->addWidget(voortButton);
    row->addWidget(cancelButton);
    return row;
}

void BackupForm::goNext()
{
    const WizardMove move = nextMove(page(), choices());
    if (!move.refusal.isEmpty()) {
        session_.prompt.error(move.refusal);
        return;
    }
    try {
        if (!doWork(move.work)) {
            accept();
            return;
        }
    } catch (const Error &error) {
        session_.prompt.error(error.message());
        return;
    }
    showPage(*move.page);
}

void BackupForm::goBack()
{
    if (const auto back = backMove(page(), restoreChoice->isChecked()))
        showPage(*back);
}

void BackupForm::cancel()
{
    if (session_.prompt.ask(QStringLiteral("Cancel backup / restore process?"),
                            QuestionKind::Confirmation, Buttons::YesNo) != Answer::No)
        reject();
}

void BackupForm::showPage(WizardPage page)
{
    pageStack->setCurrentIndex(static_cast<int>(page));
    terugButton->setEnabled(backEnabled(page));
    voortButton->setText(nextCaption(page));
}

WizardChoices BackupForm::choices() const
{
    return {restoreChoice->isChecked(), !ticked(stelselList).isEmpty(), driveChoice->isChecked(),
            !diskList->selectedItems().isEmpty(), !ticked(backupList).isEmpty()};
}

ArchivePlace BackupForm::place() const
{
    if (driveChoice->isChecked())
        return drivePlace(diskList->selectedItems().constFirst()->text());
    return installationPlace(session_.programFolder);
}

bool BackupForm::doWork(WizardWork work)
{
    switch (work) {
    case WizardWork::None:
        return true;
    case WizardWork::ListBackups:
        fillBackupList();
        return true;
    case WizardWork::MakeBackup:
        return makeBackup();
    case WizardWork::Restore:
        restore();
        return false;
    case WizardWork::SendMail:
        return sendMail();
    case WizardWork::Close:
        break;
    }
    return false;
}

void BackupForm::fillBackupList()
{
    backupList->clear();
    for (const BackupArchive &archive : backupArchivesIn(place().folder))
        addChecked(backupList, {archive.fileName,
                                QLocale().toString(archive.lastModified, QLocale::ShortFormat)});
}

bool BackupForm::makeBackup()
{
    QStringList archives;
    {
        WaitCursor wait;
        archives = backUpPayrolls(session_, ticked(stelselList), place());
    }
    return forwardBackupToSupport(session_.prompt, archives);
}

void BackupForm::restore()
{
    Disabled disabled(*this);
    restoreArchives(session_, ticked(backupList), place().folder);
}

bool BackupForm::sendMail()
{
    const QStringList payrolls = ticked(stelselList);
    const SupportRequest request{
        senderNameEdit->text(), problemMemo->toPlainText(),
        installationPlace(session_.programFolder).archivePath(payrolls.value(payrolls.size() - 1))};
    return sendBackupToSupport(session_.prompt, transport_,
                               MailSettings(session_.programFolder, secrets_), request);
}

} // namespace velder
