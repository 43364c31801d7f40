// Where mail and FTP passwords are kept: never in an INI file or a log.
//
// The program keeps them in the desktop's secret store (KeychainSecretStore);
// tests use MemorySecretStore.  Every call finishes before it returns.
#pragma once

#include <QString>
#include <optional>

namespace velder {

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
