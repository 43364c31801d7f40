// One message per connection: headers, a plain-text part and at most one
// attached file, built with curl's MIME API.
#include "platform/mail/curl_mail_transport.h"

#include "platform/error.h"
#include "platform/mail/mail_headers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <curl/curl.h>
#include <memory>
#include <new>
#include <utility>

namespace velder {

namespace {

const int GmailPort = 587;
// The window waits on a send, so a dead server must not hold it for ever.
const long ConnectSeconds = 30;
const long StalledSeconds = 60;

struct EasyCleanup {
    void operator()(CURL *easy) const { curl_easy_cleanup(easy); }
};
struct MimeFree {
    void operator()(curl_mime *mime) const { curl_mime_free(mime); }
};
struct ListFree {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyCleanup>;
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

void initialiseCurl()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    check(initialised);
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

// What went wrong, in the person's words, for the failures a mail setup
// meets; curl's own text follows it.
QString plainReason(CURL *easy, CURLcode code, const QString &detail)
{
    switch (code) {
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("the mail server does not offer STARTTLS, and mail is only sent "
                              "encrypted");
    case CURLE_PEER_FAILED_VERIFICATION: {
        long verifyResult = 0;
        const bool checked =
            curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &verifyResult) == CURLE_OK;
        if ((checked && verifyResult == 0) || detail.contains(QLatin1String("host name")))
            return QStringLiteral("the mail server's certificate is not made out to the host "
                                  "name it was reached by (host name mismatch)");
        return QStringLiteral("the mail server's certificate is not trusted");
    }
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("the certificates to trust cannot be read");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("no encrypted connection could be made with the mail server");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("the mail server's host name is not known");
    case CURLE_COULDNT_CONNECT: {
        long systemError = 0;
        const bool known =
            curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &systemError) == CURLE_OK;
        if ((known && systemError == ECONNREFUSED) ||
            detail.contains(QLatin1String("refused"), Qt::CaseInsensitive))
            return QStringLiteral("nothing answers at the mail server's address and port "
                                  "(connection refused)");
        return QStringLiteral("no connection could be made with the mail server");
    }
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("the mail server did not answer in time");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("the mail server refused the login: authentication failed, check "
                              "the user name and password");
    default:
        return QString();
    }
}

[[noreturn]] void failSend(CURL *easy, CURLcode code, const char *errorText,
                           const QString &password)
{
    const QString detail = QString::fromUtf8(*errorText ? errorText : curl_easy_strerror(code));
    const QString plain = plainReason(easy, code, detail);
    QString reason = plain.isEmpty() ? detail : plain + QStringLiteral(" (") + detail + u')';
    long reply = 0;
    if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply) == CURLE_OK && reply != 0)
        reason += QStringLiteral(" (the server's last reply: %1)").arg(reply);
    // curl never puts the password into its texts; should a server echo it, it goes no further.
    if (!password.isEmpty())
        reason.replace(password, QStringLiteral("********"));
    throw Error(QStringLiteral("The mail was not sent: %1").arg(reason));
}

} // namespace

const QString CurlMailTransport::DefaultGmailHost = QStringLiteral("smtp.gmail.com");

CurlMailTransport::CurlMailTransport(QString caBundle, QString gmailHost)
    : caBundle_(std::move(caBundle)), gmailHost_(std::move(gmailHost))
{}

void CurlMailTransport::SendMailGmail(const QString &userName, const QString &password,
                                      const MailMessage &message)
{
    send(smtpUrl(gmailHost_, GmailPort), userName, password, message);
}

void CurlMailTransport::SendMailCustom(const QString &host, const QString &port,
                                       const QString &userName, const QString &,
                                       const QString &password, const MailMessage &message)
{
    send(smtpUrl(host, portNumber(port)), userName, password, message);
}

void CurlMailTransport::send(const QByteArray &serverUrl, const QString &userName,
                             const QString &password, const MailMessage &message) const
{
    refuseBeforeConnecting(userName, message);
    initialiseCurl();

    // Declared before the handle so that they outlive it.
    Mime mime;
    List recipients;
    const List headers = headerLines(userName, message);
    char errorText[CURL_ERROR_SIZE] = {};
    const Easy easy(curl_easy_init());
    if (!easy)
        throw std::bad_alloc();
    CURL *handle = easy.get();

    set(handle, CURLOPT_ERRORBUFFER, errorText);
    set(handle, CURLOPT_VERBOSE, 0L);
    set(handle, CURLOPT_NOSIGNAL, 1L);
    set(handle, CURLOPT_URL, serverUrl.constData());
    set(handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    set(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(handle, CURLOPT_LOW_SPEED_TIME, StalledSeconds);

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
        failSend(handle, result, errorText, password);
}

} // namespace velder
