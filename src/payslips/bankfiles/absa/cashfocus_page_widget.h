// The sub-page "ABSA Bank - Cashfocus": the description and file name the
// pay sheet keeps in "RESET.INI", the two writers and the three checks,
// which write to the memo instead of a file.
#pragma once

#include "payslips/bankfiles/absa/cashfocus_records.h"
#include "payslips/bankfiles/bank_page_keys.h"
#include "payslips/bankfiles/cats/cats_page_widget.h"

class QPlainTextEdit;
class QProgressBar;

namespace velder {

class CashfocusPageWidget : public QWidget {
public:
    CashfocusPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                        const BankPageKeys &keys, QWidget *parent = nullptr);

    CashfocusBoxes boxes() const;

    QLineEdit *description; // "Bankstaat beskrywing"
    QLineEdit *fileName;    // "Lêer naam"
    QPlainTextEdit *memo;
    QProgressBar *progress;
    QPushButton *createCashfocusFileButton; // "Create Cashfocus file"
    QPushButton *businessIntegratorButton;  // "Business Integrator Online"
    QPushButton *checkAButton;              // "CheckA"
    QPushButton *checkCButton;              // "CheckC"
    QPushButton *buttonX;                   // "CheckD"

private:
    void checkAll();
    // The current employee's lines; with `marked` a message before and after each.
    void checkCurrent(bool marked);

    Session &session_;
    DataModule &data_;
};

} // namespace velder
