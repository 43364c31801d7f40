// Lays out the open-payroll dialog and hands the chosen payroll to the open
// and restore logic.
#include "shell/open_payroll_dialog.h"

#include "data/data_module.h"
#include "employees/birthdays_form.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "payrolls/backup_places.h"
#include "platform/forms/backup_progress_form.h"
#include "platform/forms/form_pieces_gui.h"
#include "shell/login_hooks_gui.h"
#include "shell/main_window.h"
#include "platform/forms/report_list_widget.h"
#include "payrolls/restore_replace.h"
#include "core/session.h"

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
      StelList(reportList({QStringLiteral("Naam"), QStringLiteral("Firmanaam")})),
      Label1(new QLabel(QStringLiteral("Selected payroll"))),
      StaticText1(new QLabel(QStringLiteral("Select a payroll"))),
      OKButton(new QPushButton(QStringLiteral("Open"))),
      CancelButton(new QPushButton(QStringLiteral("Cancel"))),
      BitBtn3(new QPushButton(QStringLiteral("Show backups"))),
      BitBtn2(new QPushButton(QStringLiteral("&Restore and Replace"))), Panel1(new QWidget),
      StelselList1(reportList({QStringLiteral("Name"), QStringLiteral("DateTime")})),
      Progress1(new QProgressBar), session_(session), data_(data), mainForm_(mainForm)
{
    setWindowTitle(session.Eng ? QStringLiteral("Select company to open") : QStringLiteral("Open"));
    OKButton->setDefault(true);
    OKButton->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn2->setEnabled(false);
    makePanel1();
    Panel1->hide();

    auto *choice = new QHBoxLayout;
    choice->addWidget(Label1);
    choice->addWidget(StaticText1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {OKButton, CancelButton, BitBtn3, BitBtn2})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(StelList, 1);
    layout->addWidget(Progress1);
    layout->addLayout(buttons);
    layout->addWidget(Panel1, 1);

    connect(StelList, &QTreeWidget::itemSelectionChanged, this, &OpenPayrollDialog::StelListSelect);
    connect(OKButton, &QPushButton::clicked, this, &OpenPayrollDialog::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &OpenPayrollDialog::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &OpenPayrollDialog::BitBtn2Click);
    connect(StelselList1, &QTreeWidget::itemClicked, BitBtn2,
            [this] { BitBtn2->setEnabled(true); });

    fillStelList();
    resize(560, ListHeight);
}

void OpenPayrollDialog::makePanel1()
{
    auto *layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Available list of backups for this payroll")));
    layout->addWidget(StelselList1);
}

void OpenPayrollDialog::fillStelList()
{
    try {
        for (const PayrollChoice &payroll : listPayrolls(session_.databases, session_.DataRoot))
            new QTreeWidgetItem(StelList, {payroll.name, payroll.firmaNaam});
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void OpenPayrollDialog::StelListSelect()
{
    const QList<QTreeWidgetItem *> items = StelList->selectedItems();
    Panel1->hide();
    resize(width(), ListHeight);
    selected_ = items.isEmpty() ? QString() : items.first()->text(0);
    if (!selected_.isEmpty())
        StaticText1->setText(selected_);
    OKButton->setEnabled(!selected_.isEmpty());
    BitBtn3->setEnabled(!selected_.isEmpty());
}

void OpenPayrollDialog::OKButtonClick()
{
    Progress1->setRange(0, data_.viewCount());
    Progress1->setValue(0);
    try {
        if (openPayroll(session_, data_, selected_, *this))
            accept();
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void OpenPayrollDialog::BitBtn3Click()
{
    OKButton->setEnabled(false);
    BitBtn2->setEnabled(false);
    Panel1->show();
    resize(width(), BackupsHeight);
    StelselList1->clear();
    const QLocale locale;
    for (const BackupArchive &archive : payrollBackupsIn(session_.ProgramFolder, selected_))
        addChecked(StelselList1, {archive.fileName, locale.toString(archive.lastModified.date(),
                                                                    QLocale::ShortFormat)});
}

void OpenPayrollDialog::BitBtn2Click()
{
    const auto showing = [this](const QString &fileName, const std::function<void()> &restore) {
        BackupProgressForm progress(this);
        progress.StelselLabel->setText(fileName);
        const Disabled disabled(*this);
        restore();
    };
    if (!restoreAndReplace(session_, ticked(StelselList1), showing))
        BitBtn2->setEnabled(false);
}

void OpenPayrollDialog::payrollChosen(const QString &name)
{
    mainForm_.setStelsel(name);
    mainForm_.StaticText1->setText(name);
}

void OpenPayrollDialog::viewPointed()
{
    Progress1->setValue(Progress1->value() + 1);
}

bool OpenPayrollDialog::login()
{
    const bool accepted = signIn(session_, data_.users, mainForm_);
    Progress1->reset();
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
