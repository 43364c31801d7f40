// The main window's "&UIF Declaration" and "&IRP5 / IT3a Submissions": both
// open the journal dialog JournalDialog on their own pages.  After the
// IRP5 pages the payroll is closed when the dialog set exitPayroll (it does
// after making a duplicate payroll).
//
// The journal dialog comes with the payment history and SARS returns; until
// the caller passes it, both entries say that it is not available yet.
#pragma once

#include <functional>

namespace velder {

struct Session;

enum class JournalPages {
    UifDeclaration,  // page "WVF / UIF" alone, captioned "UIF Declaration"
    Irp5Submissions, // every page but "WVF / UIF", on "IRP5 / IT3(a)"
};

// Shows the journal dialog modally on the pages.
using OpenJournal = std::function<void(JournalPages pages)>;

void runUifDeclaration(Session &session, const OpenJournal &openJournal = {});
void runIrp5Submissions(Session &session, const std::function<void()> &closePayroll,
                        const OpenJournal &openJournal = {});

} // namespace velder
