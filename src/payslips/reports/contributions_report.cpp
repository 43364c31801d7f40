// The amounts are the pay sheet's own: the calculated earning lines and the deductions.
#include "payslips/reports/contributions_report.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"

#include <QDate>
#include <QHash>
#include <QLocale>

namespace velder {

namespace {

// Limits of the rows to report, both ends included, and the period's dates already turned into
// text for the heading.
struct ContributionRanges {
    QString firstTeam, lastTeam;
    qint64 firstNumber = 0, lastNumber = 0;
    QString from, to;
};

// Follows the application's default locale, so the look of the date depends on that setting; an
// invalid date gives an empty text.
QString dateText(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

// Takes the limits from the first company row and hands the company's name back through the
// pointer, which must not be null. The values are copied out while the scoped open still holds the
// table.
ContributionRanges contributionRanges(DataModule &data, QString *companyName)
{
    ScopedOpen companyOpen(data.company);
    Table &company = data.company;
    company.first();
    *companyName = company.field("FirmaNaam").asString();
    return {company.field("BWspan").asString(),
            company.field("EWspan").asString(),
            company.field("BKlok").asInteger(),
            company.field("EKlok").asInteger(),
            dateText(company.field("BPerDatum").asDate()),
            dateText(company.field("EPerDatum").asDate())};
}

// Turns an account number into a pay-sheet field: up to LastEarning, which is 10, the number is
// used as it is, and above it counting starts again at 1. Account 4 reads "Bedr4" and account 13
// reads "Bedrag3". A number outside 1 to 20, such as the 0 of an empty pair, reads no field and
// gives zero.
Money accountValue(Table &paySheet, int account)
{
    const QString field = account <= AccountRole::LastEarning
                              ? QStringLiteral("Bedr%1").arg(account)
                              : QStringLiteral("Bedrag%1").arg(account - AccountRole::LastEarning);
    return account >= 1 && account <= 2 * AccountRole::LastEarning ? paySheet.field(field).asMoney()
                                                                   : Money();
}

// Both comparisons are strict: 0.004 and -0.004 count as zero, while exactly 0.01 or -0.01 does
// not.
bool countsAsZero(Money amount)
{
    const Money cent = Money::fromCents(1);
    return amount > -cent && amount < cent;
}

struct Person {
    QString name, idNumber;
};

// Reads the names and ID numbers in one query, so the loop over the pay sheet needs no lookup in
// the database for each row. If a number occurs twice, the later row replaces the earlier one.
QHash<qint64, Person> employeeNames(DataModule &data)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.paySheet.databaseFolder());
    // The quotes are needed because these column names contain spaces and "&"; the aliases give
    // the values plain names to be fetched by.
    query.setSql(QStringLiteral(
        "SELECT Nommer, \"Van & voorletters\" AS Name, \"ID nommer\" AS Id FROM {db}.AANSTEL"));
    query.open();
    QHash<qint64, Person> people;
    for (query.first(); !query.eof(); query.next())
        people.insert(query.value(QStringLiteral("Nommer")).toLongLong(),
                      {query.value(QStringLiteral("Name")).toString(),
                       query.value(QStringLiteral("Id")).toString()});
    return people;
}

} // namespace

ContributionPair currentContributionPair(DataModule &data)
{
    Table &pairs = data.contributions;
    // A closed table or a cursor past the end gives the default pair, whose account numbers are 0.
    if (!pairs.isActive() || pairs.eof())
        return {};
    return {pairs.field("Beskrywing").asString(),
            int(pairs.field("Werkgewer Rekening").asInteger()),
            int(pairs.field("Werknemer Rekening").asInteger())};
}

Contributions contributions(DataModule &data, const ContributionPair &pair)
{
    QString company;
    const ContributionRanges ranges = contributionRanges(data, &company);
    const QHash<qint64, Person> people = employeeNames(data);
    ScopedOpen paySheetOpen(data.paySheet);
    Table &paySheet = data.paySheet;
    // Taken after the scoped open and before the loop moves the cursor, so that the row can be set
    // again at the end.
    const int shown = paySheet.recNo();
    Contributions result;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const QString team = paySheet.field("Werkspan").asString();
        const qint64 number = paySheet.field("Nommer").asInteger();
        // Teams are compared as text, character by character, so "10" comes before "9"; employee
        // numbers are compared as numbers.
        if (team < ranges.firstTeam || team > ranges.lastTeam || number < ranges.firstNumber ||
            number > ranges.lastNumber || paySheet.field("Betaal").asString() != "Betaal")
            continue;
        const Money employer = accountValue(paySheet, pair.employerAccount);
        const Money employee = accountValue(paySheet, pair.employeeAccount);
        // One amount of a cent or more is enough to keep the row. With employer 0 and employee
        // 25.00 the line stays, and its employer amount shows as zero.
        if (countsAsZero(employer) && countsAsZero(employee))
            continue;
        // A number without a master row gives an empty name and ID number, and the amounts still
        // count.
        const Person person = people.value(number);
        result.lines.append({int(number), person.name, person.idNumber, employer, employee});
        result.employerTotal += employer;
        result.employeeTotal += employee;
    }
    // A negative record number means there was no row to go back to.
    if (shown >= 0)
        paySheet.setRecNo(shown);
    return result;
}

QString contributionAmountText(Money amount)
{
    return QStringLiteral("R ") + amount.toShortestString();
}

// Lays out lines gathered beforehand and does not select rows itself, so the caller must pass the
// same pair to both functions or the description will not fit the amounts. The company row is read
// again for the name and the period.
Report contributionsReport(DataModule &data, const ContributionPair &pair,
                           const Contributions &contributions)
{
    QString company;
    const ContributionRanges ranges = contributionRanges(data, &company);
    Report report;
    report.definition.title = QStringLiteral("EMPLOYER AND EMPLOYEE CONTRIBUTIONS");
    report.definition.subtitle = company;
    report.definition.titleLines = {
        {QStringLiteral("Period: %1 to %2").arg(ranges.from, ranges.to), {}},
        {{}, pair.description}};
    report.definition.columns = {{QStringLiteral("Number, Name"), 80, Qt::AlignLeft},
                                 {QStringLiteral("ID Number"), 40, Qt::AlignLeft},
                                 {QStringLiteral("Employer"), 35, Qt::AlignRight},
                                 {QStringLiteral("Employee"), 35, Qt::AlignRight}};
    // The place markers in both footers are left unfilled here, as page number and print time are
    // not known yet.
    report.definition.pageFooter = QStringLiteral("Page: %1");
    report.definition.printedFooter = QStringLiteral("Printed: %1, %2");
    // The number is filled in before the name, so a "%1" inside a name is not taken for a place
    // marker.
    for (const ContributionLine &line : contributions.lines)
        report.rows.append({QStringLiteral("%1  %2").arg(line.number).arg(line.name), line.idNumber,
                            contributionAmountText(line.employer),
                            contributionAmountText(line.employee)});
    report.totals = QStringList{QStringLiteral(" TOTAL "),
                                {},
                                contributionAmountText(contributions.employerTotal),
                                contributionAmountText(contributions.employeeTotal)};
    // The payable amount adds both totals: 100.00 from the employer and 50.50 from the employees
    // give "R 150.5". Contributors are counted by lines, so rows skipped as zero are not included.
    report.definition.textBelow = {
        QStringLiteral(" TOTAL AMOUNT PAYABLE   %1")
            .arg(contributionAmountText(contributions.employerTotal + contributions.employeeTotal)),
        QStringLiteral("NUMBER OF CONTRIBUTORS   %1").arg(contributions.lines.size())};
    return report;
}

} // namespace velder
