// AccountSummaryForm: the summary per account's heading and total before it is
// printed; "Print" hands "SUMMARY PER ACCOUNT" to the preview.
#pragma once

#include "payslips/reports/period_reports.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velder {

class DataModule;

class AccountSummaryForm : public QDialog {
    Q_OBJECT
public:
    AccountSummaryForm(DataModule &data, AccountSummaryChoice choice, AccountSummary summary,
                       ReportPreview preview, QWidget *parent = nullptr);

    QLabel *headingLabel;     // the heading
    QLineEdit *totalEdit;     // the total over every employee in range
    QPushButton *printButton; // "Print"

    void printSummary();

private:
    DataModule &data_;
    AccountSummaryChoice choice_;
    AccountSummary summary_;
    ReportPreview preview_;
};

} // namespace velder
