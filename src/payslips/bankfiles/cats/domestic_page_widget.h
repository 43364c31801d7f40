// The sub-page "Standard BankDomestic": the boxes of the Business Online
// domestic payments file and its button.
#pragma once

#include "payslips/bankfiles/cats/cats_page_widget.h"
#include "payslips/bankfiles/cats/domestic_records.h"

class QComboBox;

namespace velder {

class DomesticPageWidget : public QWidget {
public:
    DomesticPageWidget(Session &session, DataModule &data, RunOverPaySheet moveSheet,
                       QWidget *parent = nullptr);

    DomesticBoxes boxes() const;

    TransferBoxes transferBoxes;
    QLineEdit *companyCode;
    QLineEdit *entryClass;
    QLineEdit *batchNumber;
    QComboBox *testOrLive; // nothing chosen until the person chooses
    QLineEdit *paymentMethod;
    QComboBox *rtgsIndicator; // a blank or "Y"; starts on the blank
    QLineEdit *accountType;
    QPushButton *createDomesticFileButton; // "Create Domestic file"
};

} // namespace velder
