// The mail settings files of the program folder and sending by the chosen way.
//
// Four files, each with the one section [Email], say how to send: "Method.ini"
// (which way), "Gmail.ini" (the public provider's mailbox), "CoustomEmail.ini"
// (a server the user names) and "Emails.ini" (the mailboxes the program sends
// to).  They are read afresh at every call, so a change made by the company
// dialog counts at the next send.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class MailTransport;
class Prompt;
class SecretStore;
struct MailMessage;

// Shown by a sender when "Method.ini" chooses no way of sending.
inline const QString NoMailMethodText =
    QStringLiteral("Please select an email Method in Company Information,");

// "Method.ini" [Email] Method.
enum MailMethod { NoMailMethod = -1, GmailMethod = 0, CustomMethod = 1 };

struct MailLogin {
    QString userName; // the sender's address and login name
    QString password;
};

struct MailServer {
    QString host;
    QString port;
    QString tlsCode; // "1", "2", "3", or empty for the TLS library's default
    MailLogin login;
};

// The TLS list's index 0, 1, 2 ("sslvTLSv1", "sslvTLSv1_1", "sslvTLSv1_2") as
// the transport's code "1", "2", "3"; empty for any other index.  Stored
// settings and the company dialog's test mail alike go through it.
QString tlsCodeOf(int tlsChoice);

class MailSettings {
public:
    static const QString DefaultSupportMailbox;
    static const QString DefaultUifMailbox;

    MailSettings(const QString &programFolder, SecretStore &secrets);

    // The chosen way of sending; NoMailMethod while none is chosen.
    int method() const;
    // The mailbox of the program's support ("Emails.ini" VelderLone).
    QString supportMailbox() const;
    // The logins take their passwords from the secret store; on a computer
    // that runs none, the password typed for an earlier send (usePassword).
    MailLogin gmailLogin() const;
    MailServer customServer() const;
    // The chosen way's own address; empty when no known way is chosen.  Reads
    // no password.
    QString senderAddress() const;
    // The UIF declarations mailbox ("Emails.ini" UIF).
    QString uifMailbox() const;
    void writeUifMailbox(const QString &mailbox) const;

    // Whether a known way is chosen with its user name and, where the computer
    // keeps passwords, its password.  A computer without a store counts as set
    // up: the sender asks for the password.
    bool isSetUp() const;

    // True when the computer runs no password store and the chosen way's
    // password was not typed yet: the sender asks for it.
    bool passwordMissing() const;
    // Keeps the typed password of the chosen way for this object's sends.
    void usePassword(const QString &password) const;

private:
    QString path(const QString &fileName) const;
    QString passwordFor(const QString &key, const QString &fallback) const;
    QString gmailUserName() const;
    QString customUserName() const;

    QString programFolder_;
    SecretStore &secrets_;
    mutable std::optional<QString> typedPassword_;
};

// Sends the message the way "Method.ini" chooses, first asking for the
// password when the computer keeps none.  Returns false, sending nothing, when
// it chooses neither known way or the person cancels the password; raises the
// transport's velder::Error when the send fails.
bool sendByChosenMethod(Prompt &prompt, MailTransport &transport, const MailSettings &settings,
                        const MailMessage &message);

// What every sender outside the company dialog runs: no way chosen shows
// "Please select an email Method in Company Information," and sends nothing;
// otherwise as sendByChosenMethod.  Returns whether a message was sent.
bool sendMailConfigured(Prompt &prompt, MailTransport &transport, const MailSettings &settings,
                        const MailMessage &message);

} // namespace velder
