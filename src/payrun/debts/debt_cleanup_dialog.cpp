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

// Collects the choice for a clean-up of debt transactions and runs it. The constructor fills four
// look-ups from the payroll's tables, each starting empty, and keeps the date disabled until its
// box is ticked. goOn gathers the fields into a DebtCleanUp, hands it to cleanUpDebtTransactions,
// which does the asking and the deleting, and closes the form once all four look-ups were filled.
constexpr int LookUpRows = 15;
constexpr int LookUpWidth = 350;

std::optional<int> chosenKey(const QComboBox *lookUp)
{
    // Tested first because the data of no item converts to 0, which would pass for a chosen key.
    if (lookUp->currentIndex() < 0)
        return std::nullopt;
    return lookUp->currentData().toInt();
}

QGroupBox *rangeGroup(const QString &caption, QComboBox *from, QComboBox *to, QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    // The grid is installed on the group, so adding the two look-ups makes them the group's
    // children, although they were created with the dialog as parent.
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
    // The two radio buttons exclude each other because they share the dialog as parent; moved into
    // different parents, both could be checked. Removing is the choice at the start, so
    // consolidating has to be picked.
    verwyderCheck = new QRadioButton(QStringLiteral("Verwyder Transaksies"), this);
    verwyderCheck->setObjectName(QStringLiteral("VerwyderCheck"));
    verwyderCheck->setChecked(true);
    konsolCheck = new QRadioButton(QStringLiteral("Konsolideer Transaksies"), this);
    konsolCheck->setObjectName(QStringLiteral("KonsolCheck"));
    const QString accounts = QStringLiteral("REKENING");
    const QString paySheets = QStringLiteral("BSTAAT");
    bRekeningEdit = lookUp(accounts, QStringLiteral("No"), QStringLiteral("Beskrywing"), this);
    eRekeningEdit = lookUp(accounts, QStringLiteral("No"), QStringLiteral("Beskrywing"), this);
    // Employees are listed from the pay sheets by "Nommer"; the clean-up compares these numbers
    // with "Klok" in the balance rows and transactions.
    bWerknemer = lookUp(paySheets, QStringLiteral("Nommer"), QStringLiteral("Naam"), this);
    eWerknemer = lookUp(paySheets, QStringLiteral("Nommer"), QStringLiteral("Naam"), this);
    datumCheck = new QCheckBox(QStringLiteral("Tot op datum"), this);
    datumCheck->setObjectName(QStringLiteral("DatumCheck"));
    datumEdit = new QDateEdit(session.now().date(), this);
    datumEdit->setObjectName(QStringLiteral("DatumEdit"));
    datumEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    datumEdit->setCalendarPopup(true);
    // Called by hand because toggled is sent only on a change, and the box starts unticked.
    enableDate(false);
    connect(datumCheck, &QCheckBox::toggled, this, &DebtCleanupDialog::enableDate);
    goOnButton = new QPushButton(QStringLiteral("Gaan Voort"), this);
    goOnButton->setObjectName(QStringLiteral("goOnButton"));
    goOnButton->setDefault(true);
    connect(goOnButton, &QPushButton::clicked, this, &DebtCleanupDialog::goOn);
    cancelButton = new QPushButton(QStringLiteral("Kanselleer"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(verwyderCheck);
    layout->addWidget(konsolCheck);
    layout->addWidget(rangeGroup(QStringLiteral(" Rekening "), bRekeningEdit, eRekeningEdit, this));
    layout->addWidget(rangeGroup(QStringLiteral(" Werknemer "), bWerknemer, eWerknemer, this));
    auto *date = new QHBoxLayout;
    date->addWidget(datumCheck);
    date->addWidget(datumEdit);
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
    // An error while reading is shown here and does not stop the form from being built; the box
    // then offers only the rows read so far.
    showingErrors(session_.prompt, [&] {
        Table rows(session_.databases, tableName);
        rows.setDatabaseFolder(data_.paySheet.databaseFolder());
        // The index on the key lists the entries in key order, so the "vanaf" and "tot" boxes read
        // as a range.
        rows.setIndexFieldNames({key});
        rows.open();
        // The number is stored as the item's data beside the visible text, and chosenKey reads it
        // back from there without parsing the text.
        for (rows.first(); !rows.eof(); rows.next())
            box->addItem(rows.field(key).asString() + QStringLiteral("  ") +
                             rows.field(text).asString(),
                         int(rows.field(key).asInteger()));
    });
    // A combo box makes its first added item current by itself. Without this reset the lowest key
    // would count as chosen, and the test for empty look-ups would pass untouched boxes.
    box->setCurrentIndex(-1);
    return box;
}

void DebtCleanupDialog::enableDate(bool ticked)
{
    datumEdit->setEnabled(ticked);
    datumEdit->setStyleSheet(ticked ? QStringLiteral("QDateEdit { background: white; }")
                                    : QString());
}

void DebtCleanupDialog::goOn()
{
    DebtCleanUp choice;
    choice.firstAccount = chosenKey(bRekeningEdit);
    choice.lastAccount = chosenKey(eRekeningEdit);
    choice.firstEmployee = chosenKey(bWerknemer);
    choice.lastEmployee = chosenKey(eWerknemer);
    choice.consolidate = konsolCheck->isChecked();
    // The date counts only when ticked. Otherwise upTo stays empty and transactions of any date
    // are taken, although the date box always holds a value.
    if (datumCheck->isChecked())
        choice.upTo = datumEdit->date();
    // The clean-up reports an empty look-up itself, so the test below only decides whether the
    // form closes. Its result is not used: with all four filled, the form also closes after the
    // question is answered No.
    showingErrors(session_.prompt, [&] { cleanUpDebtTransactions(session_, data_, choice); });
    // A look-up left empty keeps the form open for another choice.
    if (choice.firstAccount && choice.lastAccount && choice.firstEmployee && choice.lastEmployee)
        accept();
}

} // namespace velder
