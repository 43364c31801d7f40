// The scanned-ID list: the scan file, the initials rule and the steps that
// match the list against the employee master.
#include "employees/scans/scanned_ids.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QHash>
#include <QStringList>

namespace velder {

namespace {

const QString Done = QStringLiteral("Done!");
constexpr int LinesPerRecord = 3;
constexpr int FieldsPerRecord = 6;

const QStringList MonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

int datePart(const QString &text, bool &ok)
{
    bool read = false;
    const int value = text.toInt(&read);
    ok = ok && read;
    return value;
}

// "07 MAR 1991": the day at characters 1-2, the month at 4-6, the year at 8-11.
QDate scanDate(const QString &text, int line)
{
    bool ok = text.size() >= 11;
    const int day = datePart(text.mid(0, 2), ok);
    const int month = int(MonthNames.indexOf(text.mid(3, 3))) + 1;
    const int year = datePart(text.mid(7, 4), ok);
    const QDate date(year, month, day);
    if (!ok || month == 0 || !date.isValid())
        throw Error(
            QStringLiteral("Line %1: '%2' is not a date (DD MMM YYYY)").arg(line).arg(text));
    return date;
}

ScannedPerson scannedPerson(const QString &text, int line)
{
    const QStringList fields = text.split(u'|');
    if (fields.size() < FieldsPerRecord)
        throw Error(QStringLiteral("Line %1: '%2' does not hold %3 fields separated by \"|\"")
                        .arg(line)
                        .arg(text)
                        .arg(FieldsPerRecord));
    return {fields[0], fields[1], fields[2], fields[3], fields[4], scanDate(fields[5], line)};
}

void appendScanRow(Table &scan, const ScannedPerson &person)
{
    scan.append();
    scan.field("Surname").setString(person.surname);
    scan.field("FirstNames").setString(person.firstNames);
    scan.field("Gender").setString(person.gender);
    scan.field("Country").setString(person.country);
    scan.field("IDNo").setString(person.idNumber);
    scan.field("Dob").setDate(person.birth);
    scan.post();
}

// Walks the master in its order and puts it back on the employee it stood on.
template <typename Visit> void forEachEmployee(Table &employees, Visit visit)
{
    const bool any = !employees.isEmpty();
    const qint64 current = any ? employees.field("Nommer").asInteger() : 0;
    for (employees.first(); !employees.eof(); employees.next())
        visit(employees);
    if (any)
        employees.locate({QStringLiteral("Nommer")}, {current});
}

} // namespace

bool askedSure(Prompt &prompt, const QString &question, QuestionKind kind)
{
    return askDefaultNo(prompt, question, kind) == Answer::Yes;
}

std::vector<ScannedPerson> readScanFile(const QString &path)
{
    const QStringList lines = readAnsiLines(path);
    std::vector<ScannedPerson> persons;
    for (qsizetype at = 0; at < lines.size();) {
        if (lines[at].isEmpty()) {
            at += 2;
            continue;
        }
        persons.push_back(scannedPerson(lines[at], int(at) + 1));
        at += LinesPerRecord;
    }
    return persons;
}

QString makeInitials(const QString &firstNames)
{
    if (firstNames.isEmpty())
        return {};
    const qsizetype blank = firstNames.indexOf(u' ');
    QString initials = firstNames.left(1);
    if (blank >= 0)
        initials += firstNames.mid(blank + 1, 1);
    return initials;
}

QString genderWord(const QString &gender)
{
    return gender == u"M" ? QStringLiteral("Manlik") : QStringLiteral("Vroulik");
}

QString callNameOrInitials(const QString &callName, const QString &surname,
                           const QString &firstNames)
{
    if (!callName.isEmpty())
        return callName;
    return surname + u' ' + makeInitials(firstNames);
}

std::vector<ScanRow> scanRows(Table &scan)
{
    std::vector<ScanRow> rows;
    for (scan.first(); !scan.eof(); scan.next())
        rows.push_back({{scan.field("Surname").asString(), scan.field("FirstNames").asString(),
                         scan.field("Gender").asString(), scan.field("Country").asString(),
                         scan.field("IDNo").asString(), scan.field("Dob").asDate()},
                        scan.field("Occupation").asString(),
                        int(scan.field("Payroll_no").asInteger())});
    return rows;
}

void writeParticulars(Table &employee, const ScanRow &row)
{
    const ScannedPerson &person = row.person;
    employee.field("Handelsnaam").setString(person.surname);
    employee.field("Volle voorname").setString(person.firstNames);
    employee.field("Voorletters").setString(makeInitials(person.firstNames));
    employee.field("ID nommer").setString(person.idNumber);
    if (person.birth.isValid())
        employee.field("Geboortedatum").setDate(person.birth);
    else
        employee.field("Geboortedatum").clear();
    employee.field("Geslag").setString(genderWord(person.gender));
    employee.field("Van & voorletters")
        .setString(callNameOrInitials(row.callName, person.surname, person.firstNames));
}

void importScannedDataFile(DataModule &data)
{
    Session &session = data.session();
    if (!askedSure(session.prompt, QStringLiteral("Import scanned ID data - are you sure?"),
                   QuestionKind::Information))
        return;
    const auto path =
        session.prompt.chooseFile(QStringLiteral("Open"), session.payrollFolder, QString());
    if (!path || path->isEmpty()) {
        session.prompt.warn(QStringLiteral("Invalid file!"));
        return;
    }
    const std::vector<ScannedPerson> persons = readScanFile(*path);
    Transaction transaction(session.databases);
    for (const ScannedPerson &person : persons)
        appendScanRow(data.idScans, person);
    transaction.commit();
    session.prompt.inform(QStringLiteral("Import complete"));
}

// Without an identity number a row would meet every employee who has none.
void findThoseEnrolled(DataModule &data)
{
    Prompt &prompt = data.session().prompt;
    if (!askedSure(prompt, QStringLiteral(
                               "Find those on the list who are already enrolled - are you sure?")))
        return;
    prompt.inform(
        QStringLiteral("The employee's payroll number will be filled if already enrolled."));
    QHash<QString, int> numberOfId; // the last employee in the master's order wins
    forEachEmployee(data.employees, [&](Table &employee) {
        const QString id = employee.field("ID nommer").asString();
        if (!id.isEmpty())
            numberOfId.insert(id, int(employee.field("Nommer").asInteger()));
    });
    Table &scan = data.idScans;
    Transaction transaction(data.session().databases);
    for (scan.first(); !scan.eof(); scan.next()) {
        const auto found = numberOfId.constFind(scan.field("IDNo").asString());
        if (found == numberOfId.constEnd())
            continue;
        scan.edit();
        scan.field("Payroll_no").setInteger(*found);
        scan.post();
    }
    transaction.commit();
    prompt.inform(Done);
}

void updateThoseEnrolled(DataModule &data)
{
    Prompt &prompt = data.session().prompt;
    if (!askedSure(prompt,
                   QStringLiteral("Update existing employees with scanned data - are you sure?")))
        return;
    Table &scan = data.idScans;
    QHash<QString, ScanRow> rowOfId; // a later row of the same person wins
    for (const ScanRow &row : scanRows(scan))
        if (!row.person.idNumber.isEmpty())
            rowOfId.insert(row.person.idNumber, row);
    Transaction transaction(data.session().databases);
    forEachEmployee(data.employees, [&](Table &employee) {
        const auto found = rowOfId.constFind(employee.field("ID nommer").asString());
        if (found == rowOfId.constEnd())
            return;
        employee.edit();
        writeParticulars(employee, *found);
        employee.post();
    });
    for (scan.first(); !scan.eof();) {
        if (scan.field("Payroll_no").asInteger() >= 1)
            scan.deleteRecord();
        else
            scan.next();
    }
    transaction.commit();
    prompt.inform(Done);
}

void clearScanTable(DataModule &data)
{
    Prompt &prompt = data.session().prompt;
    if (!askedSure(prompt, QStringLiteral("Clear Scanned Table - are you sure?")))
        return;
    data.idScans.emptyTable();
    prompt.inform(Done);
}

} // namespace velder
