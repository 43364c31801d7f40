// "UIF Setup": the UIF percentage (`WVF`) of each earning account.
#pragma once

#include "setup/accountsetup/column_editor_dialog.h"

class QLineEdit;

namespace velder {

class UifSetupForm : public ColumnEditorDialog {
    Q_OBJECT
public:
    UifSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    std::array<QLineEdit *, EarningAccountCount> percentageEdits;

protected:
    void save() override;
};

} // namespace velder
