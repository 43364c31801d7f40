// ReportOptionsForm, "Report options": the period, employee and account ranges of the
// company record, enabled by the session's reportKind, and "&Generate report".
// The reports' rows are in period_reports.h and detail_report.h.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velder {

class DataModule;
struct Session;

class ReportOptionsForm : public QDialog {
    Q_OBJECT
public:
    // `preview` shows the reports; the program's preview when empty.
    ReportOptionsForm(Session &session, DataModule &data, ReportPreview preview = {},
                      QWidget *parent = nullptr);

    QComboBox *firstPeriodList;         // BPeriode
    QComboBox *lastPeriodList;          // EPeriode
    QComboBox *firstEmployeeList;       // BKlok
    QComboBox *lastEmployeeList;        // EKlok
    QComboBox *firstAccountList;        // BRek
    QComboBox *lastAccountList;         // ERek
    QLineEdit *firstEmployeeSearchEdit; // search for the first employee
    QLineEdit *lastEmployeeSearchEdit;  // search for the last employee
    QCheckBox *useOtherAccountsCheck;   // "Use other"
    QComboBox *otherAccountsList;       // the other accounts of the summary per account
    QPushButton *generateReportButton;  // "&Generate report"
    QPushButton *closeButton;           // "Close"

    void generateReport();

private:
    QWidget *buildRanges();
    void enableByKind();
    void search(QLineEdit *edit, bool first);
    void runReport();

    Session &session_;
    DataModule &data_;
    ReportPreview preview_;
    FieldEditors company_;
};

void runReportOptions(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
