// "ETI Calc Setup": how the ETI hours are filled and which earning accounts'
// quantities (and the piecework hours) count as ETI hours; the hours per day
// are shown as the payroll's "RESET.INI" holds them.
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace velder {

class EtiCalcSetupForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    EtiCalcSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QButtonGroup *etiHours; // ids 0..2 in the order of the items
    std::array<QCheckBox *, EarningAccountCount> accounts;
    QCheckBox *pieceWHrs;
    QLineEdit *hoursPerDay;

protected:
    void save() override;
};

} // namespace velder
