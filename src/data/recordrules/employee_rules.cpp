// The employee master's record rules.
#include "data/recordrules/employee_rules.h"

#include "core/pay_frequencies.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/key_rules.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"

#include <cstdio>
#include <iterator>

namespace velder {

namespace {

// The date an empty date field reads as.
const QDate EmptyDate(1899, 12, 30);
// Employees engaged from this date on may count for the employment tax incentive.
const QDate EtiStart(2013, 10, 1);

const char *const EvaluationMarks[] = {"Bekwaamheid", "Kwaliteit", "Werktempo", "Netheid",
                                       "Teenwoordig", "Gedrag",    "Houding",   "Lojaliteit",
                                       "Fisiek",      "Geestes",   "Betroubaar"};

const struct {
    const char *field;
    const char *value;
} TextDefaults[] = {
    {"LBS", "Ongeregistreer"},     {"WVF", "Geregistreer"},
    {"Vakbond", "Ongeregistreer"}, {"Betaalmetode", "Kontantuitbetaling"},
    {"Aktief", "Aktief"},          {"Taalvoorkeur", "Afrikaans"},
};

const struct {
    const char *field;
    bool value;
} FlagDefaults[] = {
    {"Terminated", false}, {"Promoted", false}, {"Recruited", true}, {"Equity", true},
    {"Permanent", false},  {"Trained", false},  {"Disabled", false},
};

// A new employee is taken to be forty years old until his date of birth is known.
constexpr int DefaultAgeInDays = 14610;

QDate orEmptyDate(const QDate &date)
{
    return date.isValid() ? date : EmptyDate;
}

// A quantity times a rate, rounded straight to the four decimals of an amount.
Money timesRate(double quantity, Money rate)
{
    return Money::fromDouble(quantity * rate.toDouble());
}

void addEmployeeCalculatedFields(Table &employees)
{
    employees.addCalculatedField(number("Pers"));
    employees.addCalculatedField(number("Beskikb"));
    employees.addCalculatedField(number("Verlofbal"));
    employees.addCalculatedField(money("Tot"));
    employees.addCalculatedField(money("Totaal"));
    employees.addCalculatedField(alpha("IDGebore", 50));
    employees.addCalculatedField(number("Ouderdom1"));
    employees.addCalculatedField(number("evalpunt"));
    employees.addCalculatedField(logical("ETICandidate"));
}

void calculateUtilisation(Table &employee)
{
    const double hours = employee.field("Werksure").asFloat();
    const double divisor = hours == 0 ? 0.001 : hours;
    employee.field("Pers").setFloat(employee.field("Benutting").asFloat() / divisor * 100);
}

void calculateLeave(Table &employee)
{
    const double available =
        employee.field("Verlofopgehoop").asFloat() - employee.field("BV").asFloat();
    employee.field("Beskikb").setFloat(available);
    employee.field("Verlofbal").setFloat(available + employee.field("Verlofinkrement").asFloat());
}

// Totaal follows the pay sheet's current row, so it shows only while the pay sheet is open.
void calculateSalary(DataModule &data, Table &employee)
{
    const Money salary =
        timesRate(employee.field("Werksure").asFloat(), employee.field("Uurtarief").asMoney());
    employee.field("Tot").setMoney(salary);
    if (data.session().paySheetOpen && data.paySheet.isActive())
        employee.field("Totaal").setMoney(data.paySheet.field("TotVerd").asMoney() - salary);
}

void calculateEvaluation(Table &employee)
{
    // Every read of an employee works these out: the names are made once.
    static const QStringList marks = [] {
        QStringList names;
        for (const char *mark : EvaluationMarks)
            names.append(QString::fromLatin1(mark));
        return names;
    }();
    double sum = 0;
    for (const QString &mark : marks)
        sum += double(employee.field(mark).asInteger());
    employee.field("evalpunt").setFloat(sum / std::size(EvaluationMarks));
}

int companyTaxYear(DataModule &data)
{
    if (!data.company.isActive() || data.company.isEmpty())
        return 0;
    return int(data.company.field("Belastingjaar").asInteger());
}

void calculateFields(DataModule &data, Table &employee)
{
    calculateUtilisation(employee);
    calculateLeave(employee);
    calculateSalary(data, employee);
    const QDate birth = employee.field("Geboortedatum").asDate();
    employee.field("IDGebore")
        .setString(idBirthDateMessage(employee.field("ID nommer").asString(), birth,
                                      data.session().english));
    // The clock is asked only when the company names no tax year.
    const int taxYear = companyTaxYear(data);
    employee.field("Ouderdom1")
        .setFloat(ageForTax(birth, taxYear > 0 ? taxYear : taxYearFor(QDate::currentDate(), 0)));
    calculateEvaluation(employee);
    employee.field("ETICandidate")
        .setBool(orEmptyDate(employee.field("Datum indiens").asDate()) >= EtiStart);
}

void setNewEmployeeDefaults(Table &employee)
{
    for (const auto &text : TextDefaults)
        employee.field(QString::fromLatin1(text.field)).setString(QString::fromLatin1(text.value));
    employee.field("RedeKode").setString(NotApplicableReason);
    employee.field("Geboortedatum").setDate(QDate::currentDate().addDays(-DefaultAgeInDays));
    for (const auto &flag : FlagDefaults)
        employee.field(QString::fromLatin1(flag.field)).setBool(flag.value);
}

// His own ordinary week prices the hour of a period's wage and his own
// ordinary day the hour of a day's wage: each none (0) or at most the Act's.
void requireOwnHoursWithinTheAct(Table &employee)
{
    const struct {
        const char *field;
        const char *unit;
        const char *caption;
        double most;
        bool (*withinTheAct)(double hours);
    } ownHours[] = {
        {"Weekure", "week", "Own ordinary hours a week (a period's wage)", ActsOrdinaryHoursAWeek,
         [](double hours) { return hours > 0 && hours <= ActsOrdinaryHoursAWeek; }},
        {"Dagure", "day", "Own ordinary hours a day (a day's wage)", ActsOrdinaryHoursADay,
         isActsOrdinaryDay},
    };
    for (const auto &own : ownHours) {
        const double hours = employee.field(own.field).asFloat();
        if (hours == 0 || own.withinTheAct(hours))
            continue;
        throw Error(QStringLiteral("The own ordinary hours a %1 of employee %2, %3, must be from "
                                   "0 (the payroll's %1) to %4 (Basic Conditions of Employment "
                                   "Act s 9): correct \"%5\". The employee was not saved.")
                        .arg(QLatin1String(own.unit))
                        .arg(employee.field("Nommer").asInteger())
                        .arg(hours)
                        .arg(own.most)
                        .arg(QLatin1String(own.caption)));
    }
}

// The notes view follows the employee, so it holds exactly his notes; it must
// be open, or the delete stops before anything is gone.
void deleteNotes(Table &notes)
{
    notes.first();
    while (!notes.isEmpty())
        notes.deleteRecord();
}

void copyToPaySheet(DataModule &data)
{
    const auto &copy = data.employeeFormCopy();
    if (!copy)
        return;
    try {
        copy();
    } catch (const Error &) {
        // The employee's row is already stored; a copy to the pay sheet that
        // fails must not make the save look failed.
    } catch (const Abort &) {
        // The same: the post stands.
    }
}

} // namespace

int ageForTax(const QDate &birth, int taxYear)
{
    if (orEmptyDate(birth) == EmptyDate)
        return 0;
    // Every birthday in January or February has come by the last day of
    // February (a 29 February birthday on the 28th in other years); a later
    // one has not.
    return taxYear - birth.year() - (birth.month() > 2 ? 1 : 0);
}

int taxYearFor(const QDate &today, int companyTaxYear)
{
    if (companyTaxYear > 0)
        return companyTaxYear;
    return today.month() <= 2 ? today.year() : today.year() + 1;
}

QString idBirthDateMessage(const QString &idNumber, const QDate &birth, bool eng)
{
    const QDate born = orEmptyDate(birth);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d%02d%02d", born.year() % 100, born.month(),
                  born.day());
    if (QStringView(idNumber).left(6) == QLatin1String(digits))
        return QString();
    return pick(eng, QStringLiteral("ID korrespondeer nie met die geboortedatum nie !"),
                QStringLiteral("ID number does not correspond with date of birth !"));
}

void installEmployeeRules(DataModule &data)
{
    Table &employees = data.employees;
    addEmployeeCalculatedFields(employees);
    employees.setOnCalcFields([&data](Table &employee) { calculateFields(data, employee); });
    employees.setOnNewRecord(setNewEmployeeDefaults);
    employees.setBeforePost([](Table &employee) {
        cancelRowWithoutKey(employee, "Nommer");
        requireOwnHoursWithinTheAct(employee);
    });
    employees.setBeforeDelete([&data](Table &) { deleteNotes(data.employeeNotes); });
    employees.setAfterPost([&data](Table &) { copyToPaySheet(data); });
}

} // namespace velder
