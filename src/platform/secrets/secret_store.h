// Where mail and FTP passwords are kept: never in an INI file or a log.
//
// The program keeps them in the desktop's secret store (KeychainSecretStore);
// tests use MemorySecretStore.  Every call finishes before it returns.  A
// computer that runs no store raises NoSecretStore from every call, so that
// callers can go on without the secret instead of showing the store's fault.
#pragma once

#include "platform/error.h"

#include <QString>
#include <optional>

namespace velder {

class NoSecretStore : public Error {
public:
    using Error::Error;
};

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The secret under the key; nothing when there is none.
    virtual std::optional<QString> read(const QString &key) = 0;
    virtual void write(const QString &key, const QString &value) = 0;
    // Removing a key that holds nothing is not an error.
    virtual void remove(const QString &key) = 0;
};

// The secret kept under the key; empty when none was kept or no store runs.
inline QString keptSecret(SecretStore &secrets, const QString &key)
{
    try {
        return secrets.read(key).value_or(QString());
    } catch (const NoSecretStore &) {
        return QString();
    }
}

// Keeps the secret (an empty one removes it); false when the computer runs
// no store to keep it in.
inline bool keepSecret(SecretStore &secrets, const QString &key, const QString &value)
{
    try {
        if (value.isEmpty())
            secrets.remove(key);
        else
            secrets.write(key, value);
        return true;
    } catch (const NoSecretStore &) {
        return value.isEmpty();
    }
}

} // namespace velder
