// A payroll's opening without windows, its login accepted.
#pragma once

#include "payrolls/open/open_payroll.h"

namespace velder {

class AcceptedOpening : public PayrollOpening {
public:
    void payrollChosen(const QString &) override {}
    void viewPointed() override {}
    bool login() override { return true; }
    void closePayroll() override {}
    void payrollOpened(const QString &, const QString &) override {}
};

} // namespace velder
