// Reads, writes and removes secrets with QtKeychain jobs, one job per call.
#include "platform/secrets/keychain_secret_store_gui.h"

#include "platform/error.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace velder {

namespace {

// Runs the job to its end.  A job may finish inside start() already, so the
// loop only runs when it has not.
void runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec();
}

// Without a running store QtKeychain answers NoBackendAvailable, or OtherError
// with the D-Bus fault ("Cannot autolaunch D-Bus ...", "Failed to execute child
// process \"dbus-launch\" ...").  Refusals (access denied) stay errors.
bool noStoreRunning(const QKeychain::Job &job)
{
    return job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError;
}

[[noreturn]] void raiseStoreError(const QString &action, const QString &key,
                                  const QKeychain::Job &job)
{
    if (noStoreRunning(job))
        throw NoSecretStore(job.errorString());
    throw Error(QStringLiteral("The secret \"%1\" could not be %2 the desktop's secret store: %3")
                    .arg(key, action, job.errorString()));
}

} // namespace

KeychainSecretStore::KeychainSecretStore(const QString &service) : service_(service) {}

std::optional<QString> KeychainSecretStore::read(const QString &key)
{
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(key);
    runJob(job);
    if (job.error() == QKeychain::EntryNotFound)
        return std::nullopt;
    if (job.error() != QKeychain::NoError)
        raiseStoreError(QStringLiteral("read from"), key, job);
    return job.textData();
}

void KeychainSecretStore::write(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(service_);
    job.setKey(key);
    job.setTextData(value);
    runJob(job);
    if (job.error() != QKeychain::NoError)
        raiseStoreError(QStringLiteral("written to"), key, job);
}

void KeychainSecretStore::remove(const QString &key)
{
    QKeychain::DeletePasswordJob job(service_);
    job.setKey(key);
    runJob(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        raiseStoreError(QStringLiteral("removed from"), key, job);
}

} // namespace velder
