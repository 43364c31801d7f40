// "Account Type Setup": how each account is paid (`Natura`): in money, in
// kind, or by the employer.  An account whose kind the list does not hold
// shows no choice and keeps its value.
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QComboBox;

namespace velder {

class AccountTypeSetupForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    AccountTypeSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    std::array<QComboBox *, AccountCount> kindLists;

protected:
    void save() override;
};

} // namespace velder
