// "ETI Setup": which accounts count for the employment tax incentive (`ETI`).
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QCheckBox;

namespace velder {

class EtiSetupForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    EtiSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    std::array<QCheckBox *, AccountCount> checkBoxes; // one per account

protected:
    void save() override;
};

} // namespace velder
