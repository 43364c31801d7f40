// Asking for the run's tax year.
#include "payrun/processing/run_tax_year.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/recordrules/employee_rules.h"
#include "payrun/tax/paye_step.h"
#include "platform/prompt/prompt.h"
#include "platform/taxtables/tax_table.h"
#include "setup/periods/pay_periods.h"
#include "setup/periods/payroll_tax_year.h"

#include <QDir>

namespace velder {

std::optional<int> chooseRunTaxYear(DataModule &data)
{
    requireCurrentPeriodOfThePayrollsYear(data.session().databases, data.periods.databaseFolder(),
                                          QStringLiteral("process"), QStringLiteral("processed"));
    const ScopedOpen companyOpen(data.company);
    const ScopedOpen periodsOpen(data.periods);
    data.company.first();
    const int companyYear = int(data.company.field("Belastingjaar").asInteger());
    if (companyYear <= 0 || !data.periods.findKey({data.company.field("Periode").asInteger()}))
        return companyYear;
    const QDate first = data.periods.field("Begindatum").asDate();
    const QDate last = data.periods.field("Einddatum").asDate();
    if (!last.isValid())
        return companyYear;
    const int periodYear = taxYearFor(last, 0);
    if (periodYear == companyYear)
        return companyYear;
    const Answer answer = data.session().prompt.ask(
        QStringLiteral("The period %1 lies in tax year %2, but the company's tax year is %3.\n\n"
                       "Yes: tax year %2, the period's.\nNo: tax year %3, the company's.\n"
                       "Cancel: process nothing.")
            .arg(periodDaysText(first, last))
            .arg(periodYear)
            .arg(companyYear),
        QuestionKind::Warning, Buttons::YesNoCancel, QStringLiteral("Tax year"), Answer::Yes);
    switch (answer) {
    case Answer::Yes:
        return periodYear;
    case Answer::No:
        return companyYear;
    default:
        return std::nullopt;
    }
}

std::optional<QString> taxTableStandInNotice(DataModule &data, int taxYear)
{
    const Session &session = data.session();
    readInstalledTaxTables(session.programFolder);
    const ScopedOpen companyOpen(data.company);
    data.company.first();
    const TaxCountry country =
        taxCountryOf(data.company.field(QStringLiteral("BelastingTabelle")).asString());
    const std::optional<int> standIn = standInTaxYear(country, taxYear);
    if (!standIn)
        return std::nullopt;
    return QStringLiteral("There is no tax table of %1 for tax year %2 yet: this processing "
                          "taxes tax year %2 with the table of %3. To tax with tax year %2's own "
                          "table, add its file %4 to the folder %5 and process again.")
        .arg(countryName(country))
        .arg(taxYear)
        .arg(*standIn)
        .arg(taxTableFileName(country, taxYear),
             QDir::toNativeSeparators(installedTaxTablesFolder(session.programFolder)));
}

} // namespace velder
