// The company dialog's settings files, bank list and logo commands.
#include "setup/company/company_settings.h"

#include "core/program_settings.h"
#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/ini/ini_file.h"
#include "platform/mail/mail_setup.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

#include <QDir>
#include <QFile>

namespace velder {

namespace {

const QString UploadSection = QStringLiteral("Upload");
const QString FolderKey = QStringLiteral("Folder");

} // namespace

const QStringList &companyBanks()
{
    static const QStringList banks = {
        QStringLiteral("ABN Amro Bank"),
        QStringLiteral("ABSA Bank"),
        QStringLiteral("Bank Windhoek"),
        QStringLiteral("Barclays Bank PLC"),
        QStringLiteral("Capitec Bank"),
        QStringLiteral("Citibank N.A."),
        QStringLiteral("Commercial Bank of Namibia LTD"),
        QStringLiteral("FBC Fidelity Bank"),
        QStringLiteral("First National Bank"),
        QStringLiteral("Habib Overseas Bank"),
        QStringLiteral("HBZ Bank"),
        QStringLiteral("Investec Bank"),
        QStringLiteral("Ithala (Standard Bank)"),
        QStringLiteral("Lesotho Bank LTD"),
        QStringLiteral("Mercantile Bank"),
        QStringLiteral("Nedbank and Peoples Bank"),
        QStringLiteral("Nedbank Lesotho Limited"),
        QStringLiteral("Nedbank LTD"),
        QStringLiteral("Nedbank LTD Inc. BOE Bank"),
        QStringLiteral("Peoples Bank LTD Inc. NBS"),
        QStringLiteral("Peoples Bank LTD Inc. Pep Bank"),
        QStringLiteral("SA Bank of Athens"),
        QStringLiteral("SA Post Office"),
        QStringLiteral("SA Reserve Bank"),
        QStringLiteral("Standard Bank"),
        QStringLiteral("Standard Bank Swaziland"),
        QStringLiteral("Standard Chartered Bank"),
        QStringLiteral("Teba Bank"),
        QStringLiteral("Unibank"),
    };
    return banks;
}

const QStringList &taxTableNames()
{
    static const QStringList names = {QStringLiteral("R.S.A."), QStringLiteral("Namibia"),
                                      QStringLiteral("Swaziland")};
    return names;
}

QString readUploadFolder(const QString &programFolder)
{
    return IniFile(QDir(programFolder).filePath(UploadFile)).readString(UploadSection, FolderKey);
}

QString industryCodesAddress(const QString &programFolder)
{
    return ProgramSettings(programFolder)
        .link(QStringLiteral("Web"), QStringLiteral("IndustryCodes"),
              QStringLiteral("https://www.statssa.gov.za"));
}

QString emailTutorialAddress(const QString &programFolder)
{
    return ProgramSettings(programFolder)
        .link(QStringLiteral("Help"), QStringLiteral("EmailTutorial"),
              QStringLiteral("https://www.example.com/email-tutorial"));
}

void browseCompanyLogo(Session &session, Table &company)
{
    const auto chosen =
        session.prompt.chooseFile(QStringLiteral("Kies Firma Logo..."), session.programFolder,
                                  QStringLiteral("Bitmap Leêr (*.BMP *.bmp)"));
    if (!chosen)
        return;
    QFile file(*chosen);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: %2").arg(file.errorString(), *chosen));
    const QByteArray picture = file.readAll();
    company.first();
    editRow(company, [&] { company.field("FirmaLogo").setBytes(picture); });
}

void clearCompanyLogo(Session &session, Table &company)
{
    if (askDefaultNo(
            session.prompt,
            pick(session.english, QStringLiteral("Is u seker ?"), QStringLiteral("Are you sure ?")),
            QuestionKind::Confirmation) != Answer::Yes)
        return;
    company.first();
    editRow(company, [&] { company.field("FirmaLogo").clear(); });
}

bool saveCompanyDialogSettings(const QString &programFolder, SecretStore &secrets,
                               const QString &uploadFolder, const MailSetup &mail,
                               const std::optional<MailSetup> &shownPasswords)
{
    IniFile(QDir(programFolder).filePath(UploadFile))
        .writeString(UploadSection, FolderKey, uploadFolder);
    writeMailSettings(programFolder, mail);
    return !shownPasswords || keepMailPasswords(secrets, mail, *shownPasswords);
}

} // namespace velder
