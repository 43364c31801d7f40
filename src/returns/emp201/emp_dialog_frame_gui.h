// The frame both EMP201 month dialogs share: the instruction text, the rows
// the dialog puts first, the month list (no month chosen), the year picker on
// 1 January of the tax year, and the dialog's two buttons.  Fixed in size.
#pragma once

class QComboBox;
class QDialog;
class QFormLayout;
class QPushButton;
class QString;

namespace velder {

class YearPicker;

struct EmpDialogChoices {
    QComboBox *month;
    YearPicker *year;
};

// Lays out `dialog` with `rows` (which it takes over) and the two buttons.
EmpDialogChoices frameEmpDialog(QDialog *dialog, QFormLayout *rows, const QString &yearLabel,
                                int taxYear, QPushButton *confirm, QPushButton *cancel);

} // namespace velder
