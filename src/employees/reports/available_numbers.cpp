// The free employee numbers and their report.
#include "employees/reports/available_numbers.h"

#include "employees/employee_keyed_tables.h"
#include "employees/employee_tables.h"
#include "platform/db/table/table.h"
#include "platform/prompt/prompt.h"

namespace velder {

QStringList availableNumbers(Databases &databases, Table &employees, int count)
{
    const QSet<int> held = numbersHoldingRecords(databases, employees.databaseFolder());
    QStringList numbers;
    for (int candidate = LowestEmployeeNumber;
         numbers.size() < count && candidate <= HighestEmployeeNumber; ++candidate) {
        if (!employees.findKey({candidate}) && !held.contains(candidate))
            numbers.append(QString::number(candidate));
    }
    return numbers;
}

Report availableNumbersReport(const QStringList &numbers)
{
    Report report;
    report.definition.title = QStringLiteral("Available Employee Numbers Report");
    report.definition.columns = {{QStringLiteral("Number"), 40, Qt::AlignLeft}};
    report.definition.ruleBelowEachLine = true;
    for (const QString &number : numbers)
        report.rows.append({number});
    return report;
}

std::optional<Report> printAvailableNumbers(Prompt &prompt, Databases &databases, Table &employees,
                                            const QString &countText)
{
    const QString text = countText.trimmed();
    if (text.isEmpty()) {
        prompt.inform(QStringLiteral("Please enter Number of available Numbers to print."));
        return std::nullopt;
    }
    bool whole = false;
    const int count = text.toInt(&whole);
    if (!whole || count < 1) {
        prompt.error(QStringLiteral("'%1' is not a valid number of available numbers").arg(text));
        return std::nullopt;
    }
    return availableNumbersReport(availableNumbers(databases, employees, count));
}

} // namespace velder
