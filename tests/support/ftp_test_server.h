// A real FTP server on this computer for the file-server tests
// (ftp_test_server.py, run with Debian's python3 and its pyftpdlib).  With a
// certificate (makeTestCertificates of smtp_test_server.h) it requires TLS;
// without one it offers no TLS at all.  It takes one login whose home is
// `root` and keeps the commands it receives, which commands() reads back.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace velder {

inline const QString FtpTestUser = QStringLiteral("plaas-01");
inline const QString FtpTestPassword = QStringLiteral("wagwoord-van-die-plaas");

// The server runs while this object lives, or until stop().
class FtpTestServer {
public:
    FtpTestServer(const QString &root, const QString &certificates, bool tls);
    ~FtpTestServer();

    ::testing::AssertionResult started();
    int port() const { return port_; }
    QStringList commands() const;
    void stop();

private:
    QProcess process_;
    QString commands_;
    int port_ = 0;
};

} // namespace velder
