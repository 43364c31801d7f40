// The sub-page "eWallet": the boxes of the Pro and payment files and their
// two buttons.
#pragma once

#include "payslips/bankfiles/cards/ewallet_file.h"
#include "payslips/bankfiles/cats/cats_page_widget.h"

class QComboBox;

namespace velder {

class EWalletPageWidget : public QWidget {
public:
    EWalletPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                      QWidget *parent = nullptr);

    EWalletBoxes boxes() const;

    QComboBox *PayToCellphone;        // "Pay to Cellphone": "Y", "N"
    QLineEdit *PinMailerNumber;       // "Pin Mailer Number"
    QLineEdit *ProFileName;           // "Pro File name"
    QLineEdit *PaymentFileName;       // "Payment File name"
    QLineEdit *CompanyReference;      // "Company Reference"
    QLineEdit *RecipientReference;    // "Recipient Reference"
    QLineEdit *Subject;               // "Subject", written to no file
    QPushButton *createProFileButton; // "eWallet Create Pro File"
    QPushButton *paymentFileButton;   // "Payment File"
};

} // namespace velder
