// An SHA-256 digest taken in pieces, through OpenSSL's hashing (which uses
// the processor's SHA instructions where it has them): a pay run digests
// about a kilobyte of every pay sheet.
#pragma once

#include <QString>
#include <QtGlobal>

struct evp_md_ctx_st;

namespace velder {

class Sha256Digest {
public:
    Sha256Digest();
    ~Sha256Digest();
    Sha256Digest(const Sha256Digest &) = delete;
    Sha256Digest &operator=(const Sha256Digest &) = delete;

    void add(const void *bytes, qsizetype size);
    // The digest of everything added, in lower-case hex; what is added
    // afterwards starts a new digest, so that many short ones share one
    // context.  Raises Error when OpenSSL fails.
    QString hex();

private:
    evp_md_ctx_st *context_;
};

} // namespace velder
