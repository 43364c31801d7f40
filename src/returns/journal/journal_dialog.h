// The journal dialog JournalDialog: the one window of the payment
// history and SARS returns, which also carries the UIF, ETI and Namibia
// work.  Nine pages (PageControl3) in the order the main window selects them
// by: "IRP5 Procedure", "Duplicate Payroll", "Payment history", "Tax codes",
// "Creator info", "IRP5 / IT3(a)", "WVF / UIF", "Warnings" and "IRP5 / UIF
// Text files".  Its create, show and close handlers are JournalLife; the
// "Tax Period" page's rules are tax_period.h.  Pages and commands still to
// come say that they are not available yet.
#pragma once

#include "payrolls/delete_payroll.h"
#include "platform/forms/field_editors_gui.h"
#include "platform/launcher/launcher.h"
#include "platform/report/positioned_layout_gui.h"
#include "returns/journal/journal_life.h"
#include "returns/uif/employer_signature.h"
#include "returns/uif/uif_declaration_file.h"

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

    // The page indexes of PageControl3.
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

    QMenuBar *MainMenu1 = nullptr;
    QMenu *Options1 = nullptr;
    QTabWidget *PageControl3 = nullptr;
    QTabWidget *PageControl5 = nullptr; // inside "IRP5 / IT3(a)"
    QTabWidget *PageControl2 = nullptr;
    QTabWidget *PageControl1 = nullptr; // inside "WVF / UIF"
    QTabWidget *PageControl4 = nullptr; // inside "UIFDeclaration"

    velder::HistoryPage *historyPage = nullptr;   // "Payment history"
    velder::TaxCodesPage *taxCodesPage = nullptr; // "Tax codes"
    // The password that "Redigeer" of the history asks, set by the entry that
    // shows the dialog; without one the history stays read-only.
    ConfirmLogin confirmLogin;

    QPlainTextEdit *RichEdit1 = nullptr; // "IRP5.hlp", hidden
    QPushButton *BitBtn7 = nullptr;      // "Clear Warnings"

    // "Tax Period"
    QComboBox *ComboBox3 = nullptr; // the reconciliation period
    QLabel *Label7 = nullptr;       // the return
    QComboBox *DBComboBox7 = nullptr;
    QLabel *DBEdit17 = nullptr; // first day of the tax period
    QLabel *DBEdit18 = nullptr; // last day
    QMenu *PopupMenu3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button7 = nullptr;

    QPushButton *SpeedButton3 = nullptr;              // "Druk sertifikate", hidden
    CertificateProcessWidget *processPage = nullptr;  // "Process and Recon"
    CertificateLinesPage *certificateLines = nullptr; // "Certificate"

    SarsFilePage *sarsFilePage = nullptr;                 // "Create SARS File"
    RegistrationFilePage *registrationFilePage = nullptr; // "ITReg"
    QLineEdit *Edit16 = nullptr;          // the SARS file's name, on that page
    QLineEdit *Edit15 = nullptr;          // "ETI": "Minimum Wage pm"
    EtiMonthsPage *etiMonthsPage = nullptr; // "ETI": DBGrid8 and PopupMenu6
    NamibiaPage *namibia = nullptr;       // "Namibia"
    QPushButton *Button4 = nullptr;       // "Namibia IRP5 (With Medical Aid)", on it
    // Shows the Namibian certificates; tests hand in their own.
    PositionedPreview previewCertificates;

    // "WVF / UIF": the name list and the UIF processing
    UifNameListPage *TabSheet1 = nullptr; // "Naamlys"
    UifDeclarationPages *uifDeclaration = nullptr;
    PeriodsPage *periodsPage = nullptr;           // "Periods": the month map
    OldUi19Page *oldUi19Page = nullptr;           // "Old UI19a Report", its tab hidden
    Ui19MonthlyPage *ui19Page = nullptr;          // "UI19 Monthly Report"
    WorkSchedulePage *workSchedulePage = nullptr; // "Workschedule"

    // The employer's signature for the UI-19 forms, loaded each time the
    // dialog shows.
    EmployerSignature CDS_Signature;
    void LoadSignature();

    // The month map repaired before a UI-19, work schedule or reconciliation.
    void CheckMonthPeriods();
    // "Process UIF Data" of a pop-up menu attached to no control.
    void Calculate1Click();
    // "6." "Rekonsiliasie": the month map repaired, the progress bar sized,
    // then ReconciliationForm.
    void SpeedButton5Click();

    // The UIF file (uif_file_pages_gui.cpp)
    QLineEdit *DBEdit15 = nullptr;    // WVFNommer
    QComboBox *ComboBox2 = nullptr;   // the payroll id, the file's suffix
    QLabel *Label13 = nullptr;        // the file name's caption
    QLineEdit *Edit1 = nullptr;       // the file's full path
    QLineEdit *Edit4 = nullptr;       // the month last e-mailed
    QLineEdit *Edit21 = nullptr;      // the recipient, on "UIF Office Details"
    QLineEdit *Edit26 = nullptr;      // the subject
    QLineEdit *Edit23 = nullptr;      // the recipient, on "Create and Send UIF File"
    QPushButton *BitBtn46 = nullptr;  // "Edit" the recipient
    QPushButton *BitBtn47 = nullptr;  // "Save" the recipient
    QLineEdit *Edit24 = nullptr;      // the sender
    QComboBox *DBComboBox5 = nullptr; // Indikator
    QPushButton *BitBtn4 = nullptr;   // hidden: the writer alone
    QPushButton *BitBtn5 = nullptr;   // "Send E-Mail"
    QPushButton *BitBtn12 = nullptr;  // "Export To Excel"
    QPushButton *BitBtn48 = nullptr;  // "Preview"
    QPushButton *BitBtn20 = nullptr;  // "OLD Send UIF File - do not use"
    QPushButton *Button9 = nullptr;   // "Hulp prosedure"
    QWidget *TabSheet28 = nullptr;    // "UIF Text File Preview"
    QPlainTextEdit *Memo12 = nullptr;
    QLineEdit *Edit25 = nullptr;
    QPushButton *BitBtn49 = nullptr;
    // The panel "NAMIBIA" (social_security_panel_gui.cpp)
    QPushButton *BitBtn24 = nullptr; // "Process payment history"
    QPushButton *BitBtn22 = nullptr; // "Create SS File"
    QPushButton *BitBtn23 = nullptr; // hidden: the social security writer alone
    QPushButton *BitBtn25 = nullptr; // "Show Namibia SS Report"
    // Starts "SendData.exe" of the program folder; tests hand in their own.
    std::unique_ptr<Launcher> launcher;
    // Sends the declaration file; tests hand in their own.
    std::unique_ptr<MailTransport> mailTransport;

    QPlainTextEdit *Memo1 = nullptr; // "foute.txt"
    QLineEdit *Edit3 = nullptr;
    QPushButton *BitBtn8 = nullptr;
    QPushButton *BitBtn10 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;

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
    void ComboBox2Change();
    void BitBtn9Click();
    UifDeclarationFile BitBtn4Click();
    using DeclarationWriter = std::function<UifDeclarationFile(
        Session &, DataModule &, const QString &payMonth, const QString &suffix)>;
    UifDeclarationFile writeShown(const DeclarationWriter &write);
    QWidget *socialSecurityBox(QWidget *page);
    void BitBtn24Click();
    void BitBtn22Click();
    UifDeclarationFile BitBtn23Click();
    void BitBtn25Click();
    void BitBtn5Click();
    void BitBtn12Click();
    void BitBtn46Click();
    void BitBtn47Click();
    void setRecipientEditable(bool editable);
    void BitBtn48Click();
    void BitBtn49Click();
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
