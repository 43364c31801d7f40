// The company dialog's frame: its pages, the close button, and what opening
// and closing it read and write.
#include "setup/company/company_dialog.h"

#include "core/program_name.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/mail/mail_setup.h"
#include "platform/prompt/prompt.h"
#include "setup/company/company_record_widget.h"
#include "setup/company/company_settings.h"
#include "setup/company/mail_setup_widget.h"
#include "setup/company/table_editor_widget.h"
#include "setup/company/upload_setup_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The company row first: the pages show it on its first record.
const std::array<Table DataModule::*, 11> OpenedTables = {
    &DataModule::company,
    &DataModule::debts,
    &DataModule::codes,
    &DataModule::payrollCreator,
    &DataModule::employees,
    &DataModule::paySheet,
    &DataModule::banks,
    &DataModule::allocationProjects,
    &DataModule::allocationActivities,
    &DataModule::accounts,
    &DataModule::periods,
};

} // namespace

CompanyDialog::CompanyDialog(Session &session, DataModule &data, MailTransport &transport,
                             SecretStore &secrets, QWidget *parent)
    : QDialog(parent), session_(session), secrets_(secrets)
{
    const bool eng = session.english;
    setWindowTitle(pick(eng, QStringLiteral("OPSTELLING"), QStringLiteral("Setup")));
    for (std::size_t i = 0; i < OpenedTables.size(); ++i)
        openTables_[i] = std::make_unique<ScopedOpen>(data.*OpenedTables[i]);
    data.company.first();

    const MailSetup mail = readMailSetup(session.programFolder);

    pageTabs = new QTabWidget(this);
    company = new CompanyRecordWidget(session, data, pageTabs);
    mailPage = new MailSetupWidget(session, transport, mail, pageTabs);
    tables = new TableEditorWidget(session, data, pageTabs);
    pageTabs->addTab(company, QStringLiteral("Company"));
    pageTabs->addTab(mailPage, QStringLiteral("E-Mail Setup"));
    upload = new UploadSetupWidget(session.programFolder, secrets, pageTabs);
    uploadFolder = upload->uploadFolder;
    pageTabs->addTab(upload, QStringLiteral("Upload Setup"));
    pageTabs->addTab(tables, QStringLiteral("Tables"));
    // Leaving the page locks the raw table editor again; the settings pages
    // read their passwords when they are first opened.
    connect(pageTabs, &QTabWidget::currentChanged, this, [this](int page) {
        QWidget *opened = pageTabs->widget(page);
        if (opened != tables)
            tables->lock();
        if (opened == mailPage)
            mailPage->showStoredPasswords(secrets_);
        if (opened == upload)
            upload->showStoredPassword();
    });

    auto *logo = new QLabel(ProgramName, this);
    QFont big = logo->font();
    big.setPointSize(18);
    big.setBold(true);
    logo->setFont(big);
    closeButton = new QPushButton(pick(eng, QStringLiteral("Klaar"), QStringLiteral("Done")), this);
    connect(closeButton, &QPushButton::clicked, this, &CompanyDialog::postAndClose);

    auto *top = new QHBoxLayout;
    top->addWidget(logo);
    top->addStretch();
    top->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pageTabs, 1);
}

// The pages go before the tables they show are closed.
CompanyDialog::~CompanyDialog()
{
    delete pageTabs;
}

void CompanyDialog::postAndClose()
{
    if (postTyping())
        accept();
}

bool CompanyDialog::postTyping()
{
    return showingErrors(session_.prompt, [this] { company->post(); });
}

// The close box and Esc post the typing only when the person says so.
void CompanyDialog::reject()
{
    if (company->modified()) {
        const Answer save =
            session_.prompt.ask(pick(session_.english, QStringLiteral("Stoor die veranderinge?"),
                                     QStringLiteral("Save the changes?")),
                                QuestionKind::Confirmation, Buttons::YesNo);
        if (save == Answer::Yes && !postTyping())
            return;
    }
    QDialog::reject();
}

void CompanyDialog::done(int result)
{
    showingErrors(session_.prompt, [this] {
        if (!saveCompanyDialogSettings(session_.programFolder, secrets_, uploadFolder->text(),
                                       mailPage->setup(), mailPage->shownPasswords()))
            session_.prompt.warn(PasswordNotKeptText);
        if (!upload->save())
            session_.prompt.warn(FileServerPasswordNotKeptText);
    });
    QDialog::done(result);
}

void runCompanyDialog(Session &session, DataModule &data, MailTransport &transport,
                      SecretStore &secrets, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        CompanyDialog dialog(session, data, transport, secrets, parent);
        dialog.exec();
    });
}

} // namespace velder
