// What the company dialog keeps besides the company record's fields: the
// upload folder name ("Upload.ini" [Upload] Folder in the program folder, read
// by the hours import and the clock form), the bank list, the company logo,
// the addresses its link and tutorial button open, and what it writes on
// closing.
#pragma once

#include "platform/mail/mail_setup.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class SecretStore;
class Table;
struct Session;

inline const QString UploadFile = QStringLiteral("Upload.ini");

// The banks of the "Bankier" list, in their order.
const QStringList &companyBanks();
// The tax tables a company can choose ("BelastingTabelle"), in their order.
const QStringList &taxTableNames();

QString readUploadFolder(const QString &programFolder);

// "Velder.ini" [Web] IndustryCodes: the statistics office's page of the
// standard industry classification codes.
QString industryCodesAddress(const QString &programFolder);
// "Velder.ini" [Help] EmailTutorial: the e-mail setup tutorial video.
QString emailTutorialAddress(const QString &programFolder);

// "Browse Foto": a bitmap chosen from the program folder becomes the logo of
// the company row, posted at once.
void browseCompanyLogo(Session &session, Table &company);
// "Maak foto skoon": after "Is u seker ?" is answered Yes, clears the logo.
void clearCompanyLogo(Session &session, Table &company);

// Closing the dialog, whatever was changed: "Upload.ini", then the mail
// settings files, and the mail passwords the person changed after being shown
// `shownPasswords` (none when he was never shown them); false as
// keepMailPasswords.
bool saveCompanyDialogSettings(const QString &programFolder, SecretStore &secrets,
                               const QString &uploadFolder, const MailSetup &mail,
                               const std::optional<MailSetup> &shownPasswords);

} // namespace velder
