// A step that needs the payroll to itself (posting, the update, the year end,
// a restore, renumbering, "Set Current Period") holds it from after its last
// question to its commit, so that a question left open keeps no other
// computer out.
//
// On a database server the hold is an advisory lock of the session: another
// computer's such step is refused at once with the in-use message instead of
// waiting, and a program that dies or loses its connection lets go of it
// with its session, so that no lock outlives a crash.  A step whose hold went
// with a lost connection gets the lost connection's message for every
// statement until it lets go of the hold.  On SQLite files the hold is a
// lock on a file beside the database (PayrollFileLocks): the same refusals,
// and the system lets go of it when the program ends.
#pragma once

#include <QList>
#include <QString>

namespace velder {

class Databases;

// What a hold is for: a posting also refuses other computers' edits of the
// payroll at once while it runs (Databases::refuseWriteWhilePosting).
enum class HeldFor { Step, Posting };

class PayrollHold {
public:
    // Raises the in-use Error (db_errors.h) while another session holds it.
    PayrollHold(Databases &databases, const QString &folder, HeldFor heldFor = HeldFor::Step);
    ~PayrollHold();
    PayrollHold(const PayrollHold &) = delete;
    PayrollHold &operator=(const PayrollHold &) = delete;

private:
    Databases &databases_;
    HeldFor heldFor_;
    QString fileFolder_; // held on SQLite files
    QList<qint64> keys_;
    int generation_ = 0; // of the connection that took it
    bool held_ = false;
};

// The advisory lock a posting of the payroll in `schema` holds.
qint64 postingLockKey(const QString &schema);

} // namespace velder
