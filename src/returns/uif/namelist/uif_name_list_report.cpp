// FR_WVFverslag over the employee master, and the name lists around it.
#include "returns/uif/namelist/uif_name_list_report.h"

#include "core/scoped_open.h"
#include "data/data_module.h"
#include "platform/money/rounding.h"
#include "returns/uif/uif_codes.h"
#include "returns/uif/uif_processing.h"

namespace velder {

namespace {

enum class Shown { Text, Date, Amount };

const struct {
    const char *caption;
    const char *field;
    double widthMm;
    Shown shown;
} Columns[] = {
    {"Nr", "Nommer", 12, Shown::Text},
    {"Van", "Handelsnaam", 36, Shown::Text},
    {"Name", "Volle voorname", 40, Shown::Text},
    {"ID Number", "ID nommer", 30, Shown::Text},
    {"Submission Date", "Datum indiens", 26, Shown::Date},
    {"Dismissal", "Datum ontslag", 22, Shown::Date},
    {"Service Status", "Diensstatus", 45, Shown::Text},
    {"BBB", "BBB", 22, Shown::Amount},
    {"BUIF", "BUIF", 22, Shown::Amount},
    {"UIF2", "UIF2", 20, Shown::Amount},
};

QString cellText(const Field &field, Shown shown)
{
    if (field.isNull())
        return {};
    switch (shown) {
    case Shown::Date:
        return field.asDate().toString(QStringLiteral("yyyy/MM/dd"));
    case Shown::Amount:
        return centsText(field.asMoney());
    case Shown::Text:
        break;
    }
    return field.asString();
}

Filter notActive()
{
    const QString status = QStringLiteral("Diensstatus");
    return Filter().andAnyOf({Filter::where(status, Filter::NotEqual, ActiveStatus),
                              Filter::where(status, Filter::IsNull)});
}

} // namespace

Report uifReport(Table &employees)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("UIF Report");
    definition.landscape = true;
    definition.pageFooter = QStringLiteral("Page : %1");
    for (const auto &column : Columns)
        definition.columns.append({QString::fromLatin1(column.caption), column.widthMm,
                                   column.shown == Shown::Amount ? Qt::AlignRight : Qt::AlignLeft});
    for (employees.first(); !employees.eof(); employees.next()) {
        QStringList row;
        for (const auto &column : Columns)
            row.append(cellText(employees.field(QString::fromLatin1(column.field)), column.shown));
        report.rows.append(row);
    }
    return report;
}

void printUifNameList(Session &session, DataModule &data, bool &moreThanOneMonth, UifNameList list,
                      const std::function<void(const Report &)> &show)
{
    Table &employees = data.employees;
    ScopedOpen employeesOpen(employees);
    // What the report-month box chose holds again afterwards.
    const bool chosen = moreThanOneMonth;
    moreThanOneMonth = true;
    try {
        processUifHistory(session, data, moreThanOneMonth);
        if (list == UifNameList::NotActive)
            employees.setFilter(notActive());
        employees.setFiltered(list == UifNameList::NotActive);
        show(uifReport(employees));
    } catch (...) {
        moreThanOneMonth = chosen;
        employees.setFiltered(false);
        throw;
    }
    employees.setFiltered(false);
    moreThanOneMonth = chosen;
}

} // namespace velder
