// ContributionsForm, "Contributions": the pairs of "bydraes" in a grid, edited
// through a navigator, the description and the two account boxes, and
// "Print Contribution Report" for the pair under the cursor
// (contributions_report.h).
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velder {

class GridModel;
class NavigatorWidget;
class RecordGridWidget;
class DataModule;
struct Session;

class ContributionsForm : public QDialog {
    Q_OBJECT
public:
    // `preview` shows the report; the program's preview when empty.
    ContributionsForm(Session &session, DataModule &data, ReportPreview preview = {},
                      QWidget *parent = nullptr);

    RecordGridWidget *contributionsGrid;
    NavigatorWidget *contributionsNavigator;
    QLineEdit *descriptionEdit;     // Beskrywing
    QComboBox *employerAccountList; // the employer's account
    QComboBox *employeeAccountList; // the employee's account
    QPushButton *printReportButton; // "Print Contribution Report"
    QPushButton *doneButton;        // "Done"

    void printContributionReport();

private:
    NavigatorWidget *makeNavigator();
    // Runs a step on the pairs and shows where the table stands afterwards.
    void step(const std::function<void()> &action);

    Session &session_;
    DataModule &data_;
    ReportPreview preview_;
    ScopedOpen pairsOpen_;
    ScopedOpen accountsOpen_;
    GridModel *model_;
    FieldEditors pair_;
};

// The pay sheet's "Bydraers verslae Rek13 tot 20".
void runContributions(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
