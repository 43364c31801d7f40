// The period's birthday lines.
#include "employees/reports/birthdays.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/payroll_table_names.h"
#include "platform/db/table/table.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_dates.h"

#include <QDir>

namespace velder {

namespace {

constexpr qsizetype LongestLine = 200;

// 29 February in a year without it is the 28th.
QDate birthdayIn(const QDate &birthDate, int year)
{
    const QDate day(year, birthDate.month(), birthDate.day());
    return day.isValid() ? day : QDate(year, birthDate.month(), 28);
}

// The whole years as the age's first two characters give them: 45.7 is 45,
// 5.3 is 5.
QString ageText(double age)
{
    const QString text = QString::number(age, 'g', 15).left(2);
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    return QString::number(text.left(digits).toInt());
}

} // namespace

QStringList birthdayLines(const QList<BirthdayEmployee> &employees, const QDate &begin,
                          const QDate &end, const QString &dateFormat)
{
    const bool overNewYear = end.year() > begin.year();
    QStringList lines;
    for (const BirthdayEmployee &employee : employees) {
        if (!employee.birthDate.isValid())
            continue;
        QDate birthday = birthdayIn(employee.birthDate, end.year());
        if (overNewYear && (birthday < begin || birthday > end))
            birthday = birthdayIn(employee.birthDate, begin.year());
        if (birthday < begin || birthday > end)
            continue;
        if (overNewYear && employee.active != u"Aktief")
            continue;
        lines.append((QString::number(employee.number) + QStringLiteral("  /  ") + employee.name +
                      QStringLiteral(" :Birthday on ") + birthday.toString(dateFormat) +
                      QStringLiteral(". ") + ageText(employee.age) +
                      QStringLiteral(" years old - HAPPY BIRTHDAY"))
                         .left(LongestLine));
    }
    if (lines.isEmpty())
        lines.append(NoBirthdays);
    return lines;
}

QList<BirthdayEmployee> birthdayEmployees(Table &employees)
{
    auto [number, name, birthDate, active, age] =
        fieldsNamed<5>(employees, {QStringLiteral("Nommer"), QStringLiteral("Van & voorletters"),
                                   QStringLiteral("Geboortedatum"), QStringLiteral("Aktief"),
                                   QStringLiteral("Ouderdom1")});
    QList<BirthdayEmployee> list;
    for (employees.first(); !employees.eof(); employees.next())
        list.append({number.asInteger(), name.asString(), birthDate.asDate(), active.asString(),
                     age.asFloat()});
    return list;
}

QStringList periodBirthdays(Session &session, DataModule &data)
{
    const auto company = openTableIn(session.databases, session.payrollFolder, CompanyTable);
    const auto periods = openTableIn(session.databases, session.payrollFolder, PeriodsTable);
    company->first();
    if (company->isEmpty() || !periods->findKey({company->field("Periode").asInteger()}))
        return {NoBirthdays};
    const ScopedOpen employees(data.employees);
    return birthdayLines(birthdayEmployees(data.employees), periods->field("Begindatum").asDate(),
                         periods->field("Einddatum").asDate(), fileDateFormat());
}

void saveBirthdays(const QString &folder, const QStringList &lines)
{
    writeAnsiLines(QDir(folder).filePath(BirthdaysFileName), lines);
}

} // namespace velder
