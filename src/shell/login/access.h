// Which access levels may use which entry of the main window.
//
// The five levels are roles, not a ladder: 5 program administrator,
// 4 personnel manager, 3 paymaster, 2 personnel clerk, 1 pay clerk.  Each
// entry with a rule admits a set of levels and answers the others with its
// own box: an error box, an information box, or nothing at all.  Entries
// without a rule admit every level and are not listed.
#pragma once

namespace velder {

struct Session;

enum class AccessEntry {
    CompanyInformation,
    ChangePasswords,
    EnrolmentAndPersonalData,
    WageRun,
    UifDeclaration,
    YearEnd,
    ProcessClockData,
    Irp5Submissions,
    Interview,
    Planning,
    PersonnelRecords,
    ConfidentialRecords,
    Evaluation,
    LoanConsolidation,
    Reports,
    DeductionTransactions,
};

// Whether `level` may use the entry; no box is shown.
bool levelAdmits(AccessEntry entry, int level);

// Whether the logged-in user (the session's accessLevel) may use the entry;
// a refusal shows the entry's box through the session's prompt.
bool admits(AccessEntry entry, Session &session);

} // namespace velder
