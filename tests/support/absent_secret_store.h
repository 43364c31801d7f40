// A secret store on a computer that runs none: every call raises NoSecretStore
// with the fault a desktop without D-Bus gives.
#pragma once

#include "platform/secrets/secret_store.h"

namespace velder {

class AbsentSecretStore : public SecretStore {
public:
    std::optional<QString> read(const QString &) override { fail(); }
    void write(const QString &, const QString &) override { fail(); }
    void remove(const QString &) override { fail(); }

private:
    [[noreturn]] static void fail()
    {
        throw NoSecretStore(QStringLiteral("Failed to execute child process \"dbus-launch\""));
    }
};

} // namespace velder
