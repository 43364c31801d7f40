// The desktop's secret store (Secret Service, KWallet, ...) through QtKeychain.
//
// QtKeychain answers asynchronously; each call here waits for its answer in a
// local event loop so that callers get the plain SecretStore interface.
// Nothing here ever logs or prints a secret.
#pragma once

#include "platform/secrets/secret_store.h"

namespace velder {

class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(const QString &service = QStringLiteral("Velder Lone"));

    std::optional<QString> read(const QString &key) override;
    void write(const QString &key, const QString &value) override;
    void remove(const QString &key) override;

private:
    QString service_;
};

} // namespace velder
