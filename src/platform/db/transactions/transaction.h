// A guard that makes a multi-table step all-or-nothing.
//
//   Transaction transaction(databases);
//   ... write several tables ...
//   transaction.commit();
//
// Leaving the scope without commit() (an exception, an early return) rolls
// every write of the step back, and every open view re-reads its rows; views
// that cannot are reported to the databases' out-of-date notice.
// Guards nest: an inner guard is a savepoint inside the outer one.  A commit
// that fails (another program holding the file past the busy timeout) rolls
// the whole transaction back, outer guards' writes too, re-reads every open
// view and raises.
#pragma once

namespace velder {

class Databases;

class Transaction {
public:
    explicit Transaction(Databases &databases);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Databases &databases_;
    bool open_ = true;
};

} // namespace velder
