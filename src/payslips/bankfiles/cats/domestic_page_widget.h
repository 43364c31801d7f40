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

    TransferBoxes Boxes;
    QLineEdit *CompanyCode;
    QLineEdit *EntryClass;
    QLineEdit *BatchNumber;
    QComboBox *TestOrLive; // nothing chosen until the person chooses
    QLineEdit *PaymentMethod;
    QComboBox *RtgsIndicator; // a blank or "Y"; starts on the blank
    QLineEdit *AccountType;
    QPushButton *createDomesticFileButton; // "Create Domestic file"
};

} // namespace velder
