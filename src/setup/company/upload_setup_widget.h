// The company dialog's page "Upload Setup": the exchange folder's name the
// file server gives this client ("Upload.ini"), and below it the server
// itself ("Velder.ini" [FileServer]) with its password, which goes to the
// secret store only.  The page holds the values; the dialog stores them when
// it closes.
#pragma once

#include "core/servers/file_server.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace velder {

class SecretStore;

// Said once when the typed password could not be kept.
inline const QString FileServerPasswordNotKeptText =
    QStringLiteral("The file server's password could not be kept on this computer: no password "
                   "store is running.");

class UploadSetupWidget : public QWidget {
public:
    UploadSetupWidget(const QString &programFolder, SecretStore &secrets,
                      QWidget *parent = nullptr);

    // Writes the server's settings, and keeps the password when it was shown;
    // false when a typed password could not be kept.
    bool save();
    // The stored password goes into its box the first time the page is
    // opened, not before: the secret store may ask the desktop for a keyring.
    void showStoredPassword();

    QLineEdit *uploadFolder;
    QLineEdit *serverHost;
    QLineEdit *serverPort;
    QLineEdit *serverAccount;
    QLineEdit *serverPassword;
    QLineEdit *domainDirectory;
    QCheckBox *plainFtp;
    QLineEdit *caBundle;

private:
    QString programFolder_;
    SecretStore &secrets_;
    std::optional<QString> shownPassword_; // as read from the store, once shown
};

} // namespace velder
