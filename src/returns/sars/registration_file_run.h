// "Create ITReg file" (`Button5Click`): the income-tax registration file of
// the employees marked "ITREG", as logic.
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
#pragma once

#include <QString>
#include <functional>

namespace velder {

class ErrorLog;
class TFormdata;
struct Session;

extern const QString DefaultRegistrationFileName; // "ITReg_file.txt"

struct RegistrationFileRequest {
    QString fileName = DefaultRegistrationFileName; // a bare name lands in the payroll folder
    QString reconPeriod; // "yyyymm" of the tax period page; an August return halves the periods
};

class RegistrationFileRun {
public:
    RegistrationFileRun(Session &session, TFormdata &data);

    // The whole run; `showFiles` is given the log's and the file's paths
    // (the file's is empty when the findings kept it from being written).
    // Gives whether the file was written; refusals and "Done" are shown
    // here, failures raise Error.
    bool run(const RegistrationFileRequest &request,
             const std::function<void(const QString &log, const QString &file)> &showFiles = {});

private:
    bool refused(const RegistrationFileRequest &request);
    QString writeFile(const RegistrationFileRequest &request, ErrorLog &log);

    Session &session_;
    TFormdata &data_;
};

} // namespace velder
