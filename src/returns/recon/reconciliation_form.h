// ReconciliationForm, "IRP5 Rekonsiliasie": the month map "Rekon" with its period
// ranges, the thirteen figures of the reconciliation (reconciliation.h),
// the list of amounts the certificates do not reflect, the three checks of
// the data, the print of the form, the CSV export and the way on to posting
// the return (ReconPostDialog).  The reconciliation runs when the form shows;
// it steps the journal dialog's progress bar as well as its own.  "Recon
// Post" stays disabled when the reconciliation failed.
#pragma once

#include "platform/forms/print_window_gui.h"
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
    ReconciliationForm(Session &session, DataModule &data, DocumentOpener &opener, QProgressBar *journalBar,
               QWidget *parent = nullptr);
    ~ReconciliationForm() override;

    const ReconFigures &figures() const { return figures_; }

    RecordGridWidget *DBGrid1 = nullptr;
    QMenu *PopupMenu1 = nullptr;            // "Export to Excel"
    QComboBox *DBLookupComboBox1 = nullptr; // StartPer
    QComboBox *DBLookupComboBox2 = nullptr; // EndPer
    QLabel *StaticText1 = nullptr;          // the payroll's name
    QList<QLineEdit *> edits;               // Edit1 .. Edit13
    QPlainTextEdit *Memo1 = nullptr;        // the amounts not reflected
    QFrame *Panel2 = nullptr;
    QPlainTextEdit *Memo3 = nullptr;
    QPushButton *Button3 = nullptr; // "Okay"
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *SpeedButton2 = nullptr; // print
    QPushButton *SpeedButton3 = nullptr; // "Recon Post"
    QPushButton *Button1 = nullptr;      // shows or hides Memo1
    QPushButton *Button2 = nullptr;      // "Check Period Sequence"
    QPushButton *Button4 = nullptr;      // "Missing Periods in History"
    QPushButton *Button5 = nullptr;      // "Accounts not Coded"
    QPushButton *BitBtn2 = nullptr;      // the CSV export
    QPushButton *BitBtn1 = nullptr;      // "&Uitgang"

    // The print dialog and the form onto the printer; tests hand in their own.
    PrintWindow printForm = printWindowImage;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void BitBtn2Click();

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
