// The sub-page "FNB": the boxes of the three FNB files and their buttons.
// The user code is the pay sheet's "RESET.INI" setting; the other boxes
// start empty each time, so that no placeholder reaches a bank.
#pragma once

#include "payslips/bankfiles/bank_page_keys.h"
#include "payslips/bankfiles/cats/cats_page_widget.h"
#include "payslips/bankfiles/fnb/fnb_records.h"

class QComboBox;

namespace velder {

class FnbPageWidget : public QWidget {
public:
    FnbPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                  const BankPageKeys &keys, QWidget *parent = nullptr);

    FnbBoxes boxes() const;

    QLineEdit *userCode;
    QLineEdit *creationDate;
    QLineEdit *firstActionDate;
    QLineEdit *lastActionDate;
    QLineEdit *generation;
    QLineEdit *entryClass; // the entry class, or the ACB file's account type
    QLineEdit *ownReference;
    QLineEdit *recipientReference;
    QComboBox *typeOfService; // nothing chosen until the person chooses
    QLineEdit *fileName;
    QPushButton *pacsFileButton;       // "Create FNB offline capture Import file  in PACS"
    QPushButton *enterpriseFileButton; // "Create FNB offline capture Import file - Enterprise"
    QPushButton *acbFileButton;        // "ACB File - Online Banking Enterprise"
};

} // namespace velder
