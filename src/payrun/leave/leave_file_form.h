// `LeaveFileForm` ("Leave file"): one employee's leave rows under the pay
// sheet's navigation, his leave totals, and the leave file's commands (the
// totals, consolidation, the reports, the deletes and the leave payout).
// Opened from the pay sheet, over its current employee (`employeeNumber`);
// closing it puts the open period's dates back into the company record.
#pragma once

#include "payrun/leave/leave_report_commands.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/positioned_layout_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace velder {

struct Session;
class DataModule;
class GridModel;
class RecordGridWidget;
class NavigatorWidget;
class ScopedOpen;

// What the form hands to the world outside; tests put their own in.
struct LeaveFileSteps {
    ReportPreview preview;                            // empty: the report preview
    PositionedPreview previewLayout;                  // empty: the report preview
    std::function<void()> printOptions;               // empty: PrintOptionsDialog
    std::function<void(const QString &)> openAddress; // empty: the desktop's browser
    // The two option dialogs, shown modally; empty: exec().
    std::function<int(QDialog &)> showDialog;
};

class LeaveFileForm : public QDialog {
    Q_OBJECT
public:
    // The company record, the periods, the pay sheet and the employee master
    // (following the pay sheet) must be open.
    LeaveFileForm(Session &session, DataModule &data, LeaveFileSteps steps = {},
                  QWidget *parent = nullptr);
    ~LeaveFileForm() override;

    QString employeeNumber; // the employee to show

    QLineEdit *searchEdit; // "Search no :"
    QLineEdit *verlofinkrement;
    QTabWidget *leavePages;
    RecordGridWidget *leaveGrid;
    NavigatorWidget *leaveNavigator;
    QComboBox *payoutAccountBox; // "Earning account number"
    QComboBox *workgroupList;
    QCheckBox *perWorkgroup; // "Print Per Workgroup"
    QPushButton *closeButton;

    void done(int result) override;

    // The commands, as their buttons and menus run them.
    void recalcTotals();
    void summariseBetweenDates();
    void consolidateRange();
    void printSummarised();
    void printSummary();
    void printDetail();
    void printApplication();
    void deleteCurrent();
    void deleteAll();
    void payOut();
    void editLeave();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildTopStrip();
    void buildMenus();
    QWidget *buildLeaveGrid();
    QWidget *datesPage();
    QWidget *reportsPage();
    QWidget *summaryPage();
    QWidget *payoutPage();
    QWidget *helpPage();
    QWidget *leaveTotals(QWidget *parent);
    QPushButton *commandButton(const QString &name, const QString &caption, const QString &hint,
                               void (LeaveFileForm::*command)(), QWidget *parent);
    void searchNumber(const QString &text);
    void moveEmployee(const std::function<void()> &move);
    void showCurrent();
    bool run(const std::function<void()> &step);
    void printOverRows(Report (*print)(DataModule &, const LeaveReportRows &));

    Session &session_;
    DataModule &data_;
    LeaveFileSteps steps_;
    std::unique_ptr<ScopedOpen> leaveOpen_;
    std::unique_ptr<ScopedOpen> teamsOpen_;
    FieldEditors master_;
    FieldEditors company_;
    FieldEditors sheet_;
    GridModel *model_;
    bool shown_ = false;
    bool closed_ = false;
};

// The pay sheet's "Go to the Leave File" and "Verlof": the form over the pay
// sheet's current employee, modally.
void runLeaveFile(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
