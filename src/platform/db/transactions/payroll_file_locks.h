// On SQLite files, what holds a payroll (PayrollHold) and what an edit asks
// before it writes: system locks on two bytes of a file beside the folder's
// database ("velder.db-hold"), the first for any step that needs the payroll
// to itself, the second for a posting.
//
// They are locks of the open file, not of the process: two Databases of one
// process keep apart as two computers do, and the system lets go of them when
// the process ends, however it ends, so a killed holder never blocks anyone.
// The payroll's opening makes the file (makeHoldFile), so that every write
// finds it from then on.  A folder whose file cannot be locked (a read-only
// folder, a file system without such locks) is not held, as before there
// were holds; makeHoldFile says so, for the opening to tell the person.
#pragma once

#include "platform/db/text_hash.h"
#include "platform/db/transactions/payroll_hold.h"

#include <QHash>
#include <QString>
#include <optional>
#include <unordered_map>
#include <utility>

namespace velder {

// A write's share of a folder's posting byte, kept until destroyed.
class WriteShare {
public:
    WriteShare() = default;
    explicit WriteShare(int file) : file_(file) {}
    WriteShare(WriteShare &&other) noexcept : file_(std::exchange(other.file_, -1)) {}
    WriteShare &operator=(WriteShare &&) = delete;
    ~WriteShare();

private:
    int file_ = -1;
};

class PayrollFileLocks {
public:
    PayrollFileLocks() = default;
    ~PayrollFileLocks();
    PayrollFileLocks(const PayrollFileLocks &) = delete;
    PayrollFileLocks &operator=(const PayrollFileLocks &) = delete;

    // The file whose bytes hold the folder.
    static QString holdFilePath(const QString &folder);
    // Makes the folder's file where it is missing; returns why the folder
    // cannot be held (the system's reason: its file cannot be made or
    // locked), empty where it can.
    static QString makeHoldFile(const QString &folder);

    // False while another holder has the folder (for a posting, or a posting
    // while it has it for any step), and while the folder is not there (a
    // restore swapping it); a second hold of the same holder counts, as a
    // server session's does.  `folder` is a folder key.
    bool take(const QString &folder, HeldFor heldFor);
    void letGo(const QString &folder, HeldFor heldFor);

    // A write's share of the posting byte, so that no posting starts under
    // it.  Raises postingRunning() while another holder posts; this holder's
    // own posting lets its writes through.
    [[nodiscard]] WriteShare shareForWrite(const QString &folder) const;
    // The same for a write inside a transaction, kept until the transaction
    // ends (transactionEnded), so that no posting starts under the step;
    // raises PostingRunning, worded as payrollInUse(), while another holder posts.
    void shareForTransaction(const QString &folder);
    void transactionEnded();

private:
    // Nothing while another holder posts.
    std::optional<WriteShare> share(const QString &folder) const;

    struct Held {
        int file = -1;
        int holds = 0;    // each holds the step byte
        int postings = 0; // and these the posting byte too
    };
    QHash<QString, Held> held_; // by folder key
    // By folder key, the shares of the transaction under way.
    std::unordered_map<QString, WriteShare, TextHash> transactionShares_;
};

} // namespace velder
