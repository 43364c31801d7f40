// A real SMTP server on this computer for the mail tests (smtp_test_server.py,
// run with Debian's python3 and its aiosmtpd).  With a certificate it requires
// STARTTLS; without one it offers no TLS at all.  It takes one login and keeps
// every message it receives, which received() reads back.
//
//   QTemporaryDir dir;
//   ASSERT_EQ(makeTestCertificates(dir.path()), QString());
//   SmtpTestServer server(dir.path(), dir.filePath("messages.jsonl"), true);
//   ASSERT_TRUE(server.started());
//   ... send to "localhost", server.port(), trusting testCaPath(dir.path()) ...
#pragma once

#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace velder {

inline const QString SmtpTestUser = QStringLiteral("boer@example.org");
inline const QString SmtpTestPassword = QStringLiteral("wagwoord-van-die-boer");

// Makes, with openssl, a test CA (ca.pem) and the server's certificate and key
// for "localhost" only in the folder; the failure's text, or empty.
QString makeTestCertificates(const QString &folder);
QString testCaPath(const QString &folder);

// The server runs while this object lives.
class SmtpTestServer {
public:
    // `certificates` is the folder of makeTestCertificates; `messages` the file
    // the server writes what it receives to.
    SmtpTestServer(const QString &certificates, const QString &messages, bool startTls);
    ~SmtpTestServer();

    ::testing::AssertionResult started();
    const QString &port() const { return port_; }
    // One JSON object per message: sender, recipients, from, to, subject,
    // body and attachments (filename, base64 data).
    QJsonArray received() const;

private:
    QProcess process_;
    QString messages_;
    QString port_;
};

} // namespace velder
