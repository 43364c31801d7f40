// The summary reports' title bands and their account lines.
#include "payslips/summary_reports.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/employee_summary.h"
#include "payslips/report_period.h"
#include "platform/money/rounding.h"

namespace velder {

namespace {

QList<ReportColumn> accountColumns(const QString &number)
{
    return {{number, 20, Qt::AlignLeft},
            {QStringLiteral("Account"), 80, Qt::AlignLeft},
            {QStringLiteral("Debit"), 45, Qt::AlignRight},
            {QStringLiteral("Credit"), 45, Qt::AlignRight}};
}

// One line per account and the totals line under the amounts.
void addAccountLines(DataModule &data, Report &report, const QString &totalsCaption)
{
    ScopedOpen accountsOpen(data.accounts);
    Table &accounts = data.accounts;
    Money debits, credits;
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const Money debit = accounts.field("Debiet").asMoney();
        const Money credit = accounts.field("Krediet").asMoney();
        report.rows.append({accounts.field("No").asString(),
                            accounts.field("Beskrywing").asString(), centsText(debit),
                            centsText(credit)});
        debits += debit;
        credits += credit;
    }
    report.totals = QStringList{{}, totalsCaption, centsText(debits), centsText(credits)};
}

} // namespace

Report mainSummaryReport(DataModule &data)
{
    const ReportPeriod period = reportPeriod(data);
    Report report;
    report.definition.title = QStringLiteral("MAIN SALARY AND WAGE SUMMARY");
    report.definition.titleLines = {
        {reportCompanyName(data), QStringLiteral("Page nr : 1")},
        {QStringLiteral("Date : From : %1   To : %2").arg(period.from, period.to),
         data.session().payrollName}};
    report.definition.columns = accountColumns(QStringLiteral("Number"));
    addAccountLines(data, report, QStringLiteral("Totals :"));
    return report;
}

Report employeeSummaryReport(DataModule &data, const SummaryEmployee &employee)
{
    const ReportPeriod period = reportPeriod(data);
    Report report;
    report.definition.title = QStringLiteral("EMPLOYEE SALARY/WAGE SUMMARY");
    report.definition.titleLines = {
        {reportCompanyName(data), data.session().payrollName},
        {QStringLiteral("Date from: %1 to %2").arg(period.from, period.to),
         QStringLiteral("%1  %2").arg(employee.number).arg(employee.name)}};
    report.definition.columns = accountColumns(QStringLiteral("No"));
    addAccountLines(data, report, QStringLiteral("Totals:"));
    return report;
}

} // namespace velder
