// The tax year a pay run's tax uses.  The company's `Belastingjaar` may have
// been set back on the journal's "Tax Period" page to prepare an earlier
// year's certificates; a run of a period outside that year names both years
// and asks which to use, the period's first.  A year without a table of its
// own yet is taxed with the latest earlier one, which the run says.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class DataModule;

// Raises Error first when the current period lies outside the payroll's
// tax year (setup/periods/payroll_tax_year.h): no tax year is asked for a
// period this payroll does not process.
// The company's tax year when the current period (by its last day) lies in
// it, or when the period or the year is not known; otherwise the year chosen:
// Yes the period's, No the company's.  Nothing on Cancel: nothing is to be
// processed.
std::optional<int> chooseRunTaxYear(DataModule &data);

// Reads the installation's tax tables afresh (platform/taxtables/tax_table.h),
// which raises Error naming a wrong file, and where the payroll's tables
// (`BelastingTabelle`) have no table of the run's tax year yet, the words
// that say the run taxes with the country's latest earlier table and which
// file to add; nothing where the year has its own table.
std::optional<QString> taxTableStandInNotice(DataModule &data, int taxYear);

} // namespace velder
