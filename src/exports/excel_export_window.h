// "Export To Excel": the button panel, the period range and the progress
// panel, one at a time.  Each export runs in the progress frame: only the
// progress panel shows, the window cannot be closed, and
// whatever the export's end (done or failed with its message shown) the
// button panel comes back.
#pragma once

#include "exports/export_hooks.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace velder {

class ExcelExport;

class ExcelExportWindow : public QDialog {
public:
    // Raises Error when the tables of the exports cannot be opened.
    ExcelExportWindow(Session &session, DataModule &data, DocumentOpener &opener,
                      ExportWindowHooks hooks, const QString &payrollName, QWidget *parent);
    ~ExcelExportWindow() override;

    ExcelExport &state() { return *state_; }
    bool exporting() const { return exporting_; }

    QWidget *progressPanel = nullptr;
    QWidget *periodPanel = nullptr;
    QWidget *buttonPanel = nullptr;
    QLabel *uneditedHeading = nullptr;  // "PAYSHEET HISTORY UNEDITED"
    QLabel *correctedHeading = nullptr; // "PAYSHEET DATA  AFTER  ANY CORRECTIONS"
    QLabel *monthMapNotice = nullptr;
    QPushButton *paysheetHistoryButton = nullptr;
    QPushButton *summaryOfEarningsButton = nullptr;
    QPushButton *twelveMonthAnalysisButton = nullptr;
    QPushButton *coidaReportButton = nullptr;
    QPushButton *summaryPerPeriodButton = nullptr;
    QPushButton *summaryPerMonthButton = nullptr;
    QPushButton *equityReportButton = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *exportButton = nullptr; // the period range's
    QPushButton *cancelButton = nullptr; // the period range's
    QComboBox *beginPer = nullptr;       // "From Period:"
    QComboBox *eindPer = nullptr;        // "To Period:"
    QProgressBar *progressBar = nullptr;

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildButtonPanel();
    void buildPeriodPanel();
    void buildProgressPanel();
    void fillPeriodLists();
    void showOnly(QWidget *panel, int height);
    void choosePeriods(int kind);
    void runExport(QPushButton *button, const ExportStep &step, bool monthly);
    bool runInProgressFrame(const ExportStep &step);

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    ExportWindowHooks hooks_;
    std::unique_ptr<ExcelExport> state_;
    bool exporting_ = false;
};

// The main window's "Export to Excel".
void runExcelExport(Session &session, DataModule &data, DocumentOpener &opener,
                    const ExportWindowHooks &hooks, const QString &payrollName, QWidget *parent);

} // namespace velder
