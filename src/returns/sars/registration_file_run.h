// "Create ITReg file": the income-tax registration file of the employees
// marked "ITREG", as logic; and the older registration file "ITReg.txt" of
// the hidden "Bundle Old", which nothing in the program offers.
//
// The file asks SARS to register employees as taxpayers: the employer record
// ("LIVE"), one record of personal, address and bank fields for each pay-sheet
// employee whose `Certificate` is exactly "ITREG", and the trailer (6030
// "0.00": the file carries no amounts).  Each marked employee is given a
// certificate number from the company's `IRP5NO` (which stays as it is, so a
// second run gives the same numbers) and his periods per year.  The file is
// built in memory; when a finding is one SARS refuses a file for, no file is
// written and nothing is stored.  Otherwise the file is written whole
// (Windows-1252, CR LF) and the numbers, periods, the group copies "Tax1" to
// "Tax4" and the creator's `Datum` land in one transaction.
//
// The older file takes the pay-sheet rows inside the company's print ranges
// (work groups `BWspan`..`EWspan`, employee numbers `BKlok`..`EKlok`) whatever
// their certificate type, in the older record layout without periods; it
// stores nothing on the employees, leaves "Tax1" to "Tax4" empty, ends with
// the trailer's last 9999 (no CR LF) and closes without a message.
#pragma once

#include <QString>
#include <functional>

namespace velder {

class ErrorLog;
class DataModule;
struct Session;

extern const QString DefaultRegistrationFileName; // "ITReg_file.txt"
extern const QString OldRegistrationFileName;     // "ITReg.txt"

struct RegistrationFileRequest {
    QString fileName = DefaultRegistrationFileName; // a bare name lands in the payroll folder
    QString reconPeriod; // "yyyymm" of the tax period page; an August return halves the periods
};

class RegistrationFileRun {
public:
    using ShowFiles = std::function<void(const QString &log, const QString &file)>;

    RegistrationFileRun(Session &session, DataModule &data);

    // The whole run; `showFiles` is given the log's and the file's paths
    // (the file's is empty when the findings kept it from being written).
    // Gives whether the file was written; refusals and "Done" are shown
    // here, failures raise Error.
    bool run(const RegistrationFileRequest &request, const ShowFiles &showFiles = {});

    // "Bundle Old": the older registration file "ITReg.txt" in the payroll
    // folder, as `run` but without closing message.
    bool runOld(const ShowFiles &showFiles = {});

private:
    bool refused(const RegistrationFileRequest &request);
    QString writeFile(const RegistrationFileRequest &request, ErrorLog &log);
    QString writeOldFile(ErrorLog &log);

    Session &session_;
    DataModule &data_;
};

} // namespace velder
