// The sub-page "Bank Windhoek 2": the boxes of the EPAC XML payment file and
// its button.  All boxes but the two dates are the pay sheet's
// "BankWindhoek.ini" settings.
#pragma once

#include "payslips/bankfiles/bank_page_keys.h"
#include "payslips/bankfiles/cats/cats_page_widget.h"
#include "payslips/bankfiles/namibia/epac_xml.h"

class QComboBox;
class QDateEdit;
class QDateTimeEdit;

namespace velder {

class EpacXmlPageWidget : public QWidget {
public:
    EpacXmlPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                      const BankPageKeys &keys, QWidget *parent = nullptr);

    EpacXmlBoxes boxes() const;

    QDateTimeEdit *creationDate;
    QDateEdit *paymentDate;
    QLineEdit *fileName;
    QLineEdit *sourceReference;
    QLineEdit *bicCode;
    QLineEdit *employeeReference;
    QLineEdit *ownReference;
    QComboBox *batchBooking;           // "Single", "Consolidated"
    QPushButton *createEpacFileButton; // "Create EPAC import file"
};

} // namespace velder
