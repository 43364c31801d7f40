// The code editor's lines and its code picker, over account_columns.h.
#include "setup/accountsetup/paye_setup_form.h"

#include "core/account_roles.h"
#include "data/data_module.h"
#include "setup/accounts/picker_panel_widget.h"
#include "setup/accountsetup/account_columns.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace velder {

namespace {

// Edits the code and percentage of each account, picking codes from a panel that takes over the
// form. The constructor opens the code list, builds the lines, loads the picker and then fills the
// boxes from the accounts table. A pick button stores its account in chosen_ before showing the
// picker, and setChosenCode() uses it to find the box to change. Save and Apply send the same
// collected texts to different functions.
const SarsPickerTexts PayePickerTexts{
    QStringLiteral("Select whether it is a domestic or foreign code and then double-click on the "
                   "corresponding record in the table."),
    QStringLiteral("Domestic code"),
    QStringLiteral("Foreign code"),
    QStringLiteral("Clear VAT Code"),
    QStringLiteral("Cancel"),
    {QStringLiteral("DCode"), QStringLiteral("FCode"), QStringLiteral("Description"),
     QStringLiteral("Group"), QStringLiteral("Group Description")},
    292,
    388};

} // namespace

// codesOpen_ is set up in the initializer list, so the code list is open before readSarsCodes()
// reads it in the body, and it is held for the life of the form.
PayeSetupForm::PayeSetupForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("PAYE Setup"),
                         QStringLiteral("PAYE Accounts"), true, parent),
      codesOpen_(programFolderCodes(data))
{
    const QStringList headings = {QStringLiteral("Acc Number"), QStringLiteral("Account"),
                                  QStringLiteral("VAT Code"), QStringLiteral("%")};
    QGridLayout *earnings = addBlock(QString(), headings);
    QGridLayout *deductions = addBlock(QString(), headings);
    for (int number = 1; number <= AccountCount; ++number) {
        const int i = number - 1;
        codeEdits[i] = greyReadOnly(new QLineEdit(this));
        pickButtons[i] = pickButton(number);
        percentageEdits[i] = new QLineEdit(this);
        // The greyed box remains an ordinary entry of percentageEdits, so loading and
        // percentages() need no special case for these two accounts.
        if (number == AccountRole::Paye || number == AccountRole::Uif)
            greyReadOnly(percentageEdits[i]);
        addLine(
            isEarningAccount(number) ? earnings : deductions, number,
            {nameLabel(number), withPickButton(codeEdits[i], pickButtons[i]), percentageEdits[i]});
        // The picker is created after this loop, which works because the lambda reads the member
        // when the button is clicked.
        connect(pickButtons[i], &QToolButton::clicked, this, [this, number] {
            chosen_ = number;
            showPanel(picker);
        });
    }

    picker = new SarsCodePicker(PayePickerTexts, this);
    picker->setCodes(readSarsCodes(data_.codes));
    addPanel(picker);
    connect(picker, &SarsCodePicker::codePicked, this,
            [this](const QString &code) { setChosenCode(code); });
    // Clearing takes the same path as picking, with an empty code, so it also changes just the
    // chosen account and closes the picker.
    connect(picker, &SarsCodePicker::cleared, this, [this] { setChosenCode(QString()); });
    // Cancelling bypasses setChosenCode(), so the code in the box is kept.
    connect(picker, &PickerPanel::cancelled, this, [this] { showPanel(nullptr); });

    readAccounts([this](int number) {
        codeEdits[number - 1]->setText(data_.accounts.field("Kode").asString());
        percentageEdits[number - 1]->setText(data_.accounts.field("Bel").asString());
    });
}

void PayeSetupForm::setChosenCode(const QString &code)
{
    // chosen_ starts at 0, which stands for no account and must not be used as an index.
    if (chosen_ > 0)
        codeEdits[chosen_ - 1]->setText(code);
    showPanel(nullptr);
}

PerAccount<QString> PayeSetupForm::codes() const
{
    // Accounts without a row yield no value, whatever their box shows; percentages() works the
    // same way.
    return collect<QString>([this](int number) { return codeEdits[number - 1]->text(); });
}

PerAccount<QString> PayeSetupForm::percentages() const
{
    return collect<QString>([this](int number) { return percentageEdits[number - 1]->text(); });
}

void PayeSetupForm::save()
{
    savePayeSetup(data_, codes(), percentages());
}

void PayeSetupForm::apply()
{
    applyPayeSetup(data_, codes(), percentages());
}

} // namespace velder
