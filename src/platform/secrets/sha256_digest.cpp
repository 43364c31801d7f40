// SHA-256 over OpenSSL's EVP interface.
#include "platform/secrets/sha256_digest.h"

#include "platform/error.h"

#include <QByteArray>
#include <openssl/evp.h>

namespace velder {

namespace {

void requireDigestStep(bool done)
{
    if (!done)
        throw Error(QStringLiteral("The digest could not be taken."));
}

} // namespace

Sha256Digest::Sha256Digest() : context_(EVP_MD_CTX_new())
{
    requireDigestStep(context_ && EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) == 1);
}

Sha256Digest::~Sha256Digest()
{
    EVP_MD_CTX_free(context_);
}

void Sha256Digest::add(const void *bytes, qsizetype size)
{
    requireDigestStep(EVP_DigestUpdate(context_, bytes, size_t(size)) == 1);
}

QString Sha256Digest::hex()
{
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    requireDigestStep(
        EVP_DigestFinal_ex(context_, reinterpret_cast<unsigned char *>(digest.data()), &size) == 1);
    // Started again with the digest the context holds, not fetched anew.
    requireDigestStep(EVP_DigestInit_ex(context_, nullptr, nullptr) == 1);
    digest.truncate(int(size));
    return QString::fromLatin1(digest.toHex());
}

} // namespace velder
