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

} // namespace velder
