// The sub-page "Capitec Business": the boxes of Capitec's batch payment file
// and its button.
#pragma once

#include "payslips/bankfiles/capitec/capitec_business_file.h"
#include "payslips/bankfiles/cats/cats_page_widget.h"

namespace velder {

class CapitecBusinessPageWidget : public QWidget {
public:
    CapitecBusinessPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                              QWidget *parent = nullptr);

    CapitecBusinessBoxes boxes() const;

    QLineEdit *workerStatement;
    QLineEdit *employerReference;
    QLineEdit *fileName;
    QPushButton *createBatchFileButton; // "Create Capitec Batch Payment File"
};

} // namespace velder
