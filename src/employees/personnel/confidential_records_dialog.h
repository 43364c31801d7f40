// `ConfidentialRecordsDialog` ("VERTROULIKE INLIGTING TOV WERKNEMERS" / "Confidential
// information about employees"): per employee of the master his warnings,
// commendations and confidential notes with their memos, their prints and
// "Ontslag".  The pages' tables are the data module's details of the master.
#pragma once

#include "employees/reports/employee_lists.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>
#include <memory>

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

class ConfidentialRecordsDialog : public QDialog {
    Q_OBJECT
public:
    // The master and its warnings, commendations and notes must be open;
    // `preview` empty: the report preview.
    ConfidentialRecordsDialog(Session &session, DataModule &data, ReportPreview preview = {},
                              QWidget *parent = nullptr);
    ~ConfidentialRecordsDialog() override;

    QTabWidget *pageTabs;
    RecordGridWidget *employeeGrid;
    QTableView *warningGrid;
    QTableView *rewardGrid;
    QTableView *noteGrid;

    void done(int result) override;
    void removeRecords(); // "Ontslag"
    void printWarnings(bool everyone);
    void printNotes(BehaviourNotes side);

private:
    // A grid of the current employee's rows with the memos of its current row.
    struct Detail {
        GridModel *model;
        QTableView *view;
        std::unique_ptr<FieldEditors> memos;
    };
    struct Memo {
        const char *field, *afrikaans, *english, *hint;
    };

    QWidget *employeePage();
    QWidget *warningsPage();
    QWidget *detailPage(Table &table, const QList<GridColumn> &columns, const QString &gridHint,
                        std::initializer_list<Memo> memos, QTableView *&view);
    QPushButton *button(const QString &name, const QString &afrikaans, const QString &english,
                        const std::function<void()> &command, QWidget *parent);
    QString text(const QString &afrikaans, const QString &english) const;
    void chooseRow(Detail &detail, int row);
    void postEdits();
    void showCurrent();
    void preview(const Report &report);
    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    ReportPreview preview_;
    FieldEditors master_;
    GridModel *employees_ = nullptr;
    std::vector<std::unique_ptr<Detail>> details_;
};

// The main window's "Vertroulik": opens the master and the three record
// tables and shows the dialog modally.
void runConfidentialRecords(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
