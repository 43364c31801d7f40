// The journal dialog JournalDialog: the one window of the payment
// history and SARS returns, which also carries the UIF, ETI and Namibia
// work.  Nine pages (pageTabs) in the order the main window selects them
// by: "IRP5 Procedure", "Duplicate Payroll", "Payment history", "Tax codes",
// "Creator info", "IRP5 / IT3(a)", "WVF / UIF", "Warnings" and "IRP5 / UIF
// Text files".  Its create, show and close handlers are JournalLife; the
// "Tax Period" page's rules are tax_period.h.  Pages and commands still to
// come say that they are not available yet.
#pragma once

#include "payrolls/open/delete_payroll.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/launcher/launcher.h"
#include "platform/report/positioned_layout_gui.h"
#include "returns/journal/journal_life.h"
#include "returns/uif/declaration/uif_declaration_file.h"
#include "returns/uif/ui19/employer_signature.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace velder {

class CertificateLinesPage;
class CertificateProcessWidget;
class DocumentOpener;
class EtiMonthsPage;
class HistoryPage;
class MailSettings;
class MailTransport;
class NamibiaPage;
class PeriodsPage;
class RegistrationFilePage;
class SarsFilePage;
class TaxCodesPage;
class DataModule;
class UifDeclarationPages;
class UifNameListPage;
class OldUi19Page;
class Ui19MonthlyPage;
class WorkSchedulePage;
struct Session;

class JournalDialog : public QDialog {
public:
    // Runs the create handler: the settings are read and rewritten here.
    JournalDialog(Session &session, DataModule &data, DocumentOpener &opener,
                  const MailSettings &mail, QWidget *parent = nullptr);
    ~JournalDialog() override;

    // The main window's "&IRP5 / IT3a Submissions": every page but "WVF / UIF",
    // on "IRP5 / IT3(a)" and its "Tax Period".
    void showIrp5Pages();
    // "&UIF Declaration": the page "WVF / UIF" alone, on the UIF file.
    void showUifPages();

    JournalLife &life() { return life_; }

    // The page indexes of pageTabs.
    enum Page {
        ProcedurePage,
        DuplicatePage,
        HistoryPage,
        TaxCodesPage,
        CreatorPage,
        CertificatePage,
        UifPage,
        WarningsPage,
        TextFilesPage,
    };

    QMenuBar *mainMenu = nullptr;
    QMenu *optionsMenu = nullptr;
    QTabWidget *pageTabs = nullptr;
    QTabWidget *irp5StepTabs = nullptr; // inside "IRP5 / IT3(a)"
    QTabWidget *irp5DetailTabs = nullptr;
    QTabWidget *uifTabs = nullptr;            // inside "WVF / UIF"
    QTabWidget *uifDeclarationTabs = nullptr; // inside "UIFDeclaration"

    velder::HistoryPage *historyPage = nullptr;   // "Payment history"
    velder::TaxCodesPage *taxCodesPage = nullptr; // "Tax codes"
    // The password that "Redigeer" of the history asks, set by the entry that
    // shows the dialog; without one the history stays read-only.
    ConfirmLogin confirmLogin;

    QPlainTextEdit *helpMemo = nullptr;         // "IRP5.hlp", hidden
    QPushButton *clearWarningsButton = nullptr; // "Clear Warnings"

    // "Tax Period"
    QComboBox *reconPeriodBox = nullptr; // the reconciliation period
    QLabel *returnNameLabel = nullptr;   // the return
    QComboBox *taxYearBox = nullptr;
    QLabel *firstDayDisplay = nullptr; // first day of the tax period
    QLabel *lastDayDisplay = nullptr;  // last day
    QMenu *lastDayMenu = nullptr;
    QPushButton *changeTaxPeriodButton = nullptr;
    QPushButton *endOfAugustButton = nullptr;

    QPushButton *printCertificatesButton = nullptr;   // "Druk sertifikate", hidden
    CertificateProcessWidget *processPage = nullptr;  // "Process and Recon"
    CertificateLinesPage *certificateLines = nullptr; // "Certificate"

    SarsFilePage *sarsFilePage = nullptr;                 // "Create SARS File"
    RegistrationFilePage *registrationFilePage = nullptr; // "ITReg"
    QLineEdit *sarsFileNameEdit = nullptr;                // the SARS file's name, on that page
    QLineEdit *minimumWageEdit = nullptr;                 // "ETI": "Minimum Wage pm"
    EtiMonthsPage *etiMonthsPage = nullptr;               // "ETI": its month rows and their exports
    NamibiaPage *namibia = nullptr;                       // "Namibia"
    QPushButton *namibiaMedicalAidButton = nullptr; // "Namibia IRP5 (With Medical Aid)", on it
    // Shows the Namibian certificates; tests hand in their own.
    PositionedPreview previewCertificates;

    // "WVF / UIF": the name list and the UIF processing
    UifNameListPage *nameListPage = nullptr; // "Naamlys"
    UifDeclarationPages *uifDeclaration = nullptr;
    PeriodsPage *periodsPage = nullptr;           // "Periods": the month map
    OldUi19Page *oldUi19Page = nullptr;           // "Old UI19a Report", its tab hidden
    Ui19MonthlyPage *ui19Page = nullptr;          // "UI19 Monthly Report"
    WorkSchedulePage *workSchedulePage = nullptr; // "Workschedule"

    // The employer's signature for the UI-19 forms, loaded each time the
    // dialog shows.
    EmployerSignature signature;
    void loadSignature();

    // The month map repaired before a UI-19, work schedule or reconciliation.
    void checkMonthPeriods();
    // "Process UIF Data" of a pop-up menu attached to no control.
    void processUifData();
    // "6." "Rekonsiliasie": the month map repaired, the progress bar sized,
    // then ReconciliationForm.
    void showReconciliation();

    // The UIF file (uif_file_pages_gui.cpp)
    QLineEdit *uifNumberEdit = nullptr;         // WVFNommer
    QComboBox *payrollIdBox = nullptr;          // the payroll id, the file's suffix
    QLabel *uifFileNameLabel = nullptr;         // the file name's caption
    QLineEdit *uifFileEdit = nullptr;           // the file's full path
    QLineEdit *previousReturnEdit = nullptr;    // the month last e-mailed
    QLineEdit *uifMailboxEdit = nullptr;        // the recipient, on "UIF Office Details"
    QLineEdit *subjectEdit = nullptr;           // the subject
    QLineEdit *recipientEdit = nullptr;         // the recipient, on "Create and Send UIF File"
    QPushButton *editRecipientButton = nullptr; // "Edit" the recipient
    QPushButton *saveRecipientButton = nullptr; // "Save" the recipient
    QLineEdit *senderEdit = nullptr;            // the sender
    QComboBox *uifIndicatorBox = nullptr;       // Indikator
    QPushButton *writeUifFileButton = nullptr;  // hidden: the writer alone
    QPushButton *sendMailButton = nullptr;      // "Send E-Mail"
    QPushButton *exportToExcelButton = nullptr; // "Export To Excel"
    QPushButton *previewButton = nullptr;       // "Preview"
    QPushButton *oldSendButton = nullptr;       // "OLD Send UIF File - do not use"
    QPushButton *procedureHelpButton = nullptr; // "Hulp prosedure"
    QWidget *uifPreviewTab = nullptr;           // "UIF Text File Preview"
    QPlainTextEdit *uifPreviewMemo = nullptr;
    QLineEdit *previewFileEdit = nullptr;
    QPushButton *viewPreviewFileButton = nullptr;
    // The panel "NAMIBIA" (social_security_panel_gui.cpp)
    QPushButton *processSocialSecurityButton = nullptr;    // "Process payment history"
    QPushButton *createSocialSecurityFileButton = nullptr; // "Create SS File"
    QPushButton *writeSocialSecurityFileButton =
        nullptr;                                       // hidden: the social security writer alone
    QPushButton *socialSecurityReportButton = nullptr; // "Show Namibia SS Report"
    // Starts "SendData.exe" of the program folder; tests hand in their own.
    std::unique_ptr<Launcher> launcher;
    // Sends the declaration file; tests hand in their own.
    std::unique_ptr<MailTransport> mailTransport;

    QPlainTextEdit *warningsMemo = nullptr; // "foute.txt"
    QLineEdit *textFileEdit = nullptr;
    QPushButton *viewIrp5FileButton = nullptr;
    QPushButton *viewUifFileButton = nullptr;
    QPlainTextEdit *textFileMemo = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildMenu();
    QWidget *procedurePage();
    QWidget *duplicatePage();
    QWidget *creatorPage();
    QWidget *diplomaticIndemnity(QWidget *page);
    QWidget *certificatePage();
    QWidget *taxPeriodPage();
    QWidget *etiPage();
    QWidget *namibiaPage();
    QWidget *uifPage();
    QWidget *uifOfficePage();
    QWidget *uifEmployerPage();
    QWidget *uifProcedurePage();
    QWidget *uifFilePage();
    QWidget *uifMailBox(QWidget *page);
    QWidget *uifPreviewPage();
    QWidget *warningsPage();
    QWidget *textFilesPage();
    QWidget *notBuiltPage(const QString &caption);
    QTabWidget *pageControl(const QString &name, const QStringList &notBuilt);
    void applyStart(const JournalStart &start);
    void setEnglishTexts();

    // Handlers
    void taxYearChanged();
    void reconPeriodChanged();
    void payrollIdChanged();
    void buildUifFile();
    UifDeclarationFile writeUifFile();
    using DeclarationWriter = std::function<UifDeclarationFile(
        Session &, DataModule &, const QString &payMonth, const QString &suffix)>;
    UifDeclarationFile writeShown(const DeclarationWriter &write);
    QWidget *socialSecurityBox(QWidget *page);
    void processSocialSecurity();
    void createSocialSecurityFile();
    UifDeclarationFile writeSocialSecurity();
    void showSocialSecurityReport();
    void sendUifMail();
    void exportUifReport();
    void editRecipient();
    void saveRecipient();
    void setRecipientEditable(bool editable);
    void previewUifFile();
    void viewPreviewFile();
    void showDeclarationFile(const QString &name);
    void pageChanged(int index);
    bool viewFile(QPlainTextEdit *memo, const std::function<QString()> &read);
    void runStep(const std::function<void()> &step);
    QString selectedReconPeriod() const;

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    const MailSettings &mail_;
    JournalLife life_;
    FieldEditors company_;
    FieldEditors creator_;
    int shownPage_ = -1;
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace velder
