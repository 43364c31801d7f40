// `ServiceContractsForm` ("Service contracts"): each employee's duties and
// benefits, the contract texts as numbered paragraphs per contract type and
// language, and the printed service contract (service_contract.h).
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>
#include <memory>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace velder {

struct Session;
class DataModule;
class Table;
class GridModel;
class NavigatorWidget;
class RecordGridWidget;
struct GridColumn;
enum class NavigatorButton;

class ServiceContractsForm : public QDialog {
    Q_OBJECT
public:
    // Opens the job titles, contract types, languages, paragraphs, duties,
    // employee master and company record for the form's life. `preview`
    // takes the printed contract (the program's preview when empty).
    ServiceContractsForm(Session &session, DataModule &data, ReportPreview preview = {},
                         QWidget *parent = nullptr);
    ~ServiceContractsForm() override;

    QTabWidget *pageTabs;
    RecordGridWidget *employeesGrid;
    RecordGridWidget *dutiesGrid;
    QPlainTextEdit *benefits; // the employee's `Voordele`
    NavigatorWidget *jobTitlesNavigator;
    RecordGridWidget *typesGrid;
    RecordGridWidget *languagesGrid;
    RecordGridWidget *paragraphsGrid;
    QPlainTextEdit *paragraph; // the current paragraph's text
    RecordGridWidget *contractEmployeesGrid;
    QLineEdit *dayEdit;
    QLineEdit *monthEdit;
    QLineEdit *yearEdit;
    QPushButton *printButton;
    QPushButton *doneButton;

    // "Print": the current employee's contract of the current type and language.
    void printContract();

protected:
    void done(int result) override;

private:
    struct LinkedGrid {
        GridModel *model;
        RecordGridWidget *view;
    };

    QWidget *dutiesPage();
    QWidget *contractsPage();
    RecordGridWidget *makeEmployeesGrid(const char *name, QVBoxLayout *layout, QWidget *page);
    RecordGridWidget *editableGrid(Table &table, const QList<GridColumn> &columns, const char *name,
                                   QWidget *page);
    NavigatorWidget *gridNavigator(const LinkedGrid &grid, const QList<NavigatorButton> &shown,
                                   QWidget *page);
    QLineEdit *dateBox(const QString &text, const char *name);
    // Stores what the grids and editors hold; false when a rule refused it.
    bool postEdits();
    void chooseRow(Table &table, GridModel *model, int row);
    void showAll();
    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    ReportPreview preview_;
    std::vector<std::unique_ptr<ScopedOpen>> open_;
    FieldEditors master_;
    FieldEditors paragraph_;
    QList<LinkedGrid> grids_;
    QList<RecordGridWidget *> employeeGrids_;
};

// The main window's "S&ervice Contracts for employees": shows the form modally.
void runServiceContracts(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
