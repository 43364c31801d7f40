// "Method Setup": the older editor of the reset mode and the account kind,
// each picked by number from a list; it offers every mode to every account.
// The hub keeps its button hidden.
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QLineEdit;
class QToolButton;

namespace velder {

class PickerPanel;

class MethodSetupForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    MethodSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    std::array<QLineEdit *, AccountCount> methodEdits;
    std::array<QLineEdit *, AccountCount> kindEdits;
    // Buttons 1..10 and 21..30 pick methods, 11..20 and 31..40 kinds.
    std::array<QToolButton *, 2 * AccountCount> pickButtons;
    PickerPanel *methodPicker;
    PickerPanel *kindPicker;

protected:
    void save() override;
    void apply() override;

private:
    void addPickers();
    QToolButton *pickerButton(int number, bool kind);
    PerAccount<QString> texts(const std::array<QLineEdit *, AccountCount> &boxes) const;

    int chosen_ = 0;
};

} // namespace velder
