// The UIF processing's controls on the journal dialog's "UIFDeclaration"
// pages: on "Create and Send UIF File" the period range, the report month,
// the ceiling, the processing buttons and the company totals; the page
// "Other UIF Reports" with its two name lists.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velder {

class DocumentOpener;
class DataModule;
struct Session;

class UifDeclarationPages : public QObject {
public:
    // `moreThanOneMonth` is the dialog's MultiMonthRun.
    UifDeclarationPages(Session &session, DataModule &data, DocumentOpener &opener,
                        bool &moreThanOneMonth, QWidget *dialog);

    // The controls placed on "Create and Send UIF File".
    QWidget *processingBox() const { return processingBox_; }
    // The page "Other UIF Reports".
    QWidget *reportsPage() const { return reportsPage_; }

    // When the dialog shows: the ceiling, the periods and the report months.
    void dialogShown();

    // Shows the company totals again after another step wrote them.
    void totalsChanged();

    // The processing alone, for the Namibia panel too.
    void processHistory();

    // Shows FR_WVFverslag; the program's preview unless a test replaces it.
    ReportPreview preview;
    // The declaration file's writer, which the run of more than one month
    // calls after the processing; the dialog sets it.
    std::function<void()> writeFile;

    QComboBox *firstPeriodCombo = nullptr;     // "Begin periode"
    QComboBox *lastPeriodCombo = nullptr;      // "Eind periode"
    QComboBox *reportMonthCombo = nullptr;     // "Verslag maand"
    QLineEdit *ceilingEdit = nullptr;          // "WVF Plafon "
    QPushButton *processAloneButton = nullptr; // hidden: the processing alone
    QPushButton *processOneMonthButton = nullptr;
    QPushButton *buildFileButton = nullptr; // "Bou UIF lêer": the dialog connects it
    QPushButton *processMonthsButton = nullptr;
    QPushButton *showReportButton = nullptr;
    QPushButton *inactiveNamesButton = nullptr;
    QPushButton *allNamesButton = nullptr;
    QPushButton *previewButton = nullptr; // hidden: the report as it stands

private:
    QWidget *buildProcessingBox(QWidget *dialog);
    QWidget *buildReportsPage(QWidget *dialog);
    QComboBox *periodBox(const char *name, const QString &field, QWidget *parent);
    void fillPeriodBoxes();
    void choosePeriod(QComboBox *box, const QString &field);

    void reportMonthChosen();
    void processOneMonth();
    void processMonths();
    void showReport();
    void printNameList(bool notActiveOnly);
    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    bool &moreThanOneMonth_;
    FieldEditors totals_;
    QWidget *processingBox_ = nullptr;
    QWidget *reportsPage_ = nullptr;
};

} // namespace velder
