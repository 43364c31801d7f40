// The main window's employee-file entry ("&Enrolment + Personal Data"): opens
// the tables the employee form works on, shows the form EmployeeForm modally
// and closes them again.  The access level is checked by the main window.
#pragma once

#include "core/scoped_open.h"

#include <deque>

class QWidget;

namespace velder {

class DataModule;
struct EmployeeFormHooks;
struct Session;

void runEmployeeFile(Session &session, DataModule &data, const EmployeeFormHooks &hooks,
                     QWidget *parent);
// The same from the pay sheet ("Besigtig Personeellêer"): the session's
// `paySheetOpen` stays as the pay sheet set it.
void runEmployeeFileOverPaySheet(Session &session, DataModule &data, const EmployeeFormHooks &hooks,
                                 QWidget *parent);

// The company at its first row and every table the employee form shows,
// open for the life of the object (those open already stay open after it);
// the master in the order "Numeries" without a master link, the active
// employees' query open.  At the end the master and the pay sheet are back
// in the order "Numeries".
class EmployeeFileTables {
public:
    explicit EmployeeFileTables(DataModule &data);
    ~EmployeeFileTables();
    EmployeeFileTables(const EmployeeFileTables &) = delete;
    EmployeeFileTables &operator=(const EmployeeFileTables &) = delete;

private:
    DataModule &data_;
    std::deque<ScopedOpen> open_;
};

} // namespace velder
