// The method editor's number boxes and its two pickers, over account_columns.h.
#include "setup/accountsetup/method_setup_form.h"

#include "data/data_module.h"
#include "setup/accounts/account_lists.h"
#include "setup/accounts/picker_panel_widget.h"
#include "setup/accountsetup/account_columns.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace velder {

// Edits two numbers per account, the method (`Vaste`) and the kind (`Natura`), in read-only boxes
// that are changed through two pickers. A pick button stores its account in chosen_ and shows the
// matching picker; choosing a row writes that row's number into the account's box and returns to
// the main page. Save and Apply pass on the same box texts.
MethodSetupForm::MethodSetupForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("Method Setup"),
                         QStringLiteral("Method Setup"), true, parent)
{
    const QStringList headings = {QStringLiteral("Acc Number"), QStringLiteral("Account"),
                                  QStringLiteral("Method"), QStringLiteral("Cash")};
    QGridLayout *earnings = addBlock(QString(), headings);
    QGridLayout *deductions = addBlock(QString(), headings);
    for (int number = 1; number <= AccountCount; ++number) {
        methodEdits[number - 1] = greyReadOnly(new QLineEdit(this));
        kindEdits[number - 1] = greyReadOnly(new QLineEdit(this));
        addLine(isEarningAccount(number) ? earnings : deductions, number,
                {nameLabel(number),
                 withPickButton(methodEdits[number - 1], pickerButton(number, false)),
                 withPickButton(kindEdits[number - 1], pickerButton(number, true))});
    }
    addPickers();
    readAccounts([this](int number) {
        methodEdits[number - 1]->setText(data_.accounts.field("Vaste").asString());
        kindEdits[number - 1]->setText(data_.accounts.field("Natura").asString());
    });
}

// Button numbers: methods of 1..10 are 1..10, kinds of 1..10 are 11..20, and
// the deductions' follow from 21.
QToolButton *MethodSetupForm::pickerButton(int number, bool kind)
{
    const int first = isEarningAccount(number) ? 1 : 2 * EarningAccountCount + 1;
    const int line = isEarningAccount(number) ? number : number - EarningAccountCount;
    const int n = first + line - 1 + (kind ? EarningAccountCount : 0);
    QToolButton *button = pickButtons[n - 1] = pickButton(n);
    // The picker pointers are read at the click, not captured here, because addPickers() sets them
    // only after the lines have been built. Account and kind are captured by value, as they are
    // gone once this method returns.
    connect(button, &QToolButton::clicked, this, [this, number, kind] {
        chosen_ = number;
        showPanel(kind ? kindPicker : methodPicker);
    });
    return button;
}

void MethodSetupForm::addPickers()
{
    // The number must stay in the first column of both lists, since that is the cell copied into
    // the account's box.
    QList<QStringList> methods;
    for (const ResetModeText &mode : resetModes())
        methods.append({QString::number(mode.mode), QString::fromUtf8(mode.english)});
    QList<QStringList> kinds;
    for (const AccountKindText &kind : accountKinds())
        kinds.append({QString::number(kind.natura), QString::fromUtf8(kind.earning)});

    methodPicker = new PickerPanel(
        QStringLiteral("Select by double-clicking on the corresponding record in the table."),
        {QStringLiteral("Nr"), QStringLiteral("Method")}, QStringLiteral("Cancel"), this);
    kindPicker = new PickerPanel(QString(), {QStringLiteral("Nr"), QStringLiteral("Cash")},
                                 QStringLiteral("Cancel"), this);
    // Both pickers get the same wiring and differ in their rows and in the boxes they write to.
    // The lambda keeps its own copy of the rows, which outlives this loop, while boxes points at a
    // member array that lives as long as the form. The explicit rows = rows form is needed because
    // structured bindings cannot be captured by plain name before C++20.
    for (auto [picker, rows, boxes] : {std::tuple(methodPicker, methods, &methodEdits),
                                       std::tuple(kindPicker, kinds, &kindEdits)}) {
        picker->setRows(rows);
        addPanel(picker);
        connect(picker, &PickerPanel::rowChosen, this, [this, rows = rows, boxes = boxes](int row) {
            // chosen_ is 0 until a pick button is pressed, and 0 would index before the array.
            if (chosen_ > 0)
                (*boxes)[chosen_ - 1]->setText(rows.at(row).at(0));
            showPanel(nullptr);
        });
        // Cancelling leaves the account's box as it was.
        connect(picker, &PickerPanel::cancelled, this, [this] { showPanel(nullptr); });
    }
}

PerAccount<QString> MethodSetupForm::texts(const std::array<QLineEdit *, AccountCount> &boxes) const
{
    return collect<QString>([&boxes](int number) { return boxes[number - 1]->text(); });
}

void MethodSetupForm::save()
{
    // Methods come first and kinds second. Both have the same type, so the compiler would not
    // notice a swap, here or in apply().
    saveMethodSetup(data_, texts(methodEdits), texts(kindEdits));
}

void MethodSetupForm::apply()
{
    applyMethodSetup(data_, texts(methodEdits), texts(kindEdits));
}

} // namespace velder
