// "Account Name": the names of the twenty pay accounts and the units of the
// earnings, by position (the first twenty rows are accounts 1..20).  The
// units of accounts 1 to 3 are shown but not edited.
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QLineEdit;

namespace velder {

class AccountNameForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    AccountNameForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    std::array<QLineEdit *, AccountCount> nameEdits;
    std::array<QLineEdit *, EarningAccountCount> unitEdits;

protected:
    void save() override;
    void apply() override;

private:
    PerAccount<QString> names() const;
    PerAccount<QString> units() const;
};

} // namespace velder
