// The in-memory secret store that tests put in place of the desktop's store.
#include "platform/secrets/memory_secret_store.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(MemorySecretStoreTest, KeepsReplacesAndRemovesSecrets)
{
    MemorySecretStore store;
    EXPECT_EQ(store.read(QStringLiteral("smtp")), std::nullopt);

    store.write(QStringLiteral("smtp"), QStringLiteral("first"));
    store.write(QStringLiteral("smtp"), QStringLiteral("second"));
    store.write(QStringLiteral("ftp"), QStringLiteral("other"));
    EXPECT_EQ(store.read(QStringLiteral("smtp")), QStringLiteral("second"));

    store.remove(QStringLiteral("smtp"));
    store.remove(QStringLiteral("never written"));
    EXPECT_EQ(store.read(QStringLiteral("smtp")), std::nullopt);
    EXPECT_EQ(store.read(QStringLiteral("ftp")), QStringLiteral("other"));
}

} // namespace
} // namespace velder
