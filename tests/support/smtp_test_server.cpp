// Starting the SMTP test server and making its certificates.
#include "support/smtp_test_server.h"

#include "support/debian_python.h"
#include "support/test_source_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace velder {

namespace {

const int WaitMs = 10000;

QString serverScript()
{
    return testSourceFile(QStringLiteral("support/smtp_test_server.py"));
}

// Runs a program in the folder; its error output when it fails, else empty.
QString run(const QString &folder, const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(WaitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return program + QStringLiteral(": ") + process.errorString() +
               QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

} // namespace

QString makeTestCertificates(const QString &folder)
{
    const QString openssl = QStringLiteral("openssl");
    const QStringList ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                               "-nodes"};
    QFile extensions(QDir(folder).filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=DNS:localhost\nextendedKeyUsage=serverAuth\n") < 0)
        return QStringLiteral("cannot write server.ext");
    extensions.close();
    for (const QStringList &arguments :
         {QStringList{"req", "-x509"} + ecKey +
              QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                          "/CN=Velder Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                          "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
          QStringList{"req"} + ecKey +
              QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"},
          QStringList{"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                      "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out",
                      "server.pem"}}) {
        const QString failure = run(folder, openssl, arguments);
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

QString testCaPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("ca.pem"));
}

SmtpTestServer::SmtpTestServer(const QString &certificates, const QString &messages, bool startTls)
    : messages_(messages)
{
    QStringList arguments = {serverScript(), "--messages", messages_,       "--user",
                             SmtpTestUser,   "--password", SmtpTestPassword};
    if (startTls)
        arguments << "--cert" << QDir(certificates).filePath(QStringLiteral("server.pem"))
                  << "--key" << QDir(certificates).filePath(QStringLiteral("server.key"));
    process_.start(DebianPython, arguments);
    const QDeadlineTimer deadline(WaitMs);
    while (!process_.canReadLine() && process_.waitForReadyRead(deadline.remainingTime())) {
    }
    port_ = QString::fromLatin1(process_.readLine()).trimmed();
}

SmtpTestServer::~SmtpTestServer()
{
    process_.kill();
    process_.waitForFinished(WaitMs);
}

::testing::AssertionResult SmtpTestServer::started()
{
    if (!port_.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the SMTP test server did not start: " << process_.errorString().toStdString()
           << process_.readAllStandardError().toStdString();
}

QJsonArray SmtpTestServer::received() const
{
    QJsonArray messages;
    QFile file(messages_);
    if (file.open(QIODevice::ReadOnly))
        while (!file.atEnd())
            messages.append(QJsonDocument::fromJson(file.readLine()).object());
    return messages;
}

} // namespace velder
