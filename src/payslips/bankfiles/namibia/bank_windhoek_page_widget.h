// The sub-page "Bank Windhoek": the boxes of the EPAC fixed-width import file
// and its button.  The count and total it wrote show on the CATS sub-page.
#pragma once

#include "payslips/bankfiles/cats/cats_page_widget.h"
#include "payslips/bankfiles/namibia/epac_records.h"

class QDateEdit;

namespace velder {

class BankWindhoekPageWidget : public QWidget {
public:
    BankWindhoekPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                           const TransferBoxes &totals, QWidget *parent = nullptr);

    EpacBoxes boxes() const;

    QLineEdit *userCode;
    QDateEdit *creationDate;
    QDateEdit *paymentDate;
    QLineEdit *reference;
    QLineEdit *fileName;
    QPushButton *createEpacFileButton; // "Create EPAC import file"
};

} // namespace velder
