// `StaffEvaluationDialog` ("Evaluering van Personeel" / "Evaluation of
// employees"): the project and quality name lists, and per employee his
// projects and their qualities, the calculator and "Ontslag".  The dialog
// owns its five tables in the payroll folder for its life.
#pragma once

#include "platform/db/table/table.h"

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velder {

struct Session;
class GridModel;
class RecordGridWidget;
struct GridColumn;

class StaffEvaluationDialog : public QDialog {
    Q_OBJECT
public:
    StaffEvaluationDialog(Session &session, QWidget *parent = nullptr);
    ~StaffEvaluationDialog() override;

    Table staff;            // AANSTEL, index "Numeries"
    Table staffProjects;    // PROJEKTE; detail of staff on Persoon
    Table projectQualities; // EIENSKAP; detail of staffProjects on Persoon;Projek
    Table projectList;      // PROJLYS, index "alfabeties"
    Table qualityList;      // EIENSLYS, index "alfabeties"

    QTabWidget *pageTabs;
    RecordGridWidget *employeeGrid;
    QTableView *projectGrid;
    QTableView *qualityGrid;
    QPlainTextEdit *helpMemo;

    void done(int result) override;
    void calculate();
    void removeEvaluation(); // "Ontslag"

private:
    QWidget *setupPage();
    QWidget *evaluationPage();
    QTableView *editableGrid(Table &table, QList<GridColumn> columns, const QString &hint,
                             GridModel *&model, QWidget *page, QLayout *layout);
    QString text(const QString &afrikaans, const QString &english) const;
    void postEdits();
    void showCurrent();
    void chooseProject(int row);
    bool run(const std::function<void()> &step);

    Session &session_;
    GridModel *employees_ = nullptr;
    GridModel *projects_ = nullptr;
    GridModel *qualities_ = nullptr;
    QList<GridModel *> editable_;
    // The setup page's names, picked from in the first column of the
    // evaluation's grids; read again each time the page changes.
    QStringList projectNames_;
    QStringList qualityNames_;
};

// The main window's "Evalueer": shows the dialog modally.
void runStaffEvaluation(Session &session, QWidget *parent);

} // namespace velder
