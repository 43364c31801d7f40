// The upload page's fields.
#include "setup/company/upload_setup_widget.h"

#include "setup/company/company_settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velder {

UploadSetupWidget::UploadSetupWidget(const QString &programFolder, SecretStore &secrets,
                                     QWidget *parent)
    : QWidget(parent), programFolder_(programFolder), secrets_(secrets)
{
    const FileServerSettings server = readFileServerSettings(programFolder);
    uploadFolder = new QLineEdit(readUploadFolder(programFolder), this);
    auto *box = new QGroupBox(QStringLiteral("File server"), this);
    serverHost = new QLineEdit(server.host, box);
    serverPort = new QLineEdit(server.port, box);
    serverPort->setPlaceholderText(QStringLiteral("21"));
    serverAccount = new QLineEdit(server.account, box);
    serverPassword = new QLineEdit(box);
    serverPassword->setEchoMode(QLineEdit::Password);
    domainDirectory = new QLineEdit(server.domainDirectory, box);
    domainDirectory->setPlaceholderText(QStringLiteral("the host name"));
    plainFtp = new QCheckBox(QStringLiteral("Plain FTP without TLS (only for a server that has "
                                            "no TLS)"),
                             box);
    plainFtp->setChecked(server.plainFtp);
    caBundle = new QLineEdit(server.caBundle, box);
    caBundle->setPlaceholderText(QStringLiteral("the system's certificates"));

    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("Host"), serverHost);
    form->addRow(QStringLiteral("Port"), serverPort);
    form->addRow(QStringLiteral("Account"), serverAccount);
    form->addRow(QStringLiteral("Password"), serverPassword);
    form->addRow(QStringLiteral("Domain directory"), domainDirectory);
    form->addRow(plainFtp);
    form->addRow(QStringLiteral("Certificates to trust (PEM file)"), caBundle);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Please enter the name given by Velder Lone"), this));
    layout->addWidget(uploadFolder);
    layout->addWidget(box);
    layout->addStretch();
}

bool UploadSetupWidget::save()
{
    writeFileServerSettings(programFolder_,
                            {serverHost->text(), serverPort->text(), serverAccount->text(),
                             domainDirectory->text(), plainFtp->isChecked(), caBundle->text()});
    // Only a password the clerk changed goes back to the store.
    return !shownPassword_ || serverPassword->text() == *shownPassword_ ||
           keepFileServerPassword(secrets_, serverPassword->text());
}

void UploadSetupWidget::showStoredPassword()
{
    if (shownPassword_)
        return;
    shownPassword_ = fileServerPassword(secrets_);
    serverPassword->setText(*shownPassword_);
}

} // namespace velder
