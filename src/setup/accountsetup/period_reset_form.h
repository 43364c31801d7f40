// "Period Reset": the reset mode (`Vaste`) of each account, chosen from the
// modes the account may have: all seven for account 1, 0 to 5 for the other
// earnings, 0 to 3 for the deductions.  A stored mode outside an account's
// list shows no choice and is kept.
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QComboBox;

namespace velder {

class PeriodResetForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    PeriodResetForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    std::array<QComboBox *, AccountCount> modes;

protected:
    void save() override;
    void apply() override;

private:
    PerAccount<int> chosenModes() const;
};

} // namespace velder
