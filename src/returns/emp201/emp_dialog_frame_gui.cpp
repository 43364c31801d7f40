// Laying out an EMP201 month dialog.
#include "returns/emp201/emp_dialog_frame_gui.h"

#include "platform/forms/editors/year_picker_gui.h"
#include "returns/emp201/emp_month.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Stacks the instruction text, the form rows and the two buttons in one column. The caller's own
// rows stay on top because Month and the year are appended to the layout it passes in. The two new
// input widgets are returned, so that the caller can read the choice later.
EmpDialogChoices frameEmpDialog(QDialog *dialog, QFormLayout *rows, const QString &yearLabel,
                                int taxYear, QPushButton *confirm, QPushButton *cancel)
{
    EmpDialogChoices choices{new QComboBox(dialog), new YearPicker(QDate(taxYear, 1, 1), dialog)};
    choices.month->addItems(empMonths());
    // Qt selects the first item when an empty list is filled, so without this "Jan" would stand as
    // a choice nobody made.
    choices.month->setCurrentIndex(-1);
    rows->addRow(QStringLiteral("Month"), choices.month);
    rows->addRow(yearLabel, choices.year);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    auto *text = new QLabel(EmpDialogText, dialog);
    text->setWordWrap(true);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return choices;
}

} // namespace velder
