// The sub-page "Procard": the statement description, the file name both
// Procard files are written to and their two buttons.
#pragma once

#include "payslips/bankfiles/cards/procard_file.h"
#include "payslips/bankfiles/cats/cats_page_widget.h"

namespace velder {

class ProcardPageWidget : public QWidget {
public:
    ProcardPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                      QWidget *parent = nullptr);

    ProcardBoxes boxes() const;

    QLineEdit *description;         // "Employee bank statement description"
    QLineEdit *fileName;            // "File name"
    QPushButton *payrollFileButton; // "Create Procard Payroll File"
    QPushButton *holderFileButton;  // "Create Procard Holder File"
};

} // namespace velder
