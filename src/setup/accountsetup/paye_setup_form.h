// "PAYE Setup": the SARS code (`Kode`) and taxable percentage (`Bel`) of all
// twenty accounts, the codes picked from the program folder's code list.
// The percentages of accounts 11 and 12 are shown read-only and written back
// as they stand.
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QLineEdit;
class QToolButton;

namespace velder {

class SarsCodePicker;

class PayeSetupForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    PayeSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    std::array<QLineEdit *, AccountCount> codeEdits;
    std::array<QToolButton *, AccountCount> pickButtons; // one per account
    std::array<QLineEdit *, AccountCount> percentageEdits;
    SarsCodePicker *picker;

protected:
    void save() override;
    void apply() override;

private:
    void setChosenCode(const QString &code);
    PerAccount<QString> codes() const;
    PerAccount<QString> percentages() const;

    int chosen_ = 0; // the account whose pick button was pressed
    ScopedOpen codesOpen_;
};

} // namespace velder
