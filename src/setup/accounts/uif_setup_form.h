// "UIF Setup": the UIF percentage (`WVF`) of each earning account.
#pragma once

#include "setup/accounts/column_editor_dialog.h"

class QLineEdit;

namespace velder {

class TFormUIFSetup : public ColumnEditorDialog {
    Q_OBJECT
public:
    TFormUIFSetup(Session &session, TFormdata &data, QWidget *parent = nullptr);

    std::array<QLineEdit *, EarningAccountCount> Percentages;

protected:
    void save() override;
};

} // namespace velder
