// Keeps secrets in a hash for the life of the object.
#include "platform/secrets/memory_secret_store.h"

namespace velder {

std::optional<QString> MemorySecretStore::read(const QString &key)
{
    const auto found = secrets_.constFind(key);
    if (found == secrets_.constEnd())
        return std::nullopt;
    return *found;
}

void MemorySecretStore::write(const QString &key, const QString &value)
{
    secrets_.insert(key, value);
}

void MemorySecretStore::remove(const QString &key)
{
    secrets_.remove(key);
}

} // namespace velder
