// PaysheetHistoryForm, "Paysheet History": the posted pay sheets in one grid with
// their filters, the summary of earnings, the export, the UIF corrections,
// the hours imports and the rebuild of the payment history.
#pragma once

#include "payrun/history/paysheet_history.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;

namespace velder {

class DocumentOpener;
class GridModel;
class RecordGridWidget;
struct Report;

class PaysheetHistoryForm : public QDialog {
public:
    // Shows a report; the form's tests put a recorder in place of the preview.
    using ShowReport = std::function<void(const Report &report)>;

    PaysheetHistoryForm(DataModule &data, DocumentOpener &opener, QWidget *parent = nullptr,
                        ShowReport showReport = {});

    void done(int result) override;

    QCheckBox *periodCheck;    // "Period"
    QCheckBox *employeeCheck;  // "Employee"
    QCheckBox *workgroupCheck; // "Workgroup"
    QComboBox *periodLookup;
    QLineEdit *employeeEdit;
    QComboBox *workgroupLookup;
    QLabel *fromDate;
    QLabel *toDate;
    RecordGridWidget *grid;
    QFrame *procedurePanel;
    // Hidden; covers the form with its bar while the payment history is rebuilt.
    QFrame *progressPanel;
    QProgressBar *rebuildProgress;
    QMenu *options;

    void editTable();
    void closeHistory();
    void printReport();
    void exportToExcel();
    void changeUifStatus();
    void markAll(const QString &status);
    void recalculateAllUif();
    void takeHoursFromHistory();
    void takeDaysFromHistory();
    void rebuildHistory();

private:
    QWidget *buildFilters();
    void buildMenus();
    QFrame *buildProcedurePanel();
    QFrame *buildProgressPanel();
    void filterChanged();
    void setCompanyChoice(const char *field, const QVariant &value);
    bool confirmed(const QString &question);
    void run(const std::function<void()> &step);
    void showCurrent();

    DataModule &data_;
    DocumentOpener &opener_;
    ShowReport showReport_;
    PaysheetHistoryView view_;
    GridModel *model_;
};

// Shows the form modally over `parent`.
void runPaysheetHistory(DataModule &data, QWidget *parent);

} // namespace velder
