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

// -1 when it cannot be opened.  A hold makes it; a folder never held has
// none, and a write there looks no further, so that the data root and the
// program folder get none from their writes.
int openLockFile(const QString &folder, bool make)
{
    const QByteArray path =
        QFile::encodeName(Databases::databasePath(folder) + QStringLiteral("-hold"));
    const int file = ::open(path.constData(), O_RDWR | O_CLOEXEC | (make ? O_CREAT : 0), 0666);
    if (file < 0 && (make || errno != ENOENT))
        qWarning("%s cannot be locked: %s", path.constData(), std::strerror(errno));
    return file;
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
    if (errno == EAGAIN || errno == EACCES)
        return Lock::Refused;
    qWarning("A payroll's hold cannot be taken: %s", std::strerror(errno));
    return Lock::Unsupported;
}

void unlockByte(int file, off_t byte)
{
    lockByte(file, byte, F_UNLCK);
}

} // namespace

PayrollFileLocks::~PayrollFileLocks()
{
    for (const Held &held : std::as_const(held_))
        ::close(held.file);
}

bool PayrollFileLocks::take(const QString &folder, HeldFor heldFor)
{
    Held held = held_.value(folder);
    if (held.file < 0)
        held.file = openLockFile(folder, true);
    if (held.file < 0)
        return true;
    const bool posting = heldFor == HeldFor::Posting;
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

WriteShare PayrollFileLocks::shareForWrite(const QString &folder) const
{
    if (held_.value(folder).postings > 0)
        return WriteShare();
    const int file = openLockFile(folder, false);
    if (file < 0)
        return WriteShare();
    WriteShare write(file);
    if (lockByte(file, PostingByte, F_RDLCK) == Lock::Refused)
        throw postingRunning();
    return write;
}

WriteShare::~WriteShare()
{
    if (file_ >= 0)
        ::close(file_);
}

} // namespace velder
