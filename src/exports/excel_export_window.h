// "Export To Excel": the button panel (Panel3), the period range (Panel2)
// and the progress panel (Panel1), one at a time.  Each export runs in the
// progress frame: only Panel1 shows, the window cannot be closed, and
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

    QWidget *Panel1 = nullptr; // progress
    QWidget *Panel2 = nullptr; // period range
    QWidget *Panel3 = nullptr; // buttons
    QLabel *Label1 = nullptr;  // "PAYSHEET HISTORY UNEDITED"
    QLabel *Label2 = nullptr;  // "PAYSHEET DATA  AFTER  ANY CORRECTIONS"
    QLabel *MonthMapNotice = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr,
                *Button9 = nullptr, *Button10 = nullptr;
    QComboBox *BeginPer = nullptr; // "From Period:"
    QComboBox *EindPer = nullptr;  // "To Period:"
    QProgressBar *ProgressBar1 = nullptr;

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
