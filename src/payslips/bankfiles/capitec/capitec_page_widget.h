// The sub-page "Capitec Bank": the boxes of Capitec's import file and its
// button.  The count (with the contra) and total it wrote show on the CATS
// sub-page.
#pragma once

#include "payslips/bankfiles/capitec/capitec_records.h"
#include "payslips/bankfiles/cats/cats_page_widget.h"

class QDateEdit;
class QDateTimeEdit;

namespace velder {

class CapitecPageWidget : public QWidget {
public:
    CapitecPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                      const TransferBoxes &totals, QWidget *parent = nullptr);

    CapitecBoxes boxes() const;

    QDateTimeEdit *sendDate;
    QDateEdit *actionDate;
    QLineEdit *cycleNumber;
    QLineEdit *description;
    QLineEdit *employerReference;
    QLineEdit *fileName;
    QPushButton *createImportFileButton; // "Create Capitec Import file"
};

} // namespace velder
