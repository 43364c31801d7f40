// The panel "NAMIBIA" on "Create and Send UIF File": the UIF processing for
// the social security file, the file's build and writer, and its copy
// "SSExcelReport.csv" opened in the spreadsheet program.
#include "returns/journal/journal_dialog.h"

#include "core/session.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "returns/uif/social_security_file.h"
#include "returns/uif/uif_declaration_build.h"
#include "returns/uif/uif_declaration_pages_gui.h"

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
    BitBtn24 = panelButton(QStringLiteral("Process payment history"), "BitBtn24", box);
    BitBtn22 = panelButton(QStringLiteral("Create SS File"), "BitBtn22", box);
    BitBtn23 = panelButton(QStringLiteral("Bou SS lêer"), "BitBtn23", box);
    BitBtn23->hide();
    BitBtn25 = panelButton(QStringLiteral("Show Namibia SS Report"), "BitBtn25", box);
    connect(BitBtn24, &QPushButton::clicked, this, [this] { BitBtn24Click(); });
    connect(BitBtn22, &QPushButton::clicked, this, [this] { BitBtn22Click(); });
    connect(BitBtn23, &QPushButton::clicked, this,
            [this] { runStep([this] { BitBtn23Click(); }); });
    connect(BitBtn25, &QPushButton::clicked, this, [this] { BitBtn25Click(); });
    // Unlocked with the UIF's own processing: a single report month.
    connect(uifDeclaration->reportMonthCombo, &QComboBox::activated, this,
            [this] { BitBtn24->setEnabled(uifDeclaration->processOneMonthButton->isEnabled()); });
    auto *layout = new QVBoxLayout(box);
    for (QPushButton *button : {BitBtn24, BitBtn22, BitBtn23, BitBtn25}) {
        button->setEnabled(button == BitBtn23);
        layout->addWidget(button);
    }
    return box;
}

void JournalDialog::BitBtn24Click()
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
        BitBtn22->setEnabled(true);
}

void JournalDialog::BitBtn22Click()
{
    UifBuildOutcome outcome = UifBuildOutcome::NotBuilt;
    runStep([this, &outcome] {
        outcome = buildSocialSecurityFile(session_, uifDeclaration->reportMonthCombo->currentText(),
                                          [this] { return BitBtn23Click(); });
    });
    if (outcome != UifBuildOutcome::NotBuilt)
        BitBtn25->setEnabled(true);
}

UifDeclarationFile JournalDialog::BitBtn23Click()
{
    return writeShown(writeSocialSecurityFile);
}

void JournalDialog::BitBtn25Click()
{
    const QString path = QDir(session_.PayrollFolder).filePath(SocialSecurityCopyName);
    if (!opener_.open(path))
        session_.prompt.warn(
            QStringLiteral("Cannot open \"%1\".").arg(QDir::toNativeSeparators(path)));
}

} // namespace velder
