// ReconciliationForm, "IRP5 Rekonsiliasie": the month map "Rekon" with its period
// ranges, the thirteen figures of the reconciliation (reconciliation.h),
// the list of amounts the certificates do not reflect, the three checks of
// the data, the print of the form, the CSV export and the way on to posting
// the return (ReconPostDialog).  The reconciliation runs when the form shows;
// it steps the journal dialog's progress bar as well as its own.  "Recon
// Post" stays disabled when the reconciliation failed.
#pragma once

#include "platform/forms/pieces/print_window_gui.h"
#include "returns/recon/reconciliation.h"

#include <QDialog>
#include <QList>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace velder {

class DocumentOpener;
class FieldEditors;
class GridModel;
class RecordGridWidget;
class DataModule;
struct ReconCheck;

class ReconciliationForm : public QDialog {
public:
    // `journalBar`: the journal dialog's progress bar, already sized for the
    // run; nullptr when there is none.
    ReconciliationForm(Session &session, DataModule &data, DocumentOpener &opener,
                       QProgressBar *journalBar, QWidget *parent = nullptr);
    ~ReconciliationForm() override;

    const ReconFigures &figures() const { return figures_; }

    RecordGridWidget *monthsGrid = nullptr;
    QMenu *gridMenu = nullptr;                // "Export to Excel"
    QComboBox *startPeriodComboBox = nullptr; // StartPer
    QComboBox *endPeriodComboBox = nullptr;   // EndPer
    QLabel *payrollNameLabel = nullptr;
    QList<QLineEdit *> edits; // the figure boxes, named by their ReconFigures member
    QPlainTextEdit *notReflectedMemo = nullptr; // the amounts not reflected
    QFrame *checkPanel = nullptr;
    QPlainTextEdit *checkMemo = nullptr;
    QPushButton *checkOkayButton = nullptr; // "Okay"
    QProgressBar *progressBar = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *reconPostButton = nullptr;       // "Recon Post"
    QPushButton *notReflectedButton = nullptr;    // shows or hides notReflectedMemo
    QPushButton *periodSequenceButton = nullptr;  // "Check Period Sequence"
    QPushButton *missingPeriodsButton = nullptr;  // "Missing Periods in History"
    QPushButton *uncodedAccountsButton = nullptr; // "Accounts not Coded"
    QPushButton *exportButton = nullptr;          // the CSV export
    QPushButton *exitButton = nullptr;            // "&Uitgang"

    // The print dialog and the form onto the printer; tests hand in their own.
    PrintWindow printForm = printWindowImage;

    void reconcileFigures();
    void printReport();
    void reconPost();
    void toggleNotReflected();
    void showPeriodSequence();
    void closeCheck();
    void showMissingPeriods();
    void showUncodedAccounts();
    void exportToExcel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *monthGrid();
    QWidget *figureBoxes();
    QWidget *buttonRow();
    void buildPanels();
    void showFigures();
    void showCheck(const ReconCheck &check);
    void rowChosen(int row);
    void periodChosen();
    void showMonths();
    void step();

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    QProgressBar *journalBar_;
    std::unique_ptr<Table> monthMap_;
    std::unique_ptr<Table> periods_;
    std::unique_ptr<FieldEditors> range_;
    GridModel *months_ = nullptr;
    ReconFigures figures_;
    bool shown_ = false;
};

} // namespace velder
