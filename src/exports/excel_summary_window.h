// "Excel Summary": the type of account summary chosen, then the workbook
// written with a bar and a caption that cycles "Exporting" .. "Exporting...".
// A finished export closes the window; a failed one shows why and gives the
// choice back.
#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velder {

class DocumentOpener;
class ExcelExport;
class DataModule;
struct Session;

class ExcelSummaryWindow : public QDialog {
public:
    // Raises Error when the tables of the summary cannot be opened.
    ExcelSummaryWindow(Session &session, DataModule &data, DocumentOpener &opener,
                      const QString &payrollName, QWidget *parent);
    ~ExcelSummaryWindow() override;

    QWidget *Panel1 = nullptr; // progress
    QLabel *Label1 = nullptr;  // "Exporting"
    QProgressBar *ProgressBar1 = nullptr;
    QWidget *Panel2 = nullptr; // choice
    QComboBox *ComboBox1 = nullptr;
    QWidget *Panel3 = nullptr; // buttons
    QPushButton *SpeedButton1 = nullptr; // "Export"
    QPushButton *SpeedButton2 = nullptr; // "Cancel"
    QTimer *Timer1 = nullptr;

    void SpeedButton1Click();
    void Timer1Timer();

private:
    void exportLayout();
    void choiceLayout();
    void placeCentred(int width, int height);

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    std::unique_ptr<ExcelExport> state_;
    QString masterIndex_;
};

// The main window's "Excel Summary".
void runExcelSummary(Session &session, DataModule &data, DocumentOpener &opener,
                     const QString &payrollName, QWidget *parent);

} // namespace velder
