// The journal dialog's frame: its pages, menu, life and the handlers of its
// own controls.  The pages are laid out in journal_pages_gui.cpp.
#include "returns/journal/journal_dialog.h"

#include "core/program_settings.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/mail/curl_mail_transport.h"
#include "returns/history/history_page_gui.h"
#include "returns/journal/periods_page_gui.h"
#include "returns/journal/tax_codes_page_gui.h"
#include "returns/namibia/namibia_page_gui.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "returns/uif/namelist/uif_name_list_page_gui.h"
#include "returns/uif/ui19/old_ui19_page_gui.h"
#include "returns/uif/ui19/ui19_monthly_page_gui.h"
#include "returns/uif/workschedule/work_schedule_page_gui.h"
#include "setup/company/signature.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The English texts of the controls the dialog has, by object name.
const struct {
    const char *control;
    const char *text;
} EnglishTexts[] = {
    {"creationDateLabel", "Date of creation of file"},
    {"generationLabel", "Generation number"},
    {"firstDayLabel", "First day of financial year"},
    {"lastDayLabel", "Last day of financial year"},
    {"checkTaxPeriodLabel", "Tax year"},
    {"generationHistoryLabel", "Generation number history"},
};

} // namespace

JournalDialog::JournalDialog(Session &session, DataModule &data, DocumentOpener &opener,
                             const MailSettings &mail, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener), mail_(mail),
      life_(session, data, mail), company_(data.company, session.prompt),
      creator_(data.payrollCreator, session.prompt)
{
    launcher = std::make_unique<ProcessLauncher>(session.programFolder);
    mailTransport =
        std::make_unique<CurlMailTransport>(ProgramSettings(session.programFolder).mailCaBundle());
    setObjectName(QStringLiteral("TabbedJoernaalDlg"));
    setWindowTitle(pick(session.english,
                        QStringLiteral("Joernale, Besigtig en Redigering van Geskiedenis"),
                        QStringLiteral("Journals, Viewing and editing of payment history")));
    data.payrollCreator.close();
    const JournalStart start = life_.create();

    auto *layout = new QVBoxLayout(this);
    buildMenu();
    layout->setMenuBar(mainMenu);
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("pageTabs"));
    pageTabs->addTab(procedurePage(), QStringLiteral("IRP5 Procedure"));
    pageTabs->addTab(duplicatePage(), QStringLiteral("Duplicate Payroll"));
    historyPage = new velder::HistoryPage(
        session, data, opener, [this](Table &users) { return confirmLogin && confirmLogin(users); },
        this);
    historyPage->addOptionItems(optionsMenu);
    pageTabs->addTab(historyPage, QStringLiteral("Payment history"));
    taxCodesPage = new velder::TaxCodesPage(session, this);
    pageTabs->addTab(taxCodesPage, QStringLiteral("Tax codes"));
    pageTabs->addTab(creatorPage(), QStringLiteral("Creator info"));
    pageTabs->addTab(certificatePage(), QStringLiteral("IRP5 / IT3(a)"));
    pageTabs->addTab(uifPage(), QStringLiteral("WVF / UIF"));
    pageTabs->addTab(warningsPage(), QStringLiteral("Warnings"));
    pageTabs->addTab(textFilesPage(), QStringLiteral("IRP5 / UIF Text files"));
    layout->addWidget(pageTabs);
    connect(pageTabs, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
    pageTabs->setCurrentIndex(CertificatePage);
    pageChanged(CertificatePage);

    applyStart(start);
    if (session.english)
        setEnglishTexts();
    resize(1000, 700);
}

JournalDialog::~JournalDialog() = default;

void JournalDialog::buildMenu()
{
    mainMenu = new QMenuBar(this);
    optionsMenu = mainMenu->addMenu(QStringLiteral("Options"));
    optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
}

void JournalDialog::applyStart(const JournalStart &start)
{
    helpMemo->setPlainText(start.help.value_or(QString()));
    payrollIdBox->setEditText(start.settings.uifSuffix);
    reconPeriodBox->setCurrentIndex(start.reconIndex);
    sarsFileNameEdit->setText(start.settings.sarsFileName);
    previousReturnEdit->setText(start.settings.previousUifReturn);
    uifFileEdit->setText(start.uifFile);
    uifMailboxEdit->setText(start.uifMailbox);
    recipientEdit->setText(start.uifMailbox);
    if (start.mailUser)
        senderEdit->setText(*start.mailUser);
}

void JournalDialog::setEnglishTexts()
{
    setWindowTitle(QStringLiteral("Journals, Viewing and editing of payment history"));
    for (const auto &english : EnglishTexts)
        if (auto *label = findChild<QLabel *>(QString::fromLatin1(english.control)))
            label->setText(QString::fromLatin1(english.text));
}

void JournalDialog::showIrp5Pages()
{
    pageTabs->setTabVisible(UifPage, false);
    pageTabs->setCurrentIndex(CertificatePage);
    irp5StepTabs->setCurrentIndex(0);
}

void JournalDialog::showUifPages()
{
    pageTabs->setCurrentIndex(UifPage);
    for (int page = 0; page < pageTabs->count(); ++page)
        pageTabs->setTabVisible(page, page == UifPage);
    uifTabs->setCurrentIndex(1);
    uifDeclarationTabs->setCurrentIndex(3);
    setWindowTitle(QStringLiteral("UIF Declaration"));
}

void JournalDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    runStep([this] {
        life_.show();
        periodsPage->dialogShown(life_.monthMap(), data_.periods);
        loadSignature();
        ui19Page->dialogShown(life_.monthMap(), signature);
        workSchedulePage->dialogShown(life_.monthMap(), signature);
        oldUi19Page->dialogShown();
        company_.read();
        creator_.read();
    });
    namibia->showCodes();
    uifDeclaration->dialogShown();
    payrollIdChanged();
    reconPeriodChanged();
    if (pageTabs->currentIndex() == UifPage)
        nameListPage->pageShown();
}

void JournalDialog::done(int result)
{
    if (!closed_) {
        closed_ = true;
        runStep([this] {
            company_.post();
            if (data_.payrollCreator.isActive())
                creator_.post();
        });
        periodsPage->dialogClosing();
        ui19Page->dialogClosing();
        workSchedulePage->dialogClosing();
        oldUi19Page->dialogClosing();
        runStep([this] {
            life_.close({sarsFileNameEdit->text(), selectedReconPeriod(), uifMailboxEdit->text()});
        });
    }
    QDialog::done(result);
}

void JournalDialog::loadSignature()
{
    signature = velder::loadSignature(signatureFolder(session_));
}

void JournalDialog::runStep(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
}

// Leaving "Creator info" keeps what was typed on the company record.
void JournalDialog::pageChanged(int index)
{
    if (shownPage_ == CreatorPage && index != CreatorPage)
        runStep([this] { company_.post(); });
    if (shown_ && index == UifPage && shownPage_ != UifPage)
        nameListPage->pageShown();
    if (shownPage_ == HistoryPage && index != HistoryPage)
        historyPage->pageHidden();
    if (index == HistoryPage && shownPage_ != HistoryPage)
        historyPage->pageShown();
    shownPage_ = index;
    optionsMenu->menuAction()->setVisible(index == HistoryPage);
}

QString JournalDialog::selectedReconPeriod() const
{
    return reconPeriodBox->currentIndex() >= 0 ? reconPeriodBox->currentText() : QString();
}

// "Change TaxPeriod" and a tax year chosen: what was typed on the company
// and creator records is posted first, so the chosen year counts.
void JournalDialog::taxYearChanged()
{
    runStep([this] {
        company_.post();
        creator_.post();
        changeTaxPeriod(data_.company, data_.payrollCreator, session_.payrollFolder,
                        selectedReconPeriod(), life_.returnState);
    });
    creator_.read();
}

void JournalDialog::reconPeriodChanged()
{
    if (const auto label = returnLabel(selectedReconPeriod()))
        returnNameLabel->setText(*label);
}

// A viewer shows the file or, when it cannot be read, the error and an
// empty memo.
bool JournalDialog::viewFile(QPlainTextEdit *memo, const std::function<QString()> &read)
{
    memo->clear();
    return showingErrors(session_.prompt, [memo, &read] { memo->setPlainText(read()); });
}

} // namespace velder
