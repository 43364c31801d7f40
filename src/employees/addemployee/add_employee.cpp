// The add-employee wizard's rules: numbers, the name list, the page checks
// and writing the new persons.
#include "employees/addemployee/add_employee.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_keyed_tables.h"
#include "employees/employee_status.h"
#include "employees/pay_file.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/money.h"
#include "platform/money/typed_amount.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace velder {

namespace {

const char *const RegistrationFields[] = {"LBS", "WVF", "Vakbond", "SkillsDev"};

// Hours, tariff and leave increment as the master record takes them.
struct Terms {
    double hours;
    Money tariff;
    double leaveIncrement;
};

// What the chosen job title hands every person: its duties in their order
// and its benefits.
struct JobDetails {
    QStringList duties;
    QString benefits;
};

QString alreadyExists(int number)
{
    return QStringLiteral("Number %1 already exists").arg(number);
}

QString alreadyListed(int number)
{
    return QStringLiteral("Number %1 is already in the list").arg(number);
}

bool numberInUse(DataModule &data, int number)
{
    return data.employees.findKey({number});
}

QSet<int> heldNumbers(DataModule &data)
{
    return numbersHoldingRecords(data.session().databases, data.employees.databaseFolder());
}

bool holdsRecords(DataModule &data, int number)
{
    return heldNumbers(data).contains(number);
}

using NameRows = std::vector<NameEntry>;

bool listed(NameRows::const_iterator from, NameRows::const_iterator to, int number)
{
    return std::any_of(from, to, [number](const NameEntry &row) { return row.number == number; });
}

bool readsAsRegionalNumber(const QString &text)
{
    bool ok = false;
    QLocale().toDouble(text.trimmed(), &ok);
    return ok;
}

Terms readTerms(const NewEmployeeChoices &choices)
{
    return {floatFromText(orZero(choices.hours)), moneyFromText(orZero(choices.tariff)),
            floatFromText(orZero(choices.leaveIncrement))};
}

void requireFreeNumber(DataModule &data, int number)
{
    if (!isEmployeeNumber(number))
        throw Error(outOfRangeText(number));
    if (numberInUse(data, number))
        throw Error(alreadyExists(number));
    if (holdsRecords(data, number))
        throw Error(heldByRemovedEmployee(number));
}

// Every typed number of the list is free and typed once.
void requireListNumbers(DataModule &data, const std::vector<NameEntry> &rows)
{
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (!row->number)
            continue;
        requireFreeNumber(data, *row->number);
        if (listed(rows.begin(), row, *row->number))
            throw Error(alreadyListed(*row->number));
    }
}

// Finding the title makes its row current, and its duty lines follow it.
JobDetails readJob(DataModule &data, const QString &title)
{
    const ScopedOpen jobsOpen(data.jobTitles);
    const ScopedOpen jobDutiesOpen(data.jobTitleDuties);
    if (!data.jobTitles.locate({QStringLiteral("Posbenaming")}, {title}))
        return {};
    JobDetails job{{}, data.jobTitles.field("Voordele").asString()};
    for (data.jobTitleDuties.first(); !data.jobTitleDuties.eof(); data.jobTitleDuties.next())
        job.duties.append(data.jobTitleDuties.field("Plig").asString());
    return job;
}

void writeMasterRecord(Table &employees, const NewEmployeeChoices &choices, const Terms &terms,
                       const QString &benefits, int number, const QString &name,
                       const MoreParticulars &particulars)
{
    employees.append();
    employees.field("Nommer").setInteger(number);
    employees.field("Van & voorletters").setString(name);
    employees.field("Taalvoorkeur").setString(choices.language);
    employees.field("Werkspan").setString(choices.workGroup);
    markInService(employees, choices.engaged);
    employees.field("Posbenaming").setString(choices.jobTitle);
    employees.field("Werksure").setFloat(terms.hours);
    employees.field("Uurtarief").setMoney(terms.tariff);
    employees.field("Verlofinkrement").setFloat(terms.leaveIncrement);
    for (std::size_t i = 0; i < choices.registered.size(); ++i)
        employees.field(QString::fromLatin1(RegistrationFields[i]))
            .setString(choices.registered[i] ? QStringLiteral("Geregistreer")
                                             : QStringLiteral("Ongeregistreer"));
    employees.field("Betaalmetode").setString(choices.paymentMethod);
    employees.field("Voordele").setString(benefits);
    if (particulars)
        particulars(employees);
    employees.post();
}

void writeDuties(Table &duties, const QStringList &lines, int number)
{
    for (const QString &line : lines) {
        duties.append();
        duties.field("No").setInteger(number);
        duties.field("Plig").setString(line);
        duties.post();
    }
}

void writePass(DataModule &data, const NewEmployeeChoices &choices, std::vector<NameEntry> &rows,
               bool numbered, int maximum, const AddNameProgress &progress)
{
    progress.passStarted(maximum);
    for (auto row = rows.begin(); row != rows.end();) {
        if (row->number.has_value() != numbered) {
            ++row;
            continue;
        }
        skryfRekord(data, choices, numbered ? *row->number : kryOopNommer(data), row->name);
        row = rows.erase(row);
        progress.written();
    }
    progress.passEnded();
}

} // namespace

bool isEmployeeNumber(int number)
{
    return number >= LowestEmployeeNumber && number <= HighestEmployeeNumber;
}

QString outOfRangeText(int number)
{
    return QStringLiteral("Number %1 is not between %2 and %3")
        .arg(number)
        .arg(LowestEmployeeNumber)
        .arg(HighestEmployeeNumber);
}

// The number is free: an earlier employee's service periods would have held it.
void startServicePeriod(Table &periods, int number, const QDate &engaged,
                        const QString &equityReason)
{
    periods.append();
    periods.field("Nommer").setInteger(number);
    periods.field("Indiensdatum").setDate(engaged);
    if (!equityReason.isEmpty())
        periods.field("EquityReason").setString(equityReason);
    periods.post();
}

bool showRefusal(Prompt &prompt, const std::optional<Refusal> &refusal)
{
    if (!refusal)
        return false;
    if (refusal->kind == Refusal::Kind::Error)
        prompt.error(refusal->text);
    else
        prompt.warn(refusal->text);
    return true;
}

int kryOopNommer(DataModule &data)
{
    const QSet<int> held = heldNumbers(data);
    for (int number = LowestEmployeeNumber; number <= HighestEmployeeNumber; ++number)
        if (!numberInUse(data, number) && !held.contains(number))
            return number;
    throw Error(QStringLiteral("Every employee number from %1 to %2 is in use")
                    .arg(LowestEmployeeNumber)
                    .arg(HighestEmployeeNumber));
}

NameEntry parseNameEntry(const QString &text)
{
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {std::nullopt, text};
    bool ok = false;
    const int number = text.left(blank).toInt(&ok);
    if (!ok)
        return {std::nullopt, text};
    return {number, text.mid(blank + 1)};
}

std::optional<Refusal> checkNameEntry(DataModule &data, const std::vector<NameEntry> &list,
                                      const NameEntry &entry)
{
    if (!entry.number)
        return std::nullopt;
    const int number = *entry.number;
    if (!isEmployeeNumber(number))
        return Refusal::warning(outOfRangeText(number));
    if (numberInUse(data, number))
        return Refusal::warning(QStringLiteral("Nommer %1 bestaan reeds").arg(number));
    if (holdsRecords(data, number))
        return Refusal::warning(heldByRemovedEmployee(number));
    if (listed(list.begin(), list.end(), number))
        return Refusal::warning(alreadyListed(number));
    return std::nullopt;
}

std::optional<Refusal> checkWorkGroupPage(const QString &workGroup)
{
    if (workGroup.isEmpty())
        return Refusal::warning(QStringLiteral("First select a work group"));
    return std::nullopt;
}

std::optional<Refusal> checkJobPage(const NewEmployeeChoices &choices)
{
    if (choices.jobTitle.isEmpty())
        return Refusal::warning(QStringLiteral("First select a position"));
    if (choices.paymentMethod.isEmpty())
        return Refusal::warning(QStringLiteral("First select a method of payment"));
    if (!readTypedAmount(orZero(choices.tariff)))
        return Refusal::error(notAnAmountText(TariffField, choices.tariff));
    if (!readsAsRegionalNumber(orZero(choices.leaveIncrement)))
        return Refusal::error(
            QStringLiteral("'%1' is not a valid leave increment").arg(choices.leaveIncrement));
    return std::nullopt;
}

std::optional<Refusal> checkNamesPage(const std::vector<NameEntry> &list)
{
    if (list.empty())
        return Refusal::warning(QStringLiteral("Add names first"));
    return std::nullopt;
}

std::optional<Refusal> checkSinglePage(DataModule &data, const QString &name,
                                       const QString &numberText)
{
    if (name.trimmed().isEmpty())
        return Refusal::warning(QStringLiteral("Enter the name of the employee first"));
    if (numberText.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const int number = numberText.trimmed().toInt(&ok);
    if (!ok)
        return Refusal::error(QStringLiteral("%1 is not a valid number").arg(numberText));
    if (!isEmployeeNumber(number))
        return Refusal::error(outOfRangeText(number));
    if (numberInUse(data, number))
        return Refusal::warning(alreadyExists(number));
    if (holdsRecords(data, number))
        return Refusal::warning(heldByRemovedEmployee(number));
    return std::nullopt;
}

QString orZero(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

std::optional<JobTitleRates> offeredJobTitleRates(Table &jobs, const QString &title)
{
    if (title.isEmpty() || !jobs.locate({QStringLiteral("Posbenaming")}, {title}))
        return std::nullopt;
    return JobTitleRates{
        QLocale().toString(jobs.field("Ure").asFloat(), 'g', QLocale::FloatingPointShortest),
        typedAmountText(Money::fromDouble(jobs.field("Uurtarief").asFloat()))};
}

void skryfRekord(DataModule &data, const NewEmployeeChoices &choices, int number,
                 const QString &name, const MoreParticulars &particulars)
{
    const Terms terms = readTerms(choices);
    requireFreeNumber(data, number);
    const JobDetails job = readJob(data, choices.jobTitle);
    const ScopedOpen dutiesOpen(data.dutiesPerformed);
    const ScopedOpen periodsOpen(data.dismissals);
    Transaction transaction(data.session().databases);
    writeMasterRecord(data.employees, choices, terms, job.benefits, number, name, particulars);
    writeDuties(data.dutiesPerformed, job.duties, number);
    startServicePeriod(data.dismissals, number, choices.engaged);
    makePayFile(data, false);
    transaction.commit();
}

void addName(DataModule &data, const NewEmployeeChoices &choices, std::vector<NameEntry> &rows,
             const AddNameProgress &progress)
{
    // Reading the amounts and numbers first stops a run that must fail before
    // anyone is written.
    readTerms(choices);
    requireListNumbers(data, rows);
    const int maximum = int(rows.size()) - 1;
    writePass(data, choices, rows, true, maximum, progress);
    writePass(data, choices, rows, false, maximum, progress);
}

void addEnkelNaam(DataModule &data, const NewEmployeeChoices &choices, const QString &name,
                  const QString &numberText)
{
    const int number =
        numberText.trimmed().isEmpty() ? kryOopNommer(data) : integerFromText(numberText);
    skryfRekord(data, choices, number, name);
}

} // namespace velder
