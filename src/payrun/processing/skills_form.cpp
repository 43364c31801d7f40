// The skills levy settings form over account_settings_files.h.
#include "payrun/processing/skills_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "setup/accounts/accounts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velder {

// The widgets are made first, then one row for each earning account, and the settings are loaded
// last because loading sets ticks on rows that must already exist.
SkillsForm::SkillsForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data)
{
    const bool eng = session_.english;
    setObjectName(QStringLiteral("SkillsForm"));
    setWindowTitle(pick(eng, QStringLiteral("Vaardigheidsontwikkeling Heffing"),
                        QStringLiteral("Skills Development")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(pick(eng, QStringLiteral("Merk alle rekeninge wat van toepassing is:"),
                        QStringLiteral("Select all accounts applicable")),
                   this));
    rekList = new QTreeWidget(this);
    rekList->setHeaderLabels({pick(eng, QStringLiteral("Rekening"), QStringLiteral("Account"))});
    rekList->setRootIsDecorated(false);
    layout->addWidget(rekList, 1);
    percentageEdit = new QLineEdit(this);
    auto *percent = new QFormLayout;
    percent->addRow(pick(eng, QStringLiteral("Persentasie:"), QStringLiteral("Percentage")),
                    percentageEdit);
    layout->addLayout(percent);
    auto *buttons = new QHBoxLayout;
    acceptButton =
        new QPushButton(pick(eng, QStringLiteral("Gaan Voort"), QStringLiteral("Accept")), this);
    cancelButton =
        new QPushButton(pick(eng, QStringLiteral("Kanselleer"), QStringLiteral("Cancel")), this);
    buttons->addStretch();
    buttons->addWidget(acceptButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    {
        // Holds the accounts table open for this block only; the rows copy the names they need.
        const ScopedOpen accounts(data_.accounts);
        forEachAccount(data_.accounts, [this](int number) {
            if (!isEarningAccount(number))
                return;
            // A row's position is later used as its index in setup_.liable, so sorting, skipping
            // or inserting rows would move ticks to other accounts.
            auto *item =
                new QTreeWidgetItem(rekList, {data_.accounts.field("Beskrywing").asString()});
            // Qt draws the box only once a check state is set, which loadSkillsSettings does.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        });
    }
    loadSkillsSettings();
}

SkillsForm::~SkillsForm()
{
    // The body runs before the child widgets are destroyed, so the ticks can still be read.
    // showingErrors is used because an exception leaving a destructor would end the program.
    showingErrors(session_.prompt, [this] { saveSkillsSettings(); });
}

void SkillsForm::loadSkillsSettings()
{
    // setup_ keeps the whole value read, so parts without a control here, such as the deductions,
    // go back unchanged when it is saved.
    setup_ = readSdlSetup(data_.accounts.databaseFolder(), false);
    for (int item = 0; item < rekList->topLevelItemCount(); ++item)
        rekList->topLevelItem(item)->setCheckState(0, setup_.liable[item] ? Qt::Checked
                                                                          : Qt::Unchecked);
    percentageEdit->setText(setup_.formPercent);
}

void SkillsForm::saveSkillsSettings()
{
    // Reads the rows by the same positions as the loading, row 0 to liable[0] and so on.
    for (int item = 0; item < rekList->topLevelItemCount(); ++item)
        setup_.liable[item] = rekList->topLevelItem(item)->checkState(0) == Qt::Checked;
    // The percentage is kept as the text typed; it is not checked to be a number here.
    setup_.formPercent = percentageEdit->text();
    saveSdlSetup(data_.accounts.databaseFolder(), setup_);
}

} // namespace velder
