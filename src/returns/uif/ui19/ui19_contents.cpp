// Reading the monthly UI-19's records.
#include "returns/uif/ui19/ui19_contents.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "returns/sars/sars_record.h"

#include <QHash>
#include <algorithm>

namespace velder {

namespace {

// Gathers the data of a monthly UI-19 without drawing anything. readUi19Form takes the employer's
// details from the company and creator records, then joins the employees of the chosen range to
// the month's contributing schedule lines by employee number. The employee table sets the order of
// the lines and the schedule decides who gets one. The form's annual employee, signature and print
// time keep their defaults here.
const QString ReasonLinesSeparator = QStringLiteral("#");
const QString ContributorYes = QStringLiteral("YES");

QString trimmedText(Table &table, const char *field)
{
    return table.field(QString::fromLatin1(field)).asString().trimmed();
}

// The lines of an address that hold something.
QStringList addressLines(std::initializer_list<QString> lines)
{
    // Keeps the order and closes the gaps: "1 Main Road", "", "Town" becomes two lines. Only truly
    // empty texts are dropped, so callers trim them first.
    QStringList kept;
    for (const QString &line : lines)
        if (!line.isEmpty())
            kept.append(line);
    return kept;
}

} // namespace

Ui19Employer readUi19Employer(Table &company, Table &creator)
{
    company.first();
    creator.first();
    Ui19Employer employer;
    employer.uifReference = trimmedText(company, "WVFNommer");
    employer.payeReference = trimmedText(company, "LBSnommer");
    employer.tradingName = trimmedText(company, "FirmaNaam");
    employer.physicalAddress =
        addressLines({trimmedText(company, "Adreslyn1"), trimmedText(company, "Adreslyn2"),
                      trimmedText(company, "Adreslyn3"), trimmedText(company, "Adreslyn4"),
                      trimmedText(company, "Poskode")});
    // The creator's postal code is converted by wholeNumberText, while the company's is read as
    // text like its address lines.
    employer.postalAddress =
        addressLines({trimmedText(creator, "Adreslyn1"), trimmedText(creator, "Adreslyn2"),
                      wholeNumberText(creator.field("Poskode"))});
    employer.registration = trimmedText(company, "MaatskappyNo");
    employer.email = trimmedText(company, "Epos");
    employer.phone = trimmedText(creator, "Telefoon");
    employer.authorisedPerson = trimmedText(creator, "Kontakpersoon");
    return employer;
}

// Both limits are inclusive, so 5 to 12 returns employees 5 and 12 too. toInt turns an empty or
// non-numeric limit into 0. The caller owns the returned table.
std::unique_ptr<Table> employeesOfRange(Session &session, const Ui19Options &options)
{
    auto employees =
        openTableIn(session.databases, session.payrollFolder, QStringLiteral("AANSTEL"));
    const QString number = QStringLiteral("Nommer");
    // The index on the number gives the rows their order, and readLines passes that order on to
    // the form.
    employees->setIndexFieldNames({number});
    employees->setFilter(
        Filter::where(number, Filter::GreaterOrEqual, options.fromEmployee.trimmed().toInt())
            .andWhere(number, Filter::LessOrEqual, options.toEmployee.trimmed().toInt()));
    employees->setFiltered(true);
    return employees;
}

QString ui19Identity(Table &employee)
{
    const QString id = trimmedText(employee, "ID nommer");
    return id.isEmpty() ? trimmedText(employee, "Paspoortno") : id;
}

namespace {

// The values copied from a schedule line, so the schedule table can be released before the
// employees are read.
struct MonthLine {
    Money remuneration;
    double hours = 0;
    QString reasonCode;
};

// The contributing lines of the month by employee number.
QHash<int, MonthLine> contributingLines(Session &session, const QString &month)
{
    auto schedule = openTableIn(session.databases, session.payrollFolder, ScheduleTable);
    schedule->setFilter(
        Filter::where(QStringLiteral("Month"), Filter::Equal, month)
            .andWhere(QStringLiteral("Contributor"), Filter::Equal, ContributorYes));
    schedule->setFiltered(true);
    QHash<int, MonthLine> lines;
    // insert replaces an existing entry, so if an employee has several lines in the month, the
    // last one read counts and amounts are not added up.
    for (schedule->first(); !schedule->eof(); schedule->next())
        lines.insert(int(schedule->field("Pay_Nom").asInteger()),
                     {schedule->field("Renumeration").asMoney(), schedule->field("Hours").asFloat(),
                      trimmedText(*schedule, "ReasonCode")});
    return lines;
}

QList<Ui19Line> readLines(Session &session, const Ui19Options &options, const QString &month)
{
    const QHash<int, MonthLine> contributing = contributingLines(session, month);
    auto employees = employeesOfRange(session, options);
    QList<Ui19Line> lines;
    for (employees->first(); !employees->eof(); employees->next()) {
        const auto line = contributing.find(int(employees->field("Nommer").asInteger()));
        // An employee without a contributing line this month is left out. Schedule lines of
        // employees outside the range are never looked up.
        if (line == contributing.end())
            continue;
        // The values are positional and must follow the member order of Ui19Line. The contributor
        // text can be a constant because the schedule filter let only such lines through. The last
        // two fill the annual form's year and month, unused here.
        lines.append({trimmedText(*employees, "Handelsnaam"),
                      trimmedText(*employees, "Voorletters"), ui19Identity(*employees),
                      line->remuneration, line->hours, employees->field("Datum indiens").asDate(),
                      employees->field("Datum ontslag").asDate(), terminationCode(line->reasonCode),
                      ContributorYes, 0, QString()});
    }
    return lines;
}

} // namespace

// Examples: "4#text" gives "4", "123#" gives "12", and both "#text" and "12" give an empty code.
QString terminationCode(const QString &reasonCode)
{
    const qsizetype separator = reasonCode.indexOf(ReasonLinesSeparator);
    return separator < 0 ? QString() : reasonCode.left(std::min<qsizetype>(separator, 2));
}

Ui19Form readUi19Form(Session &session, DataModule &data, const Ui19Options &options,
                      const Ui19Heading &heading)
{
    // Both tables must be open before readUi19Employer moves to their first rows; the employee and
    // schedule tables are opened separately by readLines.
    const ScopedOpen companyOpen(data.company);
    const ScopedOpen creatorOpen(data.payrollCreator);
    Ui19Form form;
    form.heading = heading;
    form.employer = readUi19Employer(data.company, data.payrollCreator);
    form.lines = readLines(session, options, heading.month);
    form.declarant = {options.employerId, options.employerName};
    return form;
}

} // namespace velder
