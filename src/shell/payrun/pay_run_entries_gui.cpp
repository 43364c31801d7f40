// The pay-run entries: preparation under the hourglass, then the entry's form.
#include "shell/payrun/pay_run_entries_gui.h"

#include "core/session.h"
#include "platform/db/db_errors.h"
#include "platform/error.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/prompt/prompt.h"
#include "shell/payrun/pay_run.h"

namespace velder {

namespace {

class Flag {
public:
    explicit Flag(bool &flag) : flag_(flag) { flag_ = true; }
    ~Flag() { flag_ = false; }
    Flag(const Flag &) = delete;
    Flag &operator=(const Flag &) = delete;

private:
    bool &flag_;
};

// Prepares, opens the entry's form and closes what the preparation leaves
// for the entry; a failure is shown.
void runPayRunEntry(Session &session, DataModule &data, PayRunEntry entry,
                    const std::function<void()> &openForm)
{
    try {
        bool prepared = false;
        {
            const WaitCursor wait;
            prepared = prepareWageRun(session, data, entry);
        }
        if (prepared)
            openForm();
        endWageRun(data);
    } catch (const PostingRunning &) {
        endWageRun(data);
        session.prompt.error(postingRunningAtOpening().message());
    } catch (const Error &error) {
        endWageRun(data);
        session.prompt.error(error.message());
    }
}

void openOrSayNotBuilt(Session &session, const std::function<void(const QString &)> &open,
                       const QString &payrollName, const char *caption)
{
    if (open)
        open(payrollName);
    else
        showNotBuiltYet(session.prompt, QString::fromLatin1(caption));
}

} // namespace

void runWageRun(Session &session, DataModule &data, const QString &payrollName,
                const OpenPaySheet &openPaySheet)
{
    runPayRunEntry(session, data, PayRunEntry::WageRun, [&] {
        openOrSayNotBuilt(session, openPaySheet, payrollName, "&Wage Run + Dismissals");
    });
}

void runDeductionTransactions(Session &session, DataModule &data, const QString &payrollName,
                              const OpenPaySheet &openPaySheet)
{
    runPayRunEntry(session, data, PayRunEntry::DeductionReport, [&] {
        const Flag deductionReport(session.deductionReport);
        openOrSayNotBuilt(session, openPaySheet, payrollName, "Deduction Transactions");
    });
}

void runProcessClockData(Session &session, DataModule &data, const QString &payrollName,
                         const OpenClockForm &openClockForm)
{
    runPayRunEntry(session, data, PayRunEntry::ClockData, [&] {
        openOrSayNotBuilt(session, openClockForm, payrollName, "&Process Clock Data");
    });
}

} // namespace velder
