// One grouped query per report gives every employee's or account's sums.
#include "payslips/reports/period_reports.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/period_summary.h"
#include "payslips/report_period.h"
#include "payslips/summary_reports.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/text/quantity_text.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QHash>

namespace velder {

namespace {

// Sums the payroll over the periods set in the company record and lays the sums out as reports.
// The gathering methods read the ranges afresh, have the database add up the rows per employee or
// account, and work the result into lines or table rows; a second method then turns the lines into
// a Report. The title reads the ranges again, so they must not change between the two steps. The
// main summary and the sick leave also store their figures, in the accounts and the pay sheet,
// within a transaction.
struct PeriodRanges {
    qint64 firstPeriod = 0, lastPeriod = 0, firstNumber = 0, lastNumber = 0, firstAccount = 0;
};

// Only the first company row counts. The last account `ERek` is not fetched, as the account
// summary covers a single account: the first one, unless another is chosen.
PeriodRanges periodRanges(DataModule &data)
{
    ScopedOpen companyOpen(data.company);
    Table &company = data.company;
    company.first();
    const auto value = [&](const char *field) {
        return company.field(QString::fromLatin1(field)).asInteger();
    };
    return {value("BPeriode"), value("EPeriode"), value("BKlok"), value("EKlok"), value("BRek")};
}

// A query over the payroll's tables with the ranges bound as :firstPeriod,
// :lastPeriod, :firstNumber and :lastNumber.
Query rangeQuery(DataModule &data, const PeriodRanges &ranges, const QString &sql)
{
    // The query comes back unopened, so that the caller can bind more first, as summariseAccount()
    // does with :account.
    Query query(data.session().databases);
    query.setDatabaseFolder(data.transactions.databaseFolder());
    query.setSql(sql);
    query.bind(QStringLiteral(":firstPeriod"), ranges.firstPeriod);
    query.bind(QStringLiteral(":lastPeriod"), ranges.lastPeriod);
    // The main summary and the sick leave have no number range in their SQL, so these two are
    // bound only where the text names them. The test looks for :firstNumber alone; SQL that uses
    // one must use both.
    if (sql.contains(QStringLiteral(":firstNumber"))) {
        query.bind(QStringLiteral(":firstNumber"), ranges.firstNumber);
        query.bind(QStringLiteral(":lastNumber"), ranges.lastNumber);
    }
    return query;
}

Money moneyValue(const Query &query, const char *column)
{
    // The sum is in the units Money stores, 10000 to one: 125000 gives 12.50, and the 90 in
    // summariseAccount() is 0.009.
    return Money::fromUnits(query.value(QString::fromLatin1(column)).toLongLong());
}

double numberValue(const Query &query, const char *column)
{
    return query.value(QString::fromLatin1(column)).toDouble();
}

// Number and name, then four figures.
QList<ReportColumn> employeeFigureColumns(const QStringList &figures)
{
    QList<ReportColumn> columns = {{QStringLiteral("Number"), 20, Qt::AlignLeft},
                                   {QStringLiteral("Employee Name"), 70, Qt::AlignLeft}};
    for (const QString &caption : figures)
        columns.append({caption, 25, Qt::AlignRight});
    return columns;
}

// The title band the period reports share: company, payroll and the periods with their dates.
void addPeriodTitle(DataModule &data, Report &report, const QString &title)
{
    const PeriodRanges ranges = periodRanges(data);
    const ReportPeriod period = reportPeriod(data);
    report.definition.title = title;
    // Each arg() fills the lowest marker still open, so the calls must stay in this order: %1 and
    // %3 are the period numbers, %2 and %4 their dates.
    report.definition.titleLines = {{reportCompanyName(data), data.session().payrollName},
                                    {QStringLiteral("Periods : From : %1  %2   To : %3  %4")
                                         .arg(ranges.firstPeriod)
                                         .arg(period.from)
                                         .arg(ranges.lastPeriod)
                                         .arg(period.to),
                                     {}}};
    report.definition.pageFooter = QStringLiteral("Page : %1");
}

} // namespace

// Replaces the totals kept in the accounts table with the sums of the period range, then lets
// mainSummaryReport() make the report, so a caller must expect the stored totals to change. There
// is no employee range: every transaction in the periods counts.
Report mainSummaryOverPeriods(DataModule &data)
{
    const PeriodRanges ranges = periodRanges(data);
    Query query = rangeQuery(
        data, ranges,
        QStringLiteral("SELECT Rekening, COALESCE(SUM(Debiet), 0) AS Debits, "
                       "COALESCE(SUM(Krediet), 0) AS Credits FROM {db}.Trsaksie "
                       "WHERE Periode BETWEEN :firstPeriod AND :lastPeriod GROUP BY Rekening"));
    query.open();
    QHash<qint64, AccountTotals> sums;
    for (query.first(); !query.eof(); query.next())
        sums.insert(query.value(QStringLiteral("Rekening")).toLongLong(),
                    {moneyValue(query, "Debits"), moneyValue(query, "Credits")});
    {
        ScopedOpen accountsOpen(data.accounts);
        Table &accounts = data.accounts;
        Transaction transaction(data.session().databases);
        // Accounts without transactions are posted too: value() then gives a default
        // AccountTotals, which takes the place of what an earlier run left.
        for (accounts.first(); !accounts.eof(); accounts.next())
            postAccountTotals(accounts, sums.value(accounts.field("No").asInteger()));
        transaction.commit();
    }
    return mainSummaryReport(data);
}

const QStringList &otherAccountChoices()
{
    // accountSummaryChoice() takes the account number from the first two characters, so each entry
    // must begin with a two-digit number.
    static const QStringList choices = {QStringLiteral("21 - Employer SDL Contribution"),
                                        QStringLiteral("22 -  Employer Med Contribution"),
                                        QStringLiteral("23 - Medical Tax Credit"),
                                        QStringLiteral("24 - Tax Incentive")};
    return choices;
}

AccountSummaryChoice accountSummaryChoice(DataModule &data, const QString &otherEntry)
{
    // A chosen entry goes before the account of the company record: "23 - Medical Tax Credit"
    // gives account 23 with the whole text as heading. Text that does not start with a number
    // would give account 0.
    if (!otherEntry.isEmpty())
        return {otherEntry.left(2).toInt(), otherEntry};
    const int account = int(periodRanges(data).firstAccount);
    ScopedOpen accountsOpen(data.accounts);
    const bool found = data.accounts.locate({QStringLiteral("No")}, {account});
    return {account, found ? data.accounts.field("Beskrywing").asString() : QString()};
}

AccountSummary summariseAccount(DataModule &data, const AccountSummaryChoice &choice)
{
    const PeriodRanges ranges = periodRanges(data);
    // Accounts above LastDeduction are neither; their amounts are reckoned like deductions below,
    // but they have no reference field.
    const bool earning = choice.account <= AccountRole::LastEarning;
    const bool deduction = !earning && choice.account <= AccountRole::LastDeduction;
    // The account number is part of the column name, which cannot be bound: a deduction numbered
    // 12 would read e."Verw12". The rest get an empty text, so that the Ref column exists either
    // way.
    const QString reference =
        deduction ? QStringLiteral("e.\"Verw%1\"").arg(choice.account) : QStringLiteral("''");
    // The account and period conditions belong to the LEFT JOIN, so an employee without matching
    // transactions still gives a row, with sums of 0. In the WHERE part they would drop him.
    Query query = rangeQuery(
        data, ranges,
        QStringLiteral(
            "SELECT e.Nommer, e.\"Van & voorletters\" AS Name, e.\"ID nommer\" AS Id, %1 AS Ref, "
            "COALESCE(SUM(t.Debiet), 0) AS Debits, COALESCE(SUM(t.Krediet), 0) AS Credits "
            "FROM {db}.AANSTEL e LEFT JOIN {db}.Trsaksie t ON t.Klok = e.Nommer "
            "AND t.Rekening = :account AND t.Periode BETWEEN :firstPeriod AND :lastPeriod "
            "WHERE e.Nommer BETWEEN :firstNumber AND :lastNumber "
            "GROUP BY e.Nommer ORDER BY e.Nommer")
            .arg(reference));
    query.bind(QStringLiteral(":account"), choice.account);
    query.open();
    AccountSummary summary;
    // Just below one cent: 0.01 is listed, while zero, negative amounts and remainders up to 0.009
    // are not.
    const Money shown = Money::fromUnits(90); // 0.009
    for (query.first(); !query.eof(); query.next()) {
        const Money debit = moneyValue(query, "Debits");
        const Money credit = moneyValue(query, "Credits");
        // The sign is turned so that the side an account normally grows on comes out positive:
        // credit 500 and debit 20 make 480 for an earning and -480 for a deduction.
        const Money amount = earning ? credit - debit : debit - credit;
        // Added before the small and negative amounts are skipped, so this total can differ from
        // the printed one: 100 and -30 give 70 here, but 100 in accountSummaryReport().
        summary.total += amount;
        if (amount <= shown)
            continue;
        summary.lines.append({query.value(QStringLiteral("Nommer")).toInt(),
                              query.value(QStringLiteral("Name")).toString(),
                              query.value(QStringLiteral("Id")).toString(),
                              query.value(QStringLiteral("Ref")).toString(), amount});
    }
    return summary;
}

Report accountSummaryReport(DataModule &data, const AccountSummaryChoice &choice,
                            const AccountSummary &summary)
{
    Report report;
    addPeriodTitle(data, report, QStringLiteral("SUMMARY PER ACCOUNT"));
    report.definition.subtitle = choice.heading;
    report.definition.columns = {{QStringLiteral("Nommer"), 20, Qt::AlignLeft},
                                 {QStringLiteral("Name"), 70, Qt::AlignLeft},
                                 {QStringLiteral("ID Number"), 35, Qt::AlignLeft},
                                 {QStringLiteral("Reference"), 35, Qt::AlignLeft},
                                 {QStringLiteral("Amount"), 30, Qt::AlignRight}};
    // Adds up the lines shown, so that the last line agrees with the column above it;
    // `summary.total` also holds the amounts left out.
    Money printed;
    for (const AccountSummaryLine &line : summary.lines) {
        report.rows.append({QString::number(line.number), line.name, line.idNumber, line.reference,
                            centsText(line.amount)});
        printed += line.amount;
    }
    report.totals = QStringList{{}, {}, {}, QStringLiteral("Total :"), centsText(printed)};
    return report;
}

QList<HoursWorkedLine> hoursWorked(DataModule &data)
{
    // The plain JOIN drops employees without a `Bstaat1` row marked `Betaal` in the periods,
    // unlike the LEFT JOIN in summariseAccount().
    Query query = rangeQuery(
        data, periodRanges(data),
        QStringLiteral("SELECT e.Nommer, e.\"Van & voorletters\" AS Name, "
                       "COALESCE(SUM(b.Hoev1), 0) AS H1, COALESCE(SUM(b.Hoev2), 0) AS H2, "
                       "COALESCE(SUM(b.Hoev3), 0) AS H3, COALESCE(SUM(b.UreGewerk), 0) AS Worked "
                       "FROM {db}.AANSTEL e JOIN {db}.Bstaat1 b ON b.Nommer = e.Nommer "
                       "AND b.Betaal = 'Betaal' AND b.Periode BETWEEN :firstPeriod AND :lastPeriod "
                       "WHERE e.Nommer BETWEEN :firstNumber AND :lastNumber "
                       "GROUP BY e.Nommer ORDER BY e.Nommer"));
    query.open();
    QList<HoursWorkedLine> lines;
    for (query.first(); !query.eof(); query.next()) {
        const HoursWorkedLine line{query.value(QStringLiteral("Nommer")).toInt(),
                                   query.value(QStringLiteral("Name")).toString(),
                                   numberValue(query, "H1"),
                                   numberValue(query, "H2"),
                                   numberValue(query, "H3"),
                                   numberValue(query, "Worked")};
        // One figure other than zero is enough to keep the employee, even a negative one.
        if (line.hours != 0 || line.overtime15 != 0 || line.overtime2 != 0 || line.worked != 0)
            lines.append(line);
    }
    return lines;
}

Report hoursWorkedReport(DataModule &data, const QList<HoursWorkedLine> &lines)
{
    Report report;
    addPeriodTitle(data, report, QStringLiteral("NUMBER OF HOURS WORKED"));
    report.definition.columns =
        employeeFigureColumns({QStringLiteral("Hrs"), QStringLiteral("Overtime 1.5"),
                               QStringLiteral("Overtime 2"), QStringLiteral("Hours worked")});
    double hours = 0, overtime15 = 0, overtime2 = 0, worked = 0;
    for (const HoursWorkedLine &line : lines) {
        report.rows.append({QString::number(line.number), line.name, quantityText(line.hours),
                            quantityText(line.overtime15), quantityText(line.overtime2),
                            quantityText(line.worked)});
        hours += line.hours;
        overtime15 += line.overtime15;
        overtime2 += line.overtime2;
        worked += line.worked;
    }
    report.totals = QStringList{{},
                                QStringLiteral("Totals :"),
                                quantityText(hours),
                                quantityText(overtime15),
                                quantityText(overtime2),
                                quantityText(worked)};
    return report;
}

// The days worked: line 1's quantities in hours as line 1 is paid (hours,
// days or periods), over the hours of the employee's ordinary day: his own
// where he has one, else the payroll's (readPayrollsOrdinaryDay()).
QList<SickLeaveLine> determineSickLeave(DataModule &data)
{
    const LineOnePays lineOnePays(data);
    const LineOneHours lineOne = readLineOneHours(
        data, lineOnePays,
        readPayrollsOrdinaryDay(data.paySheet.databaseFolder(), lineOnePays.payroll()));
    const OrdinaryWeeks weeks(data, lineOnePays);
    const PeriodRanges ranges = periodRanges(data);
    // Covers all employees with paid rows; the number range is applied in the pay-sheet loop
    // below.
    Query query = rangeQuery(
        data, ranges,
        QStringLiteral("SELECT Nommer, COALESCE(SUM(Hoev1), 0) AS Quantity FROM {db}.Bstaat1 "
                       "WHERE Betaal = 'Betaal' AND Periode BETWEEN :firstPeriod AND :lastPeriod "
                       "GROUP BY Nommer"));
    query.open();
    QHash<qint64, double> quantities;
    for (query.first(); !query.eof(); query.next())
        quantities.insert(query.value(QStringLiteral("Nommer")).toLongLong(),
                          numberValue(query, "Quantity"));

    ScopedOpen paySheetOpen(data.paySheet);
    Table &paySheet = data.paySheet;
    QList<SickLeaveLine> lines;
    Transaction transaction(data.session().databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const qint64 number = paySheet.field("Nommer").asInteger();
        if (number < ranges.firstNumber || number > ranges.lastNumber)
            continue;
        paySheet.edit();
        const EmployeeLineOne employee = lineOnePays.employeeOf(number);
        // Quantity times hours per unit, over the hours of his day: 45 hours at 1 and a 9-hour day
        // give 5 days, and 5 days at 9 hours each give the same. An employee without paid rows has
        // quantity 0, which replaces an older value.
        paySheet.field("TotHoev1")
            .setFloat(quantities.value(number) * lineOne.perUnit(employee) / weeks.of(number).day);
        paySheet.post();
        // Read after post(), so the line shows what the record holds once the new days are stored.
        lines.append({int(number), paySheet.field("Naam").asString(),
                      paySheet.field("TotHoev1").asFloat(), paySheet.field("SickCalc").asFloat(),
                      paySheet.field("SV").asFloat(), paySheet.field("SickBal").asMoney()});
    }
    transaction.commit();
    return lines;
}

Report sickLeaveReport(DataModule &data, const QList<SickLeaveLine> &lines)
{
    Report report;
    addPeriodTitle(data, report,
                   QStringLiteral("SPECIAL SICK LEAVE REPORT : SICK LEAVE ALLOCATED"));
    report.definition.columns =
        employeeFigureColumns({QStringLiteral("Days"), QStringLiteral("Leave"),
                               QStringLiteral("Taken"), QStringLiteral("Balance")});
    // Days, leave and taken are quantities, while the balance is Money and hence goes through
    // centsText(). No totals are set.
    for (const SickLeaveLine &line : lines)
        report.rows.append({QString::number(line.number), line.name, quantityText(line.days),
                            quantityText(line.leave), quantityText(line.taken),
                            centsText(line.balance)});
    return report;
}

} // namespace velder
