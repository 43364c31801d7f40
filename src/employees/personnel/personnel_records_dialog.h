// `PersonnelRecordsDialog` ("Personeel Rekords" / "Employee records"): per
// employee of the master, his duties with their scheduled time, courses,
// promotions and leave history, and the leave totals and consolidation of
// all employees.  The pages' tables are details of the data module's
// employee master; the opener keeps them open while the dialog lives.
#pragma once

#include "employees/personnel/personnel_records.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/positioned_layout_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace velder {

struct Session;
class DataModule;
class Table;
class GridModel;
class NavigatorWidget;
class RecordGridWidget;
class TypedDateEdit;
struct GridColumn;

// What the dialog hands to the world outside; tests put their own in.
struct PersonnelRecordsSteps {
    ReportPreview preview;           // empty: the report preview
    PositionedPreview previewLayout; // empty: the report preview
    // The two option windows, shown modally; empty: exec().
    std::function<int(QDialog &)> showDialog;
};

class PersonnelRecordsDialog : public QDialog {
    Q_OBJECT
public:
    // The company record, the employee master and the duties, courses,
    // promotions and leave rows following it must be open, and the activities.
    PersonnelRecordsDialog(Session &session, DataModule &data, PersonnelRecordsSteps steps = {},
                           QWidget *parent = nullptr);
    ~PersonnelRecordsDialog() override;

    QTabWidget *pageTabs;
    QTabWidget *leaveTabs; // "Opsomming", "Detail"
    RecordGridWidget *employeeGrid;
    RecordGridWidget *summaryGrid;
    QTableView *dutiesGrid;
    QTableView *coursesGrid;
    QTableView *promotionsGrid;
    QTableView *leaveGrid;
    TypedDateEdit *beginDate;
    TypedDateEdit *endDate;
    QPushButton *doneButton; // "&Voltooi"

    // The commands, as their buttons run them.
    void calculateUtilisation();
    void removeRecords(); // "Ontslag"
    void totalLeave(LeaveRowsCounted counted);
    void consolidateLeave();
    void printLeaveStatement();
    void printLeaveDetail();
    void printLeaveApplication();
    void setDateToday(LeaveDateEnd end);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A grid of the current employee's rows in one table, with its navigator.
    struct DetailGrid {
        GridModel *model;
        QTableView *view;
    };

    void buildPages();
    QWidget *employeePage();
    QWidget *detailPage(Table &table, const QList<GridColumn> &columns, const QString &help,
                        QTableView *&view);
    QWidget *leavePage();
    QWidget *leaveSummaryPage();
    QPushButton *commandButton(const QString &name, const QString &afrikaans,
                               const QString &english, const QString &hint,
                               const std::function<void()> &command, QWidget *parent);
    RecordGridWidget *masterGrid(const QList<GridColumn> &columns, QWidget *parent);
    QString text(const QString &afrikaans, const QString &english) const;
    void moveEmployee(const std::function<void()> &move);
    void postEdits();
    void showCurrent();
    void showEmployeeName();
    bool run(const std::function<void()> &step);
    void preview(const Report &report);
    void previewLayout(const PositionedDocument &document);
    int showDialog(QDialog &dialog);

    Session &session_;
    DataModule &data_;
    PersonnelRecordsSteps steps_;
    FieldEditors master_;
    FieldEditors company_;
    QList<DetailGrid> details_;
    QList<RecordGridWidget *> masterGrids_;
    QStringList activities_;
    bool shown_ = false;
};

// The main window's "Rekords": opens the dialog's tables and the letters,
// and shows it modally.
void runPersonnelRecords(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
