// A secret store held in memory, for tests.
#pragma once

#include "platform/secrets/secret_store.h"

#include <QHash>

namespace velder {

class MemorySecretStore : public SecretStore {
public:
    std::optional<QString> read(const QString &key) override;
    void write(const QString &key, const QString &value) override;
    void remove(const QString &key) override;

private:
    QHash<QString, QString> secrets_;
};

} // namespace velder
