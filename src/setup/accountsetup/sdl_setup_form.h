// "SDL Setup": which earning accounts are liable to the skills levy, and the
// levy's percentage, kept in the payroll's "skills.ini".
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QCheckBox;
class QLineEdit;

namespace velder {

class SdlSetupForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    SdlSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    std::array<QCheckBox *, EarningAccountCount> accounts;
    QLineEdit *skillsPercent;

protected:
    void save() override;
};

} // namespace velder
