// One message per connection: headers, a plain-text part and at most one
// attached file, built with curl's MIME API.
#include "platform/mail/curl_mail_transport.h"

#include "platform/curl/curl_transfer.h"
#include "platform/error.h"
#include "platform/mail/mail_headers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>
#include <memory>
#include <new>
#include <utility>

namespace velder {

namespace {

const int GmailPort = 587;

struct MimeFree {
    void operator()(curl_mime *mime) const { curl_mime_free(mime); }
};
struct ListFree {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using Mime = std::unique_ptr<curl_mime, MimeFree>;
using List = std::unique_ptr<curl_slist, ListFree>;

void check(CURLcode code)
{
    if (code != CURLE_OK)
        throw Error(QStringLiteral("The mail was not sent: %1")
                        .arg(QString::fromUtf8(curl_easy_strerror(code))));
}

template <typename Value> void set(CURL *easy, CURLoption option, Value value)
{
    check(curl_easy_setopt(easy, option, value));
}

void append(List &list, const QByteArray &line)
{
    curl_slist *grown = curl_slist_append(list.get(), line.constData());
    if (!grown)
        throw std::bad_alloc();
    list.release();
    list.reset(grown);
}

int portNumber(const QString &port)
{
    bool ok = false;
    const uint number = port.trimmed().toUInt(&ok);
    if (!ok || number == 0 || number > 65535)
        throw Error(QStringLiteral("The mail server's port \"%1\" is not a number.").arg(port));
    return static_cast<int>(number);
}

QByteArray smtpUrl(const QString &host, int port)
{
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(host.trimmed(), QUrl::StrictMode);
    url.setPort(port);
    if (url.host().isEmpty() || !url.isValid())
        throw Error(QStringLiteral("The mail server \"%1\" is not a host name.").arg(host));
    return url.toEncoded();
}

QByteArray angled(const QString &address)
{
    return '<' + address.toUtf8() + '>';
}

// Mail lines end in CR LF, whatever the text was typed with.
QByteArray mailText(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return lines.toUtf8();
}

void refuseBeforeConnecting(const QString &userName, const MailMessage &message)
{
    refuseLineBreaks(QStringLiteral("sender"), userName);
    refuseLineBreaks(QStringLiteral("recipients"), message.recipients);
    refuseLineBreaks(QStringLiteral("subject"), message.subject);
    if (recipientEntries(message.recipients).isEmpty())
        throw Error(QStringLiteral("The mail has no recipient."));
    const QFileInfo attachment(message.attachmentPath);
    if (!message.attachmentPath.isEmpty() && !(attachment.isFile() && attachment.isReadable()))
        throw Error(
            QStringLiteral("The attachment %1 cannot be read.").arg(message.attachmentPath));
}

List headerLines(const QString &userName, const MailMessage &message)
{
    List lines;
    append(lines, "From: " + userName.toUtf8());
    // Commas, the only separator the header allows.
    append(lines,
           "To: " + recipientEntries(message.recipients).join(QStringLiteral(", ")).toUtf8());
    append(lines, "Subject: " + encodedHeaderText(message.subject));
    append(lines, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
    return lines;
}

void addParts(curl_mime *mime, const MailMessage &message)
{
    const QByteArray body = mailText(message.body);
    curl_mimepart *text = curl_mime_addpart(mime);
    check(curl_mime_data(text, body.constData(), static_cast<size_t>(body.size())));
    check(curl_mime_type(text, "text/plain; charset=UTF-8"));
    check(curl_mime_encoder(text, "quoted-printable"));
    if (message.attachmentPath.isEmpty())
        return;
    curl_mimepart *file = curl_mime_addpart(mime);
    check(curl_mime_filedata(file, QFile::encodeName(message.attachmentPath).constData()));
    check(curl_mime_encoder(file, "base64"));
}

const CurlServerWords MailServerWords = {
    QStringLiteral("mail server"),
    QStringLiteral("the mail server does not offer STARTTLS, and mail is only sent encrypted"),
    QStringLiteral("the mail server refused the login: authentication failed, check the user "
                   "name and password")};

} // namespace

const QString CurlMailTransport::DefaultGmailHost = QStringLiteral("smtp.gmail.com");

CurlMailTransport::CurlMailTransport(QString caBundle, QString gmailHost)
    : caBundle_(std::move(caBundle)), gmailHost_(std::move(gmailHost))
{}

void CurlMailTransport::sendMailGmail(const QString &userName, const QString &password,
                                      const MailMessage &message)
{
    send(smtpUrl(gmailHost_, GmailPort), userName, password, message);
}

void CurlMailTransport::sendMailCustom(const QString &host, const QString &port,
                                       const QString &userName, const QString &,
                                       const QString &password, const MailMessage &message)
{
    send(smtpUrl(host, portNumber(port)), userName, password, message);
}

void CurlMailTransport::send(const QByteArray &serverUrl, const QString &userName,
                             const QString &password, const MailMessage &message) const
{
    refuseBeforeConnecting(userName, message);
    check(curlStarted());

    // Declared before the handle so that they outlive it.
    Mime mime;
    List recipients;
    const List headers = headerLines(userName, message);
    char errorText[CURL_ERROR_SIZE] = {};
    const CurlEasy easy(curl_easy_init());
    if (!easy)
        throw std::bad_alloc();
    CURL *handle = easy.get();

    check(setTransferBasics(handle, errorText, serverUrl.constData()));

    set(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    set(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caBundle = QFile::encodeName(caBundle_);
    if (!caBundle.isEmpty())
        set(handle, CURLOPT_CAINFO, caBundle.constData());

    const QByteArray user = userName.toUtf8();
    const QByteArray secret = password.toUtf8();
    set(handle, CURLOPT_USERNAME, user.constData());
    set(handle, CURLOPT_PASSWORD, secret.constData());

    set(handle, CURLOPT_MAIL_FROM, angled(userName).constData());
    for (const QString &entry : recipientEntries(message.recipients))
        append(recipients, angled(envelopeAddress(entry)));
    set(handle, CURLOPT_MAIL_RCPT, recipients.get());
    set(handle, CURLOPT_HTTPHEADER, headers.get());
    mime.reset(curl_mime_init(handle));
    if (!mime)
        throw std::bad_alloc();
    addParts(mime.get(), message);
    set(handle, CURLOPT_MIMEPOST, mime.get());

    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK)
        throw Error(
            QStringLiteral("The mail was not sent: %1")
                .arg(curlFailureReason(handle, result, errorText, password, MailServerWords)));
}

} // namespace velder
