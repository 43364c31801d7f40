// "Piecework Setup": the activities and the costing accounts, each on a tab
// with a read-only grid, an add panel that checks a new row before storing
// it, and an edit panel bound to the current row.
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velder {

class GridModel;
class DataModule;
struct Session;

class PieceworkSetupForm : public QDialog {
    Q_OBJECT
public:
    PieceworkSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLabel *title;
    QTabWidget *tabs;
    QTableView *activityGrid;
    QPushButton *addActivityButton;
    QPushButton *deleteActivityButton;
    QPushButton *editActivityButton;
    QWidget *activityAddPanel;
    // Activity, Tariff, High Tariff, Low Tariff, High Qty, Low Qty, Unit.
    std::array<QLineEdit *, 7> activityEdits;
    QComboBox *activityAccount;
    QComboBox *activityScale;
    QPushButton *activityAddOk;
    QWidget *activityEditPanel;
    QComboBox *editScale;
    QPushButton *activityPost;

    QTableView *costingGrid;
    QPushButton *addCostingButton;
    QPushButton *deleteCostingButton;
    QWidget *costingAddPanel;
    QLineEdit *costingAccountEdit;
    QPlainTextEdit *costingDescription;
    QPushButton *costingAddOk;

    void done(int result) override;

private:
    QWidget *activitiesTab();
    QWidget *costingTab();
    QWidget *makeActivityAddPanel(QWidget *tab);
    QWidget *makeActivityEditPanel(QWidget *tab);
    QWidget *makeCostingAddPanel(QWidget *tab);
    QWidget *makeCostingEditPanel(QWidget *tab);
    void addActivityRow();
    void clearActivityPanel();
    void addCostingRow();
    void deleteRow(Table &table, GridModel *model, const QString &question);
    void refreshGrids();

    Session &session_;
    DataModule &data_;
    ScopedOpen activities_;
    ScopedOpen costing_;
    FieldEditors activityEditors_;
    FieldEditors costingEditors_;
    GridModel *activityModel_;
    GridModel *costingModel_;
};

void runPieceworkSetup(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
