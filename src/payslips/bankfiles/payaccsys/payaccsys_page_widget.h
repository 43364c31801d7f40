// The sub-page "PayAccSys": the transfer boxes, the current employee's
// "Zimbabwe reference account" (Verw20 of the employee master) and the
// writer's button.
#pragma once

#include "payslips/bankfiles/cats/cats_page_widget.h"
#include "payslips/bankfiles/payaccsys/payaccsys_file.h"
#include "platform/forms/editors/field_editors_gui.h"

namespace velder {

class PayAccSysPageWidget : public QWidget {
public:
    PayAccSysPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                        QWidget *parent = nullptr);

    PayAccSysBoxes boxes() const;

    TransferBoxes transferBoxes;
    QLineEdit *reference;          // "Zimbabwe reference account", bound to Verw20
    QPushButton *createFileButton; // "Create PayAccSys File"

protected:
    // The reference box shows the pay sheet's current employee.
    void showEvent(QShowEvent *event) override;

private:
    FieldEditors master_;
};

} // namespace velder
