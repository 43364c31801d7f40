// Another computer on the same payroll in a process of its own, on
// connections of its own: it sets the current period or updates it while a
// clerk's window is open, or restores it, on the SQLite files and on a
// database server alike;
// and the period the clerk's window shows.
#pragma once

#include "data/paysheet/pay_sheet_stamp.h"
#include "payrolls/backup/payroll_archive.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/db/transactions/transaction.h"
#include "setup/periods/pay_periods.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/scripted_prompt.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {

class PeriodMovedElsewhere {
public:
    // Periods 1 (current) and 2, each added where the payroll has none; the
    // payroll's hold file made, as the payroll's opening does.
    explicit PeriodMovedElsewhere(PayrollFixture &fixture) : fixture_(fixture)
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        for (const int period : {1, 2})
            if (!periods->locate({QStringLiteral("Periodenr")}, {period}))
                appendPeriod(*periods, period, QDate(2025, 2 + period, 1),
                             QDate(2025, 2 + period, 1).addMonths(1).addDays(-1), OpenPeriodMark);
        EXPECT_EQ(PayrollFileLocks::makeHoldFile(fixture.payrollFolder), QString());
        EXPECT_EQ(pipe(toParent_), 0);
        EXPECT_EQ(pipe(toChild_), 0);
    }
    ~PeriodMovedElsewhere()
    {
        for (const int end : {toParent_[0], toParent_[1], toChild_[0], toChild_[1]})
            close(end);
    }
    PeriodMovedElsewhere(const PeriodMovedElsewhere &) = delete;
    PeriodMovedElsewhere &operator=(const PeriodMovedElsewhere &) = delete;

    // Runs `step` in the other computer's process; -1 where it did not start.
    pid_t start(const std::function<void(Databases &)> &step)
    {
        const pid_t child = fork();
        if (child == 0) {
            alarm(60); // gone, should the clerk's process never give the word
            int code = 1;
            try {
                step(*fixture_.openDatabases());
                code = 0;
            } catch (...) {
            }
            _exit(code);
        }
        return child;
    }

    // "Set Current Period" to 2, as the pay periods' window does it, run to
    // its end; the other computer's exit code, 0 once it is done.
    int setPeriodTwo()
    {
        return exitCode(start([this](Databases &own) {
            Table periods(own, QStringLiteral("PERIODES"));
            Table company(own, QStringLiteral("FIRMA"));
            for (Table *table : {&periods, &company}) {
                table->setDatabaseFolder(fixture_.payrollFolder);
                table->open();
            }
            company.first();
            setCurrentPeriod(own, periods, company, 2);
        }));
    }

    // The payroll restored from `archive`, run to its end; the other
    // computer's exit code, 0 once it is done.
    int restore(const QString &archive)
    {
        return exitCode(start([this, archive](Databases &own) {
            restorePayrollArchive(own, {fixture_.dataRoot, PayrollFixture::PayrollName}, archive,
                                  swapFolder);
        }));
    }

    // The update to period 2, holding the payroll as it does: it tells the
    // clerk's process once it holds it and writes, what a clerk's store meets
    // (the company's period and every pay sheet's stamp, in one transaction),
    // only at the clerk's word.
    pid_t heldUpdateToPeriodTwo()
    {
        return start([this](Databases &own) {
            const PayrollHold update(own, fixture_.payrollFolder, HeldFor::Posting);
            char byte = 'h';
            if (write(toParent_[1], &byte, 1) != 1 || read(toChild_[0], &byte, 1) != 1)
                _exit(3);
            Table company(own, QStringLiteral("FIRMA"));
            company.setDatabaseFolder(fixture_.payrollFolder);
            company.open();
            Transaction writing(own);
            company.first();
            velder::setCurrentPeriod(company, 2);
            stampPaySheets(own, fixture_.payrollFolder, SheetChange::Updated, 2);
            writing.commit();
        });
    }

    // In the clerk's process: whether the other computer holds the payroll now.
    bool heldNow()
    {
        char byte = 0;
        return read(toParent_[0], &byte, 1) == 1;
    }
    // The other computer's update goes on to its end.
    bool letGoOn()
    {
        char byte = 'g';
        return write(toChild_[1], &byte, 1) == 1;
    }

    static int exitCode(pid_t child)
    {
        int status = 0;
        if (child <= 0 || waitpid(child, &status, 0) != child)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    PayrollFixture &fixture_;
    int toParent_[2] = {-1, -1};
    int toChild_[2] = {-1, -1};
};

// Each message, as the real one does, takes the focus from the window the
// clerk types in; `meanwhile` runs while it shows (reads what is stored).
inline void messagesTakeTheFocus(ScriptedPrompt &prompt, const std::function<void()> &meanwhile)
{
    prompt.whileShown([meanwhile](const Shown &) {
        QWidget message;
        message.show();
        QApplication::setActiveWindow(&message);
        meanwhile();
    });
}

// The errors the clerk was told, in order.
inline QStringList errorsTold(const ScriptedPrompt &prompt)
{
    QStringList texts;
    for (const Shown &told : prompt.shown())
        if (told.kind == ShownKind::Error)
            texts.append(told.text);
    return texts;
}

// The period `window` shows, once it is active again.
inline QString periodShown(QWidget &window)
{
    QApplication::setActiveWindow(&window);
    const auto *strip = window.findChild<QWidget *>(QStringLiteral("currentPeriodStrip"));
    const auto *period = strip ? strip->findChild<QLabel *>(QStringLiteral("Periode")) : nullptr;
    return period ? period->text() : QStringLiteral("(none shown)");
}

// The refusals of a store of `row` typed before the other computer's step.
inline QString periodSetToTwo(const QString &row)
{
    return row +
           QStringLiteral(": the current period was set to 2 meanwhile; nothing of this record was "
                          "stored. What you typed is still there: store it again to enter it in "
                          "period 2.");
}
inline QString periodUpdatedToTwo(const QString &row)
{
    return row + QStringLiteral(": the period was updated meanwhile and the pay sheet now holds "
                                "period 2; nothing of this record was stored. What you typed is "
                                "still there: store it again to enter it in period 2.");
}
inline const QString SetToTwo = periodSetToTwo(QStringLiteral("Employee 1"));
inline const QString UpdatedToTwo = periodUpdatedToTwo(QStringLiteral("Employee 1"));

// One cell the clerk typed into: what his window shows and what is stored.
struct TypedCell {
    std::function<QString()> shown;
    std::function<QString()> stored;
};

// The clerk closes `window` by `close` on `cell`, typed as `typed` over what
// is stored as `before`, while the other computer's update to period 2 holds
// the payroll, then after the update and once more: the first two are
// refused, the window open with the typing shown, nothing stored; the third
// stores it and closes the window.  The errors told meanwhile.
inline QStringList closeOnTypingTheUpdateHeld(PeriodMovedElsewhere &another, ScriptedPrompt &prompt,
                                              QWidget &window, const std::function<void()> &close,
                                              const TypedCell &cell, const QString &before,
                                              const QString &typed)
{
    const qsizetype told = errorsTold(prompt).size();
    const pid_t update = another.heldUpdateToPeriodTwo();
    EXPECT_TRUE(update > 0 && another.heldNow()) << "the other computer did not hold the payroll";
    for (const bool updated : {false, true}) {
        if (updated) {
            EXPECT_TRUE(another.letGoOn());
            EXPECT_EQ(PeriodMovedElsewhere::exitCode(update), 0) << "the other update failed";
        }
        close();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(cell.shown(), typed);
        EXPECT_EQ(cell.stored(), before);
    }
    close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(cell.stored(), typed);
    return errorsTold(prompt).mid(told);
}

} // namespace velder
