// `WorkforcePlanningDialog` ("Mannekrag Beplanning" / "Work Force Planning"): the
// planned activities, and per job title and per department the planned man
// hours, members and cost against those in service, each page with its
// calculator (workforce_planning.h) and total boxes.
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velder {

struct Session;
class DataModule;
class Table;
class GridModel;
class RecordGridWidget;
struct GridColumn;

class WorkforcePlanningDialog : public QDialog {
    Q_OBJECT
public:
    // The activities, job titles, departments, employee master and company
    // record must be open.
    WorkforcePlanningDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QTabWidget *pageTabs;
    QTableView *activitiesGrid;
    QComboBox *posnaam;      // the current activity's job title
    QComboBox *departement;  // the current activity's department
    QLineEdit *plannedHours; // "Totale ure beplan"
    RecordGridWidget *jobTitlesGrid;
    QLineEdit *plannedCost;      // "Totale Beplande Koste"
    QLineEdit *costInService;    // "Totale Koste Indiens"
    QLineEdit *plannedMembers;   // "Lede Beplan"
    QLineEdit *membersInService; // "Lede Indiens"
    RecordGridWidget *departmentsGrid;
    QLineEdit *departmentPlannedCost;   // "Totale Koste Beplan"
    QLineEdit *departmentCostInService; // "Totale Koste Indiens"
    QPushButton *okButton;

    // The calculators, as their buttons run them.
    void calculateActivities();
    void calculateJobTitles();
    void calculateDepartments();

private:
    QWidget *activitiesPage();
    QWidget *jobTitlesPage();
    QWidget *departmentsPage();
    QWidget *withCalculator(QWidget *page, const QString &name,
                            const std::function<void()> &calculate, const QString &help);
    QWidget *totalsPage(Table &table, const QList<GridColumn> &columns, RecordGridWidget *&grid,
                        const QList<std::pair<QString, QLineEdit *>> &totals, QWidget *page);
    RecordGridWidget *readOnlyGrid(Table &table, const QList<GridColumn> &columns, QWidget *parent);
    QLineEdit *totalBox(const QString &name, QWidget *parent);
    void showCurrentActivity();
    void chooseForActivity(int column, const QString &value);
    QString text(const QString &afrikaans, const QString &english) const;
    bool run(const std::function<void()> &step);
    void showAll();

    Session &session_;
    DataModule &data_;
    GridModel *activities_;
    QList<RecordGridWidget *> readOnlyGrids_;
};

// The main window's "Beplan": opens the dialog's tables and shows it modally.
void runWorkforcePlanning(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
