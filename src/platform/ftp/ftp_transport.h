// The client's exchange folder on the file server, reached by FTP.
//
// Each get or put connects, logs in, enters "public_html", the domain
// directory, "clientuploads" and the client's folder one by one (or, for the
// maker's shared files, "public_html", the domain directory and "files"),
// transfers one file by its bare name and disconnects.  Any failure raises velder::Error
// with the reason in the person's words; the password never appears in it.
// The program uses CurlFtpTransport; form tests use a recording transport.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

enum class FtpSecurity {
    RequireTls, // explicit TLS (AUTH TLS) with the certificate and host name checked
    Plain,      // no TLS, only for a server that offers none
};

// Which folder of the domain directory a transfer uses.
enum class FtpArea {
    ClientFolder, // "clientuploads" and the client's own folder
    SharedFiles,  // "files", the same for every client
};

struct FtpServer {
    QString host;
    int port = 0; // 0: the default FTP port
    QString account;
    QString password;
    QString domainDirectory;
    FtpSecurity security = FtpSecurity::RequireTls;
    QString caBundle; // PEM file of the authorities to trust; empty: the system's
    QString folder;   // the client's own folder ("Upload.ini")
    FtpArea area = FtpArea::ClientFolder;
};

// The directories entered after logging in, in their order.
QStringList exchangeDirectories(const FtpServer &server);

// A folder or file name that stays where it is put: not empty, no "..",
// separator, drive colon or control character, and not ".".
bool isPlainPathSegment(const QString &name);

// A bare file name: letters, digits, blanks, ".", "_" and "-", without "..".
bool isBareFileName(const QString &name);

// A bare file name in the exchange folder: letters, digits, blanks, ".", "_"
// and "-", ending in .csv, .txt, .xlsx or .xls; no separator, "..", or drive.
bool isExchangeFileName(const QString &name);

class FtpTransport {
public:
    virtual ~FtpTransport() = default;
    // The remote file into localPath, which is replaced only once the whole
    // file has arrived.
    virtual void get(const FtpServer &server, const QString &remoteName,
                     const QString &localPath) = 0;
    // The local file under the remote name, replacing it (never appending).
    virtual void put(const FtpServer &server, const QString &localPath,
                     const QString &remoteName) = 0;
};

} // namespace velder
