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

    QComboBox *payToCellphone;        // "Pay to Cellphone": "Y", "N"
    QLineEdit *pinMailerNumber;       // "Pin Mailer Number"
    QLineEdit *proFileName;           // "Pro File name"
    QLineEdit *paymentFileName;       // "Payment File name"
    QLineEdit *companyReference;      // "Company Reference"
    QLineEdit *recipientReference;    // "Recipient Reference"
    QLineEdit *subject;               // "Subject", written to no file
    QPushButton *createProFileButton; // "eWallet Create Pro File"
    QPushButton *paymentFileButton;   // "Payment File"
};

} // namespace velder
