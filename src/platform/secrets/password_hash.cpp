// PBKDF2 password hashing over OpenSSL.
#include "platform/secrets/password_hash.h"

#include "platform/error.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>

namespace velder {

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int iterations = 100000;
constexpr int saltSize = 16;
constexpr int hashSize = 32;
// A stored text is a setting anyone with the folder can edit; a huge count
// would freeze the log-in, so counts above this are refused.
constexpr int maximumIterations = 1000000;

QByteArray derive(const QString &password, const QByteArray &salt, int rounds)
{
    const QByteArray text = password.toUtf8();
    QByteArray hash(hashSize, '\0');
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), rounds, EVP_sha256(), hashSize,
                          reinterpret_cast<unsigned char *>(hash.data())) != 1)
        throw Error(QStringLiteral("The password could not be hashed."));
    return hash;
}

std::optional<QByteArray> decodeBase64(const QString &text)
{
    auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

QString hashPassword(const QString &password)
{
    QByteArray salt(saltSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), saltSize) != 1)
        throw Error(QStringLiteral("No random salt could be made for the password."));
    const QByteArray hash = derive(password, salt, iterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(hash.toBase64()));
}

bool verifyPassword(const QString &password, const QString &stored)
{
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool isNumber = false;
    const int rounds = parts[1].toInt(&isNumber);
    if (!isNumber || rounds < 1 || rounds > maximumIterations)
        return false;
    const auto salt = decodeBase64(parts[2]);
    const auto expected = decodeBase64(parts[3]);
    if (!salt || !expected || expected->size() != hashSize)
        return false;
    const QByteArray actual = derive(password, *salt, rounds);
    return CRYPTO_memcmp(actual.constData(), expected->constData(), hashSize) == 0;
}

} // namespace velder
