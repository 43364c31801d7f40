// The sub-page "Smart Card": the page "Wallet setup", which assigns a wallet
// to each deduction line of the pay sheet's current employee, and the page
// "Export" with the smart card file.
#pragma once

#include "payslips/bankfiles/cats/cats_page_widget.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QTabWidget>
#include <array>

class QComboBox;
class QLabel;

namespace velder {

class NavigatorWidget;

class SmartCardPageWidget : public QTabWidget {
public:
    SmartCardPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                        QWidget *parent = nullptr);

    QLabel *employee; // number, full first names and surname
    // "Deduction 1" to "Deduction 10", bound to Verw11..Verw20.
    std::array<QComboBox *, 10> wallets;
    NavigatorWidget *navigator;          // over the pay sheet
    QPushButton *transferSetupButton;    // "Transfer current setup to all employees"
    QLineEdit *fileName;                 // "Filename", without its ".csv"
    QPushButton *createExportFileButton; // "Create Smart Card export file"

protected:
    // The setup shows the pay sheet's current employee.
    void showEvent(QShowEvent *event) override;

private:
    QWidget *walletSetup(Session &session, DataModule &data);
    QWidget *exportPage(Session &session, DataModule &data, const RunOverPaySheet &moveSheet);
    // Puts the employee master on the pay sheet's current employee and shows him.
    void showCurrentEmployee();

    DataModule &data_;
    FieldEditors master_;
};

} // namespace velder
