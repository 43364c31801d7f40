// The panel "NAMIBIA" on "Create and Send UIF File": the UIF processing for
// the social security file, the file's build and writer, and its copy
// "SSExcelReport.csv" opened in the spreadsheet program.
#include "returns/journal/journal_dialog.h"

#include "core/session.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "returns/uif/declaration/social_security_file.h"
#include "returns/uif/declaration/uif_declaration_build.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

QPushButton *panelButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

QWidget *JournalDialog::socialSecurityBox(QWidget *page)
{
    auto *box = new QGroupBox(QStringLiteral("NAMIBIA"), page);
    box->setObjectName(QStringLiteral("PanelNamibia"));
    processSocialSecurityButton =
        panelButton(QStringLiteral("Process payment history"), "processSocialSecurityButton", box);
    createSocialSecurityFileButton =
        panelButton(QStringLiteral("Create SS File"), "createSocialSecurityFileButton", box);
    writeSocialSecurityFileButton =
        panelButton(QStringLiteral("Bou SS lêer"), "writeSocialSecurityFileButton", box);
    writeSocialSecurityFileButton->hide();
    socialSecurityReportButton =
        panelButton(QStringLiteral("Show Namibia SS Report"), "socialSecurityReportButton", box);
    connect(processSocialSecurityButton, &QPushButton::clicked, this,
            [this] { processSocialSecurity(); });
    connect(createSocialSecurityFileButton, &QPushButton::clicked, this,
            [this] { createSocialSecurityFile(); });
    connect(writeSocialSecurityFileButton, &QPushButton::clicked, this,
            [this] { runStep([this] { writeSocialSecurity(); }); });
    connect(socialSecurityReportButton, &QPushButton::clicked, this,
            [this] { showSocialSecurityReport(); });
    // Unlocked with the UIF's own processing: a single report month.
    connect(uifDeclaration->reportMonthCombo, &QComboBox::activated, this, [this] {
        processSocialSecurityButton->setEnabled(uifDeclaration->processOneMonthButton->isEnabled());
    });
    auto *layout = new QVBoxLayout(box);
    for (QPushButton *button : {processSocialSecurityButton, createSocialSecurityFileButton,
                                writeSocialSecurityFileButton, socialSecurityReportButton}) {
        button->setEnabled(button == writeSocialSecurityFileButton);
        layout->addWidget(button);
    }
    return box;
}

void JournalDialog::processSocialSecurity()
{
    if (session_.prompt.ask(QStringLiteral("Process Namibia Social Security declaration ?"),
                            QuestionKind::Confirmation, Buttons::YesNo) == Answer::No)
        return;
    bool processed = false;
    runStep([this, &processed] {
        uifDeclaration->processHistory();
        processed = true;
    });
    if (processed)
        createSocialSecurityFileButton->setEnabled(true);
}

void JournalDialog::createSocialSecurityFile()
{
    UifBuildOutcome outcome = UifBuildOutcome::NotBuilt;
    runStep([this, &outcome] {
        outcome = buildSocialSecurityFile(session_, uifDeclaration->reportMonthCombo->currentText(),
                                          [this] { return writeSocialSecurity(); });
    });
    if (outcome != UifBuildOutcome::NotBuilt)
        socialSecurityReportButton->setEnabled(true);
}

UifDeclarationFile JournalDialog::writeSocialSecurity()
{
    return writeShown(writeSocialSecurityFile);
}

void JournalDialog::showSocialSecurityReport()
{
    const QString path = QDir(session_.payrollFolder).filePath(SocialSecurityCopyName);
    if (!opener_.open(path))
        session_.prompt.warn(
            QStringLiteral("Cannot open \"%1\".").arg(QDir::toNativeSeparators(path)));
}

} // namespace velder
