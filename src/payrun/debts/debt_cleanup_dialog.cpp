// The clean-up form: two ranges, the choice and the date.
#include "payrun/debts/debt_cleanup_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/debts/debt_cleanup.h"
#include "platform/forms/show_errors.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velder {

namespace {

constexpr int LookUpRows = 15;
constexpr int LookUpWidth = 350;

std::optional<int> chosenKey(const QComboBox *lookUp)
{
    if (lookUp->currentIndex() < 0)
        return std::nullopt;
    return lookUp->currentData().toInt();
}

QGroupBox *rangeGroup(const QString &caption, QComboBox *from, QComboBox *to, QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("vanaf"), group), 0, 0);
    grid->addWidget(from, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("tot"), group), 1, 0);
    grid->addWidget(to, 1, 1);
    return group;
}

} // namespace

DebtCleanupDialog::DebtCleanupDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data)
{
    setObjectName(QStringLiteral("SkuldUitwisForm"));
    setWindowTitle(QStringLiteral("Konsolideer/Verwyder Transaksies"));
    VerwyderCheck = new QRadioButton(QStringLiteral("Verwyder Transaksies"), this);
    VerwyderCheck->setObjectName(QStringLiteral("VerwyderCheck"));
    VerwyderCheck->setChecked(true);
    KonsolCheck = new QRadioButton(QStringLiteral("Konsolideer Transaksies"), this);
    KonsolCheck->setObjectName(QStringLiteral("KonsolCheck"));
    const QString accounts = QStringLiteral("REKENING");
    const QString paySheets = QStringLiteral("BSTAAT");
    BRekeningEdit = lookUp(accounts, QStringLiteral("No"), QStringLiteral("Beskrywing"), this);
    ERekeningEdit = lookUp(accounts, QStringLiteral("No"), QStringLiteral("Beskrywing"), this);
    BWerknemer = lookUp(paySheets, QStringLiteral("Nommer"), QStringLiteral("Naam"), this);
    EWerknemer = lookUp(paySheets, QStringLiteral("Nommer"), QStringLiteral("Naam"), this);
    DatumCheck = new QCheckBox(QStringLiteral("Tot op datum"), this);
    DatumCheck->setObjectName(QStringLiteral("DatumCheck"));
    DatumEdit = new QDateEdit(session.now().date(), this);
    DatumEdit->setObjectName(QStringLiteral("DatumEdit"));
    DatumEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DatumEdit->setCalendarPopup(true);
    enableDate(false);
    connect(DatumCheck, &QCheckBox::toggled, this, &DebtCleanupDialog::enableDate);
    goOnButton = new QPushButton(QStringLiteral("Gaan Voort"), this);
    goOnButton->setObjectName(QStringLiteral("goOnButton"));
    goOnButton->setDefault(true);
    connect(goOnButton, &QPushButton::clicked, this, &DebtCleanupDialog::goOn);
    cancelButton = new QPushButton(QStringLiteral("Kanselleer"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(VerwyderCheck);
    layout->addWidget(KonsolCheck);
    layout->addWidget(rangeGroup(QStringLiteral(" Rekening "), BRekeningEdit, ERekeningEdit, this));
    layout->addWidget(rangeGroup(QStringLiteral(" Werknemer "), BWerknemer, EWerknemer, this));
    auto *date = new QHBoxLayout;
    date->addWidget(DatumCheck);
    date->addWidget(DatumEdit);
    layout->addLayout(date);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(goOnButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

// A look-up by key over a table of the payroll, listing key and text; it
// starts with nothing chosen.
QComboBox *DebtCleanupDialog::lookUp(const QString &tableName, const QString &key,
                                     const QString &text, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setMaxVisibleItems(LookUpRows);
    box->view()->setMinimumWidth(LookUpWidth);
    showingErrors(session_.prompt, [&] {
        Table rows(session_.databases, tableName);
        rows.setDatabaseFolder(data_.paySheet.databaseFolder());
        rows.setIndexFieldNames({key});
        rows.open();
        for (rows.first(); !rows.eof(); rows.next())
            box->addItem(rows.field(key).asString() + QStringLiteral("  ") +
                             rows.field(text).asString(),
                         int(rows.field(key).asInteger()));
    });
    box->setCurrentIndex(-1);
    return box;
}

void DebtCleanupDialog::enableDate(bool ticked)
{
    DatumEdit->setEnabled(ticked);
    DatumEdit->setStyleSheet(ticked ? QStringLiteral("QDateEdit { background: white; }")
                                    : QString());
}

void DebtCleanupDialog::goOn()
{
    DebtCleanUp choice;
    choice.firstAccount = chosenKey(BRekeningEdit);
    choice.lastAccount = chosenKey(ERekeningEdit);
    choice.firstEmployee = chosenKey(BWerknemer);
    choice.lastEmployee = chosenKey(EWerknemer);
    choice.consolidate = KonsolCheck->isChecked();
    if (DatumCheck->isChecked())
        choice.upTo = DatumEdit->date();
    showingErrors(session_.prompt, [&] { cleanUpDebtTransactions(session_, data_, choice); });
    // A look-up left empty keeps the form open for another choice.
    if (choice.firstAccount && choice.lastAccount && choice.firstEmployee && choice.lastEmployee)
        accept();
}

} // namespace velder
