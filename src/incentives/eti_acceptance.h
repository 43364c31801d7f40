// Two steps the ETI rule sets and the posting run over the month rows
// ("ETIReport") of the employee master's employees.  Each reads and checks
// every box it is given before a row changes, and writes in one transaction.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class TFormdata;

// The texts of the boxes "From Month (1-12) :" (`Edit3`), "To Month (1-12):"
// (`Edit4`), "From Employee :" (`Edit5`) and "To Employee :" (`Edit6`).
struct EtiSelection {
    QString firstMonth;
    QString lastMonth;
    QString firstEmployee;
    QString lastEmployee;
};

// The newly computed ETI becomes the posted one: `ETI` := `ETI_m` of the
// chosen employees' chosen months, and `ETI_per` := `ETI_m` of the chosen
// months of the summary "ETIMaand", whatever the employees.  Both ranges
// include their ends; a box that holds no whole number is the conversion error.
void AcceptNewEti(TFormdata &data, const EtiSelection &selection);

// `ETI_m` := 0 wherever `Gross_m` is below the typed monthly minimum wage;
// returns a line for each employee who had such a month with remuneration:
// "<number>, <surname and initials>'s Gross_m was under the minimum wage.".
// A minimum wage that is no amount is the conversion error.
QStringList ZeroBelowMinimumWage(TFormdata &data, const QString &minimumWage);

} // namespace velder
