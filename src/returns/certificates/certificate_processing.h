// Certificate processing of the "Process and Recon" page as logic: the run
// of step "5." (`processHistoryButton`), its service-period check
// (`CheckServiceRecords`) and the certificate pass (`onePassButton`)
// that writes each pay-sheet employee's lines into "Tax.db" from his payment
// history, stores his periods worked, reason code, certificate type and ETI
// flag, and takes employees left without lines off the pay sheet.
//
// A pass is one transaction; its findings go to "FOUTE.TXT".
#pragma once

#include <QString>
#include <functional>

namespace velder {

class DataModule;
struct ReturnState;
struct Session;

// The pass and the pay-sheet rebuild delete pay sheets; on a payroll that is
// not a certificate duplicate ("<payroll>_IRP5AUG" / "_IRP5FEB") the person
// confirms first.  Gives whether to go on.
bool confirmOnDuplicatePayroll(Session &session);

enum class PassOutcome { Declined, TaxPeriodWrong, Done };

struct PassResult {
    PassOutcome outcome = PassOutcome::Declined;
    bool fault = false; // lines in "FOUTE.TXT"
};

// What the run ended with, for the page: whether to load the warnings.
enum class RunOutcome { Stopped, Done, Faulted };

class CertificateProcessing {
public:
    // `step` is called once per pay-sheet row of each walk (the progress bar).
    CertificateProcessing(Session &session, DataModule &data, ReturnState &returnState,
                          std::function<void()> step = {});

    RunOutcome run(const QString &reconPeriod);

    // Every pay-sheet employee's service periods; the first fault is shown
    // and gives false.  Nothing is deleted.
    bool checkServiceRecords();

    PassResult pass(const QString &reconPeriod);

private:
    Session &session_;
    DataModule &data_;
    ReturnState &returnState_;
    std::function<void()> step_;
};

} // namespace velder
