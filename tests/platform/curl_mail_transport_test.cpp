// Sending through a real SMTP server on this computer, which requires
// STARTTLS with a certificate for "localhost" from a test CA that each test
// makes with openssl.
#include "platform/error.h"
#include "platform/mail/curl_mail_transport.h"
#include "support/smtp_test_server.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

const QString &User = SmtpTestUser;
const QString &Password = SmtpTestPassword;

class CurlMailTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString failure = makeTestCertificates(dir.path());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    // Starts a server with a messages file of its own; check started() before use.
    std::unique_ptr<SmtpTestServer> startServer(bool startTls)
    {
        const QString messages = dir.filePath(QStringLiteral("messages-%1.jsonl").arg(++servers));
        return std::make_unique<SmtpTestServer>(dir.path(), messages, startTls);
    }

    QString testCa() const { return testCaPath(dir.path()); }

    QTemporaryDir dir;
    int servers = 0;
};

QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int round = 0; round < 40; ++round)
        for (int value = 0; value < 256; ++value)
            bytes.append(static_cast<char>(value));
    return bytes;
}

TEST_F(CurlMailTransportTest, DeliversTheMessageAndItsAttachmentOverStartTls)
{
    const auto server = startServer(true);
    ASSERT_TRUE(server->started());
    const QString attachment = dir.filePath(QStringLiteral("Strokie 0001.pdf"));
    QFile file(attachment);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(everyByteValue());
    file.close();
    const QString recipients = QStringLiteral("kantoor@example.org; Jan Botha <jan@example.net>");
    const QString subject = QStringLiteral("Salarisstrokie vir Maart – met oortyd, bonus en ê");
    const QString body = QStringLiteral("Goeie dag\nSien die strokie aangeheg.\nGroete, Marié\n");

    CurlMailTransport transport(testCa());
    // TLS code "1" (TLS 1.0 in the settings) still negotiates 1.2 or later.
    transport.sendMailCustom("localhost", server->port(), User, "1", Password,
                             {recipients, subject, body, attachment});
    transport.sendMailCustom("localhost", server->port(), User, "3", Password,
                             {User, QStringLiteral("Sonder aanhegsel"), body, QString()});

    const QJsonArray received = server->received();
    ASSERT_EQ(received.size(), 2);
    const QJsonObject withFile = received[0].toObject();
    EXPECT_EQ(withFile["sender"].toString(), User);
    EXPECT_EQ(withFile["recipients"].toArray(),
              QJsonArray({"kantoor@example.org", "jan@example.net"}));
    EXPECT_EQ(withFile["from"].toString(), User);
    EXPECT_EQ(withFile["to"].toString(), "kantoor@example.org, Jan Botha <jan@example.net>");
    EXPECT_EQ(withFile["subject"].toString(), subject);
    EXPECT_EQ(withFile["body"].toString(), body);
    const QJsonArray attachments = withFile["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0]["filename"].toString(), "Strokie 0001.pdf");
    EXPECT_EQ(QByteArray::fromBase64(attachments[0]["data"].toString().toLatin1()),
              everyByteValue());

    const QJsonObject bodyOnly = received[1].toObject();
    EXPECT_EQ(bodyOnly["recipients"].toArray(), QJsonArray({User}));
    EXPECT_EQ(bodyOnly["body"].toString(), body);
    EXPECT_TRUE(bodyOnly["attachments"].toArray().isEmpty());
}

TEST_F(CurlMailTransportTest, RefusesServersItCannotTrustOrLogInToAndSaysWhy)
{
    const struct {
        const char *name;
        bool startTls;
        bool trustTestCa;
        const char *host;
        const char *password;
        const char *reason; // the person's words
        const char *detail; // part of curl's text
    } cases[] = {
        {"certificate from an unknown CA", true, false, "localhost", "",
         "certificate is not trusted", "certificate problem"},
        {"host name not in the certificate", true, true, "127.0.0.1", "", "host name mismatch",
         "127.0.0.1"},
        {"server without STARTTLS", false, true, "localhost", "", "does not offer STARTTLS",
         "STARTTLS"},
        {"wrong password", true, true, "localhost", "verkeerde-wagwoord", "authentication failed",
         "Login denied"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto server = startServer(c.startTls);
        ASSERT_TRUE(server->started());
        const QString password = *c.password ? QString::fromLatin1(c.password) : Password;
        CurlMailTransport transport(c.trustTestCa ? testCa() : QString());
        try {
            transport.sendMailCustom(c.host, server->port(), User, "3", password,
                                     {User, QStringLiteral("Toets"), QStringLiteral("Toets"), {}});
            ADD_FAILURE() << "sent";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().startsWith(QLatin1String("The mail was not sent: ")))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.reason)))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.detail)))
                << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(password)) << error.message().toStdString();
        }
        EXPECT_TRUE(server->received().isEmpty());
    }
}

TEST_F(CurlMailTransportTest, ServerThatIsNotListeningRefusesTheConnection)
{
    QString port;
    {
        const auto server = startServer(true);
        ASSERT_TRUE(server->started());
        port = server->port();
    } // the server has stopped; nothing listens on its port now
    CurlMailTransport transport(testCa());
    try {
        transport.sendMailCustom("127.0.0.1", port, User, "3", Password,
                                 {User, QStringLiteral("Toets"), QStringLiteral("Toets"), {}});
        ADD_FAILURE() << "sent";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QLatin1String("connection refused")))
            << error.message().toStdString();
        EXPECT_FALSE(error.message().contains(Password)) << error.message().toStdString();
    }
}

TEST_F(CurlMailTransportTest, RefusesUnsafeOrIncompleteSendsBeforeConnecting)
{
    const auto server = startServer(true);
    ASSERT_TRUE(server->started());
    const QString attachment = dir.filePath(QStringLiteral("ca.pem"));
    const struct {
        const char *name;
        QString port; // empty for the server's
        QString userName;
        MailMessage message;
        const char *reason;
    } cases[] = {
        {"port is no number", "PortNumber", User, {User, "Toets", "Toets", attachment}, "port"},
        {"port out of range", "70000", User, {User, "Toets", "Toets", attachment}, "port"},
        {"subject adds a header",
         {},
         User,
         {User, "Loon\r\nBcc: spioen@example.net", "Toets", attachment},
         "line break"},
        {"recipients add a header",
         {},
         User,
         {User + "\nBcc: spioen@example.net", "Toets", "Toets", attachment},
         "line break"},
        {"sender adds a header",
         {},
         User + "\r\nBcc: spioen@example.net",
         {User, "Toets", "Toets", attachment},
         "line break"},
        {"no recipient", {}, User, {" ; ", "Toets", "Toets", attachment}, "no recipient"},
        {"attachment missing",
         {},
         User,
         {User, "Toets", "Toets", dir.filePath("weg.pdf")},
         "cannot be read"},
    };
    CurlMailTransport transport(testCa());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString port = c.port.isEmpty() ? server->port() : c.port;
        try {
            transport.sendMailCustom("localhost", port, c.userName, "3", Password, c.message);
            ADD_FAILURE() << "sent";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.reason)))
                << error.message().toStdString();
        }
    }
    EXPECT_TRUE(server->received().isEmpty());
}

} // namespace
} // namespace velder
