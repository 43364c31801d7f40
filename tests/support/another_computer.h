// What another computer on the same payroll does meanwhile, on a connection
// of its own: stores a value in one field of an employee's row, or holds the
// payroll as its update does, in a process of its own.
#pragma once

#include "platform/db/table/table.h"
#include "platform/db/transactions/payroll_hold.h"
#include "support/payroll_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace velder {

inline void storeFromAnotherComputer(const PayrollFixture &fixture, const QString &table,
                                     int employee, const char *field, const QString &text)
{
    const auto otherComputer = fixture.openDatabases();
    Table theirs(*otherComputer, table);
    theirs.setDatabaseFolder(fixture.payrollFolder);
    theirs.open();
    if (!theirs.locate({QStringLiteral("Nommer")}, {employee}))
        throw Error(QStringLiteral("no row of employee %1 in %2").arg(employee).arg(table));
    theirs.edit();
    theirs.field(QString::fromLatin1(field)).setString(text);
    theirs.post();
}

// The employee's value of a field as stored now.
inline QString storedValue(PayrollFixture &fixture, const QString &table, int employee,
                           const char *field)
{
    auto row = fixture.openTable(table);
    if (!row->locate({QStringLiteral("Nommer")}, {employee}))
        return QStringLiteral("(no row)");
    return row->field(QString::fromLatin1(field)).asString();
}

// Another computer's update holding the payroll, in a process of its own,
// from the time this is made until it goes.
class AnotherComputersUpdate {
public:
    explicit AnotherComputersUpdate(const PayrollFixture &fixture)
    {
        if (pipe(toParent_) != 0 || pipe(toChild_) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            alarm(60); // gone, should the parent never give the word
            char byte = 'h';
            try {
                const auto own = fixture.openDatabases();
                const PayrollHold update(*own, fixture.payrollFolder, HeldFor::Posting);
                if (write(toParent_[1], &byte, 1) == 1 && read(toChild_[0], &byte, 1) != 1)
                    _exit(1);
            } catch (...) {
            }
            _exit(0);
        }
        // Only the child writes to the parent: a child that could not hold
        // ends the read.
        close(toParent_[1]);
        close(toChild_[0]);
        char byte = 0;
        holds_ = child_ > 0 && read(toParent_[0], &byte, 1) == 1;
    }
    ~AnotherComputersUpdate()
    {
        const char byte = 'g';
        if (child_ > 0 && write(toChild_[1], &byte, 1) >= 0)
            waitpid(child_, nullptr, 0);
        close(toParent_[0]);
        close(toChild_[1]);
    }
    AnotherComputersUpdate(const AnotherComputersUpdate &) = delete;
    AnotherComputersUpdate &operator=(const AnotherComputersUpdate &) = delete;

    bool holds() const { return holds_; }

private:
    int toParent_[2] = {-1, -1};
    int toChild_[2] = {-1, -1};
    pid_t child_ = -1;
    bool holds_ = false;
};

} // namespace velder
