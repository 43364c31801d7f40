// The start-and-dismissal, profile and tariff lists and their ranges.
#include "employees/reports/employee_lists.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "platform/money/money.h"
#include "platform/prompt/prompt.h"
#include "platform/text/quantity_text.h"

#include <functional>

namespace velder {

namespace {

const QString Number = QStringLiteral("Nommer");

QString listedDate(const QVariant &stored)
{
    return stored.isNull() ? QString() : stored.toDate().toString(QStringLiteral("yyyy/MM/dd"));
}

QString firmName(DataModule &data)
{
    const ScopedOpen company(data.company);
    data.company.first();
    return data.company.field(QStringLiteral("FirmaNaam")).asString();
}

std::optional<int> askNumber(Prompt &prompt, const QString &caption, const QString &label,
                             const QString &offered = {})
{
    const auto typed = prompt.inputText(caption, label, offered);
    if (!typed)
        return std::nullopt;
    return typedEmployeeNumber(prompt, *typed);
}

// Runs `build` with the master narrowed to the range, then leaves the
// master's filter as `after` puts it, also when `build` fails.
Report overRange(Table &employees, const EmployeeRange &range, const std::function<Report()> &build,
                 const std::function<void()> &after)
{
    employees.setFilter(Filter::where(Number, Filter::GreaterOrEqual, range.from)
                            .andWhere(Number, Filter::LessOrEqual, range.to));
    employees.setFiltered(true);
    try {
        Report report = build();
        after();
        return report;
    } catch (...) {
        after();
        throw;
    }
}

// "ID:" with the ID number, else "Passport NR:" with the passport's.
QStringList identityTexts(const QVariant &idNumber, const QVariant &passport)
{
    if (!idNumber.toString().isEmpty())
        return {QStringLiteral("ID:"), idNumber.toString()};
    if (!passport.toString().isEmpty())
        return {QStringLiteral("Passport NR:"), passport.toString()};
    return {};
}

struct ProfileItem {
    const char *label;
    const char *field;
    bool quantity = false; // hours or days, two decimals
};

const ProfileItem ProfileItems[] = {
    {"Employee No", "Nommer"},
    {"ID Number", "ID nommer"},
    {"Age", "Ouderdom1"},
    {"Sex", "Geslag"},
    {"Marital Status", "Huwelikstatus"},
    {"Language", "Taalvoorkeur"},
    {"Date Started", "Datum indiens"},
    {"Job Title", "Posbenaming"},
    {"Department", "Departement"},
    {"Rating", "Gradering"},
    {"Working Hours", "Werksure", true},
    {"Hourly Rate", "Uurtarief"},
    {"Leave Increment", "Verlofinkrement", true},
    {"Payment Method", "Betaalmetode"},
    {"Employee Tax", "LBS"},
    {"Unemployment Insurance", "WVF"},
    {"Tax Number", "Belasting nr"},
    {"Surname", "Van & voorletters"},
    {"Full Names", "Volle voorname"},
    {"Bank", "Bank"},
    {"Branch", "Taknommer"},
    {"Account Type", "Tipe rekening"},
    {"Account Number", "Bankrekeningnr"},
    {"Account Holder", "AccountHolder"},
    {"Address", "Posadreslyn1"},
    {"", "Posadreslyn2"},
    {"Postcode", "Poskode"},
    {"Telephone", "Huistelefoon"},
};

QString profileValue(Table &employees, const ProfileItem &item)
{
    const Field field = employees.field(QString::fromLatin1(item.field));
    if (item.quantity && !field.isNull())
        return quantityText(field.asFloat());
    return field.type() == FieldType::Date ? listedDate(field.storedValue()) : field.asString();
}

// The fields of a tariff row, in its columns' order.
const QStringList TariffFields = {"Nommer",        "Van & voorletters", "Posbenaming",
                                  "Gradering",     "Uurtarief",         "ID nommer",
                                  "Datum indiens", "Datum ontslag"};

QStringList tariffRow(const QVariantList &values)
{
    const QDate started = values[6].toDate();
    QVariant dismissed = values[7];
    // dismissed before he started again: reappointed, so no dismissal date
    if (started.isValid() && dismissed.toDate().isValid() && started > dismissed.toDate())
        dismissed = QVariant();
    return {values[0].toString(),
            values[1].toString(),
            values[2].toString(),
            values[3].toString(),
            values[4].isNull() ? QString() : Money::fromUnits(values[4].toLongLong()).toString(),
            values[5].toString(),
            listedDate(values[6]),
            listedDate(dismissed)};
}

QVector<QVariantList> activeEmployeeRows(DataModule &data)
{
    Query &active = data.activeEmployees;
    const bool wasOpen = active.isActive();
    active.close();
    active.open();
    QVector<QVariantList> rows;
    for (active.first(); !active.eof(); active.next()) {
        QVariantList values;
        for (const QString &field : TariffFields)
            values.append(active.value(field));
        rows.append(values);
    }
    if (!wasOpen)
        active.close();
    return rows;
}

} // namespace

std::optional<int> typedEmployeeNumber(Prompt &prompt, const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok) {
        prompt.warn(QStringLiteral("'%1' is not a valid employee number").arg(text));
        return std::nullopt;
    }
    return number;
}

std::optional<EmployeeRange> askEmployeeRange(Prompt &prompt, Table &employees)
{
    const QVector<QVariantList> numbers = employees.valuesOfRows({Number});
    const QString first = numbers.isEmpty() ? QString() : numbers.front().front().toString();
    const QString last = numbers.isEmpty() ? QString() : numbers.back().front().toString();
    const QString caption = QStringLiteral("Employees");
    const auto from = askNumber(prompt, caption, QStringLiteral("From Employee Number?"), first);
    if (!from)
        return std::nullopt;
    const auto to = askNumber(prompt, caption, QStringLiteral("To Employee Number?"), last);
    if (!to)
        return std::nullopt;
    return EmployeeRange{*from, *to};
}

std::optional<EmployeeRange> askProfileRange(Prompt &prompt)
{
    const QString caption = QStringLiteral("Profile report");
    const auto from = askNumber(prompt, caption, QStringLiteral("Start with employee number"));
    if (!from)
        return std::nullopt;
    const auto to = askNumber(prompt, caption, QStringLiteral("End with employee number"));
    if (!to)
        return std::nullopt;
    return EmployeeRange{*from, *to};
}

Report startAndDismissalReport(DataModule &data)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("Start and Dismissal Dates - Summary");
    definition.titleLines = {{data.payrollNameForReports.stelselNaam(), firmName(data)}};
    definition.columns = {{QString(), 30}, {QString(), 30}, {QString(), 130}};
    const QStringList captions = {QStringLiteral("Start Date"), QStringLiteral("Dismissal Date"),
                                  QStringLiteral("Equity Reason")};
    Query periods(data.session().databases);
    periods.setDatabaseFolder(data.dismissals.databaseFolder());
    periods.setSql(QStringLiteral("SELECT Indiensdatum, Ontslagdatum, EquityReason FROM "
                                  "{db}.%1 WHERE Nommer = :employee ORDER BY Nr")
                       .arg(data.dismissals.tableName()));
    for (const QVariantList &employee :
         data.employees.valuesOfRows({Number, QStringLiteral("Van & voorletters"),
                                      QStringLiteral("ID nommer"), QStringLiteral("Paspoortno")})) {
        report.groupCaptions.insert(int(report.rows.size()), captions);
        report.rows.append(QStringList{employee[0].toString(), employee[1].toString()} +
                           identityTexts(employee[2], employee[3]));
        periods.bind(QStringLiteral(":employee"), employee[0]);
        periods.open();
        for (periods.first(); !periods.eof(); periods.next())
            report.rows.append({listedDate(periods.value(QStringLiteral("Indiensdatum"))),
                                listedDate(periods.value(QStringLiteral("Ontslagdatum"))),
                                periods.value(QStringLiteral("EquityReason")).toString()});
        periods.close();
    }
    return report;
}

Report profileReport(DataModule &data)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("EMPLOYEES GENERAL PERSONAL INFO");
    definition.subtitle = firmName(data);
    definition.columns = {{QString(), 40}, {QString(), 55}, {QString(), 40}, {QString(), 55}};
    Table &employees = data.employees;
    for (employees.first(); !employees.eof(); employees.next()) {
        if (!report.rows.isEmpty())
            report.rows.append(QStringList());
        QStringList row;
        for (const ProfileItem &item : ProfileItems) {
            row << QString::fromLatin1(item.label) << profileValue(employees, item);
            if (row.size() == 4)
                report.rows.append(std::exchange(row, {}));
        }
        if (!row.isEmpty())
            report.rows.append(row);
    }
    return report;
}

Report tariffReport(DataModule &data, bool inactiveIncluded)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("Tariffs - Confidential");
    definition.subtitle = firmName(data);
    definition.landscape = true;
    definition.columns = {{QStringLiteral("No"), 15, Qt::AlignRight},
                          {QStringLiteral("Name"), 60},
                          {QStringLiteral("JobName"), 40},
                          {QStringLiteral("Grading"), 30},
                          {QStringLiteral("Tariff"), 25, Qt::AlignRight},
                          {QStringLiteral("ID Number"), 35},
                          {QStringLiteral("Start Date"), 25},
                          {QStringLiteral("Dismissal Date"), 25}};
    const QVector<QVariantList> rows =
        inactiveIncluded ? data.employees.valuesOfRows(TariffFields) : activeEmployeeRows(data);
    for (const QVariantList &values : rows)
        report.rows.append(tariffRow(values));
    return report;
}

std::optional<Report> startAndDismissalSummary(Session &session, DataModule &data)
{
    Table &employees = data.employees;
    const auto range = askEmployeeRange(session.prompt, employees);
    if (!range)
        return std::nullopt;
    return overRange(
        employees, *range, [&] { return startAndDismissalReport(data); },
        [&] {
            employees.setFiltered(false);
            employees.setFilter(Filter());
        });
}

std::optional<Report> profileOfRange(Session &session, DataModule &data)
{
    const auto range = askProfileRange(session.prompt);
    if (!range)
        return std::nullopt;
    Table &employees = data.employees;
    return overRange(
        employees, *range, [&] { return profileReport(data); },
        [&] { employees.setFiltered(false); });
}

} // namespace velder
