// A payroll's hold on SQLite files, as open-file-description locks (Linux).
#include "platform/db/transactions/payroll_file_locks.h"

#include "platform/db/databases.h"
#include "platform/db/db_errors.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace velder {

namespace {

constexpr off_t StepByte = 0;
constexpr off_t PostingByte = 1;
constexpr off_t ProbeByte = 2; // locked by nobody but makeHoldFile's probe, for a moment

struct LockFile {
    int file = -1;
    int error = 0; // errno when it could not be opened
};

// A hold makes the file; a folder never held has none, and a write there
// looks no further, so that the data root and the program folder get none
// from their writes.
LockFile openLockFile(const QString &folder, bool make)
{
    const QByteArray path = QFile::encodeName(PayrollFileLocks::holdFilePath(folder));
    const int file = ::open(path.constData(), O_RDWR | O_CLOEXEC | (make ? O_CREAT : 0), 0666);
    const int error = file < 0 ? errno : 0;
    if (file < 0 && (make || error != ENOENT))
        qWarning("%s cannot be locked: %s", path.constData(), std::strerror(error));
    return {file, error};
}

enum class Lock { Taken, Refused, Unsupported };

Lock lockByte(int file, off_t byte, short kind)
{
    struct flock lock = {};
    lock.l_type = kind;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    if (::fcntl(file, F_OFD_SETLK, &lock) == 0)
        return Lock::Taken;
    const int error = errno;
    if (error == EAGAIN || error == EACCES)
        return Lock::Refused;
    qWarning("A payroll's hold cannot be taken: %s", std::strerror(error));
    errno = error; // for makeHoldFile
    return Lock::Unsupported;
}

void unlockByte(int file, off_t byte)
{
    lockByte(file, byte, F_UNLCK);
}

} // namespace

QString PayrollFileLocks::holdFilePath(const QString &folder)
{
    return Databases::databasePath(folder) + QStringLiteral("-hold");
}

QString PayrollFileLocks::makeHoldFile(const QString &folder)
{
    const LockFile opened = openLockFile(folder, true);
    if (opened.file < 0)
        return QString::fromLocal8Bit(std::strerror(opened.error));
    const bool locks = lockByte(opened.file, ProbeByte, F_RDLCK) != Lock::Unsupported;
    const int error = errno;
    ::close(opened.file);
    return locks ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

PayrollFileLocks::~PayrollFileLocks()
{
    for (const Held &held : std::as_const(held_))
        ::close(held.file);
}

bool PayrollFileLocks::take(const QString &folder, HeldFor heldFor)
{
    Held held = held_.value(folder);
    if (held.file < 0) {
        const LockFile opened = openLockFile(folder, true);
        // A folder not there is being replaced (a restore's swap by renames).
        if (opened.file < 0)
            return opened.error != ENOENT;
        held.file = opened.file;
    }
    const bool posting = heldFor == HeldFor::Posting;
    if (posting)
        transactionShares_.erase(folder); // its own step's share must not refuse it
    bool refused = held.holds == 0 && lockByte(held.file, StepByte, F_WRLCK) == Lock::Refused;
    if (!refused && posting && held.postings == 0) {
        refused = lockByte(held.file, PostingByte, F_WRLCK) == Lock::Refused;
        if (refused && held.holds == 0)
            unlockByte(held.file, StepByte);
    }
    if (refused) {
        if (held.holds == 0)
            ::close(held.file);
        return false;
    }
    held.holds += 1;
    held.postings += posting ? 1 : 0;
    held_.insert(folder, held);
    return true;
}

void PayrollFileLocks::letGo(const QString &folder, HeldFor heldFor)
{
    const auto found = held_.find(folder);
    if (found == held_.end())
        return;
    Held &held = found.value();
    if (heldFor == HeldFor::Posting && --held.postings == 0)
        unlockByte(held.file, PostingByte);
    if (--held.holds > 0)
        return;
    ::close(held.file); // lets go of the step byte
    held_.erase(found);
}

std::optional<WriteShare> PayrollFileLocks::share(const QString &folder) const
{
    if (held_.value(folder).postings > 0)
        return WriteShare();
    const int file = openLockFile(folder, false).file;
    if (file < 0)
        return WriteShare();
    WriteShare write(file);
    if (lockByte(file, PostingByte, F_RDLCK) == Lock::Refused)
        return std::nullopt;
    return write;
}

WriteShare PayrollFileLocks::shareForWrite(const QString &folder) const
{
    std::optional<WriteShare> write = share(folder);
    if (!write)
        throw postingRunning();
    return std::move(*write);
}

void PayrollFileLocks::shareForTransaction(const QString &folder)
{
    if (transactionShares_.count(folder) > 0)
        return;
    std::optional<WriteShare> write = share(folder);
    if (!write)
        throw postingRunningInStep();
    transactionShares_.emplace(folder, std::move(*write));
}

void PayrollFileLocks::transactionEnded()
{
    transactionShares_.clear();
}

WriteShare::~WriteShare()
{
    if (file_ >= 0)
        ::close(file_);
}

} // namespace velder
