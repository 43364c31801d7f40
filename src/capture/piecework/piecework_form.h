// "Piecework and Costing": the bundle list with its new-bundle panel, the
// current bundle's lines and statistics, and the report page's period
// selectors.  Every step is a logic function of this folder's rooms; the form
// gathers what was typed and shows the result.
#pragma once

#include "capture/piecework/bundles/new_bundle.h"
#include "capture/piecework/labourcost/labour_cost_summaries.h"
#include "capture/piecework/piecework_line_one.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace velder {

class DocumentOpener;
struct ExchangeAccess;
class FtpTransport;
class SecretStore;
class GridModel;
struct LabourCostHeading;
class NavigatorWidget;
class RecordGridWidget;
class ScopedOpen;
class DataModule;
class TypedDateEdit;
struct Session;

class PieceworkForm : public QDialog {
    Q_OBJECT
public:
    // Reports go to `preview` (the program's preview when none is given).
    PieceworkForm(Session &session, DataModule &data, DocumentOpener &opener,
                  ReportPreview preview = {}, QWidget *parent = nullptr);
    ~PieceworkForm() override;

    QLabel *captionLabel;
    QPushButton *closeButton;
    QTabWidget *pages; // "Bundle List", "Bundle", "Report"

    // "Bundle List"
    RecordGridWidget *bundleGrid;
    NavigatorWidget *listNavigator;
    QPushButton *downloadButton;
    QPushButton *uploadButton;
    QPushButton *addButton;
    QPushButton *deleteButton;
    QPushButton *showPostedButton;
    QPushButton *showNotPostedButton;
    QPushButton *removeFilterButton;
    QPushButton *postAllButton;
    QWidget *addPanel;
    QLineEdit *numberEdit;
    QLineEdit *periodEdit;
    QComboBox *workgroupBox;
    QComboBox *activityBox;
    QComboBox *costingBox;
    TypedDateEdit *dateEdit;
    QLineEdit *weekEdit;
    QComboBox *typeBox;
    QComboBox *addScale;
    QPushButton *addOk;
    QPushButton *addCancel;

    // "Bundle"
    QLabel *noValue;
    QLabel *workgroupValue;
    QLabel *activityValue;
    QLabel *costingValue;
    NavigatorWidget *bundleNavigator;
    QTabWidget *bundlePages; // "Spreadsheet", "Stat + Recalc"
    QTableView *lineGrid;
    QPushButton *deleteLineButton;
    QPushButton *shareButton;
    QPushButton *hoursButton;
    QPushButton *printSheetButton;
    QPushButton *applyScaleButton;
    QPushButton *minWageButton;
    QComboBox *sheetScale;
    QWidget *sharePanel;
    QLineEdit *shareEdit;
    QPushButton *divideButton;
    QWidget *hoursPanel;
    QLineEdit *hoursEdit;
    QPushButton *enterButton;
    QPushButton *stdDevButton;
    QComboBox *statScale;
    QPushButton *recalcButton;

    // "Report": "Costing Account", "Activity", "Workgroup", "Activities per Account"
    QLabel *reportHeading;
    QTabWidget *reportPages;
    std::array<QComboBox *, 4> fromBoxes;
    std::array<QComboBox *, 4> toBoxes;
    std::array<QPushButton *, 4> createButtons;
    std::array<QPushButton *, 4> printButtons;
    std::array<QPushButton *, 4> exportButtons;
    // The summary's rows; for activities per account the accounts, and
    // accountActivityGrid the current account's activities.
    std::array<QTableWidget *, 4> summaryGrids;
    QTableWidget *accountActivityGrid;

    // The file server "Download Data" and "Upload Data" reach.
    void setExchange(FtpTransport &ftp, SecretStore &secrets);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *headerStrip();
    QWidget *listPage();
    QWidget *makeAddPanel(QWidget *page);
    QWidget *bundlePage();
    QWidget *spreadsheetPage();
    QWidget *fillPanel(const QString &caption, const QString &button, QLineEdit *&edit,
                       QPushButton *&ok, QWidget *page);
    QWidget *statisticsPage();
    QWidget *reportPage();
    QWidget *reportSubPage(int page);
    void pageChanged(int page);
    void showHeading();
    void createReport(int subject);
    void useSummary(int subject, const std::function<void(const LabourCostHeading &)> &use);
    void printReport(int subject);
    void exportReport(int subject);
    bool summaryEmpty(int subject) const;
    void showSummary(int subject);
    void showAccountActivities(int account);
    // The list and the bundle page after the bundles moved or changed.
    void showBundles();
    void showBundle();
    void applyPostedLock();
    void showScale(int method);
    void scaleChosen(int method);
    void openAddPanel();
    void storeNewBundle();
    void closeAddPanel();
    void closeFillPanels();
    void fillLines(QLineEdit *edit, QWidget *panel,
                   std::optional<QString> (*fill)(DataModule &, const QString &));
    // Runs an operation on the current bundle after what was typed is
    // stored, then shows its warning or its result.
    void workOnBundle(std::optional<QString> (*operation)(DataModule &));
    NavigatorWidget *makeBundleNavigator(QWidget *page);
    static QPushButton *pushButton(const QString &caption, QLayout *row, QWidget *parent);
    // "Download Data" and "Upload Data".
    void exchangeData(void (*step)(const ExchangeAccess &, DataModule &));
    bool postTyping();

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    ReportPreview preview_;
    FtpTransport *ftp_ = nullptr;
    SecretStore *secrets_ = nullptr;
    std::vector<std::unique_ptr<ScopedOpen>> open_;
    FieldEditors figures_;
    GridModel *bundleModel_;
    GridModel *lineModel_;
    NewBundle newBundle_;
    // The lines' rule of line 1 from this opening to the closing.
    std::optional<PieceworkLineOneRule> lineOneRule_;
    // What "Create Report" made on each sub-page, and for which periods.
    std::array<QList<LabourCostRow>, 3> summaries_;
    QList<AccountActivities> accountSummary_;
    std::array<PeriodRange, 4> summaryRanges_;
};

void runPiecework(Session &session, DataModule &data, DocumentOpener &opener, SecretStore &secrets,
                  QWidget *parent);

} // namespace velder
