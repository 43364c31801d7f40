// The SHA-256 digest taken in pieces: the standard's test vectors, however the
// message is cut, and the empty message; one digest after another in one
// context.
#include "platform/secrets/sha256_digest.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace velder {
namespace {

struct KnownDigest {
    const char *message;
    const char *hex;
};

// FIPS 180-2's examples and the digest of no bytes.
const KnownDigest Known[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
};

TEST(Sha256DigestTest, GivesTheStandardDigestHoweverTheMessageIsCut)
{
    for (const KnownDigest &known : Known) {
        const QByteArray message(known.message);
        for (qsizetype cut = 0; cut <= message.size(); ++cut) {
            Sha256Digest digest;
            digest.add(message.constData(), cut);
            digest.add(message.constData() + cut, message.size() - cut);
            EXPECT_EQ(digest.hex(), QString::fromLatin1(known.hex))
                << known.message << " cut at " << cut;
        }
    }
}

// Each digest of a context that digested before is of its own message alone.
TEST(Sha256DigestTest, StartsAgainAfterEachDigest)
{
    Sha256Digest digest;
    for (int round = 0; round < 2; ++round)
        for (const KnownDigest &known : Known) {
            digest.add(known.message, qsizetype(qstrlen(known.message)));
            EXPECT_EQ(digest.hex(), QString::fromLatin1(known.hex)) << known.message;
        }
}

} // namespace
} // namespace velder
