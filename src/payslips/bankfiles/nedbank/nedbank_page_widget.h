// The sub-page "Nedbank CSV": the boxes of Nedbank's comma-separated file
// and its button.
#pragma once

#include "payslips/bankfiles/cats/cats_page_widget.h"
#include "payslips/bankfiles/nedbank/nedbank_file.h"

namespace velder {

class NedbankPageWidget : public QWidget {
public:
    NedbankPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                      QWidget *parent = nullptr);

    NedbankBoxes boxes() const;

    QLineEdit *fileName;
    QLineEdit *companyDescription;
    QLineEdit *employeeDescription;
    QPushButton *createCsvFileButton; // "Create Nedbank CSV file"
};

} // namespace velder
