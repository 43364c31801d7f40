// AllocationForm ("Toedelings", English "Costing"): the allocation lines of the
// pay sheet's employees with the quick allocation and the options, the
// allocation history with its totals over a range of periods, and the
// projects, activities and departments.  Opened from the pay sheet's "Doen
// Arbeidtoedeling" / "Costing" and the main window's "Toedeling".
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>
#include <deque>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velder {

class GridModel;
class RecordGridWidget;
class Table;
class DataModule;
struct Session;

class AllocationForm : public QDialog {
public:
    AllocationForm(Session &session, DataModule &data, QWidget *parent = nullptr);
    ~AllocationForm() override;

    QTabWidget *tabPages;
    RecordGridWidget *sheetGrid; // the pay sheet
    QTableView *linesGrid;       // the current employee's allocation lines
    QPushButton *resetButton;    // "Reset"
    QPushButton *allocateButton; // "Toedelings"
    QPushButton *updateButton;   // "Opdateer"
    QComboBox *projectList;      // quick allocation
    QComboBox *activityList;
    QLineEdit *quantityEdit;
    QPushButton *addButton;     // "Verwerk"
    QCheckBox *cashOnly;        // "Allocate only cash earnings"
    QComboBox *firstPeriod;     // the history range (BPeriode)
    QComboBox *lastPeriod;      // (EPeriode)
    QPushButton *reportsButton; // "Genereer Verslae"
    QPushButton *doneButton;    // "Voltooi"

    void resetAll();
    void addQuickAllocation();
    void allocate();
    void postHistory();
    void showTotals();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildAllocationPage();
    QWidget *buildSpeedEntries(QWidget *parent);
    QWidget *buildOptions(QWidget *parent);
    QWidget *buildHistoryPage();
    QWidget *buildTotalsPage(Table &table, const QString &nameField, const QString &english);
    QWidget *editableGrid(GridModel *model, QTableView *view, QWidget *parent);
    void fillPickLists();
    QString caption(const char *afrikaans, const char *english) const;
    // Runs a command with what the options and grids hold posted first, then
    // shows every grid afresh.
    void command(const std::function<void()> &step);
    void showAll();

    Session &session_;
    DataModule &data_;
    std::unique_ptr<Table> departments_; // the program folder's "Dept"
    FieldEditors company_;
    GridModel *sheet_;
    GridModel *lines_;
    GridModel *history_;
    QList<GridModel *> totals_;
    QStringList projects_;
    QStringList activities_;
};

// The company at its first row and every table the form shows, open for the
// life of the object (those open already stay open after it).
class AllocationTables {
public:
    explicit AllocationTables(DataModule &data);

private:
    std::deque<ScopedOpen> open_;
};

// Creates the form, shows it modally and frees it.
void runLabourAllocation(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
