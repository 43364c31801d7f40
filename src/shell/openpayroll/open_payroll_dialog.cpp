// Lays out the open-payroll dialog and hands the chosen payroll to the open
// and restore logic.
#include "shell/openpayroll/open_payroll_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/reports/birthdays_form.h"
#include "payrolls/backup/backup_places.h"
#include "payrolls/backup/restore_replace.h"
#include "platform/error.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/pieces/report_list_widget.h"
#include "platform/forms/progress/backup_progress_form.h"
#include "platform/prompt/prompt.h"
#include "shell/login/login_hooks_gui.h"
#include "shell/mainwindow/main_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

constexpr int ListHeight = 370;
constexpr int BackupsHeight = 730;

} // namespace

OpenPayrollDialog::OpenPayrollDialog(Session &session, DataModule &data, MainWindow &mainForm)
    : QDialog(&mainForm),
      stelList(reportList({QStringLiteral("Naam"), QStringLiteral("Firmanaam")})),
      selectedLabel(new QLabel(QStringLiteral("Selected payroll"))),
      selectedPayrollLabel(new QLabel(QStringLiteral("Select a payroll"))),
      okButton(new QPushButton(QStringLiteral("Open"))),
      cancelButton(new QPushButton(QStringLiteral("Cancel"))),
      showBackupsButton(new QPushButton(QStringLiteral("Show backups"))),
      restoreButton(new QPushButton(QStringLiteral("&Restore and Replace"))),
      backupsPanel(new QWidget),
      backupsList(reportList({QStringLiteral("Name"), QStringLiteral("DateTime")})),
      openingProgress(new QProgressBar), session_(session), data_(data), mainForm_(mainForm)
{
    setWindowTitle(session.english ? QStringLiteral("Select company to open")
                                   : QStringLiteral("Open"));
    okButton->setDefault(true);
    okButton->setEnabled(false);
    showBackupsButton->setEnabled(false);
    restoreButton->setEnabled(false);
    makeBackupsPanel();
    backupsPanel->hide();

    auto *choice = new QHBoxLayout;
    choice->addWidget(selectedLabel);
    choice->addWidget(selectedPayrollLabel, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {okButton, cancelButton, showBackupsButton, restoreButton})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(stelList, 1);
    layout->addWidget(openingProgress);
    layout->addLayout(buttons);
    layout->addWidget(backupsPanel, 1);

    connect(stelList, &QTreeWidget::itemSelectionChanged, this, &OpenPayrollDialog::stelListSelect);
    connect(okButton, &QPushButton::clicked, this, &OpenPayrollDialog::openChosenPayroll);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(showBackupsButton, &QPushButton::clicked, this, &OpenPayrollDialog::showBackups);
    connect(restoreButton, &QPushButton::clicked, this, &OpenPayrollDialog::restoreChosen);
    connect(backupsList, &QTreeWidget::itemClicked, restoreButton,
            [this] { restoreButton->setEnabled(true); });

    fillStelList();
    resize(560, ListHeight);
}

void OpenPayrollDialog::makeBackupsPanel()
{
    auto *layout = new QVBoxLayout(backupsPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Available list of backups for this payroll")));
    layout->addWidget(backupsList);
}

void OpenPayrollDialog::fillStelList()
{
    try {
        for (const PayrollChoice &payroll : listPayrolls(session_.databases, session_.dataRoot))
            new QTreeWidgetItem(stelList, {payroll.name, payroll.firmaNaam});
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void OpenPayrollDialog::stelListSelect()
{
    const QList<QTreeWidgetItem *> items = stelList->selectedItems();
    backupsPanel->hide();
    resize(width(), ListHeight);
    selected_ = items.isEmpty() ? QString() : items.first()->text(0);
    if (!selected_.isEmpty())
        selectedPayrollLabel->setText(selected_);
    okButton->setEnabled(!selected_.isEmpty());
    showBackupsButton->setEnabled(!selected_.isEmpty());
}

void OpenPayrollDialog::openChosenPayroll()
{
    openingProgress->setRange(0, data_.viewCount());
    openingProgress->setValue(0);
    try {
        if (openPayroll(session_, data_, selected_, *this))
            accept();
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void OpenPayrollDialog::showBackups()
{
    okButton->setEnabled(false);
    restoreButton->setEnabled(false);
    backupsPanel->show();
    resize(width(), BackupsHeight);
    backupsList->clear();
    const QLocale locale;
    for (const BackupArchive &archive : payrollBackupsIn(session_.programFolder, selected_))
        addChecked(backupsList, {archive.fileName, locale.toString(archive.lastModified.date(),
                                                                   QLocale::ShortFormat)});
}

void OpenPayrollDialog::restoreChosen()
{
    const auto showing = [this](const QString &fileName, const std::function<void()> &restore) {
        BackupProgressForm progress(this);
        progress.stelselLabel->setText(fileName);
        const Disabled disabled(*this);
        restore();
    };
    if (!restoreAndReplace(session_, ticked(backupsList), showing))
        restoreButton->setEnabled(false);
}

void OpenPayrollDialog::payrollChosen(const QString &name)
{
    mainForm_.setStelsel(name);
    mainForm_.payrollNameLabel->setText(name);
}

void OpenPayrollDialog::viewPointed()
{
    openingProgress->setValue(openingProgress->value() + 1);
}

bool OpenPayrollDialog::login()
{
    const bool accepted = signIn(session_, data_.users, mainForm_);
    openingProgress->reset();
    return accepted;
}

void OpenPayrollDialog::closePayroll()
{
    mainForm_.closePayroll();
}

void OpenPayrollDialog::payrollOpened(const QString &name, const QString &firmaNaam)
{
    mainForm_.showPayrollFace(name);
    mainForm_.setWindowTitle(firmaNaam);
}

void OpenPayrollDialog::showBirthdays(Session &session)
{
    runBirthdays(session, data_, this);
}

} // namespace velder
