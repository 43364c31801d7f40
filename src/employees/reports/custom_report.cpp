// "Employee Info" and the custom report made from a design.
#include "employees/reports/custom_report.h"

#include "employees/reports/custom_report_template.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/report/report_layout.h"

#include <algorithm>

namespace velder {

namespace {

constexpr double MarginMm = 10;

InfoCell cellOf(const EmployeeInfoField &info, Field field, const QString &dateFormat)
{
    switch (info.type) {
    case InfoType::Integer:
        return {QString::number(field.asInteger()), field.asInteger()};
    case InfoType::Date: {
        const QDate date = field.asDate();
        return {date.toString(dateFormat), date};
    }
    case InfoType::Float:
        if (info.source == u"Uurtarief")
            return {centsText(field.asMoney()), field.asMoney().toDouble()};
        return {QString::number(field.asFloat(), 'f', 2), field.asFloat()};
    case InfoType::String:
        break;
    }
    return {field.asString(), field.asString()};
}

bool sortsBefore(const QVariant &left, const QVariant &right)
{
    switch (left.typeId()) {
    case QMetaType::QDate:
        return left.toDate() < right.toDate();
    case QMetaType::QString:
        return QString::compare(left.toString(), right.toString(), Qt::CaseInsensitive) < 0;
    default:
        return left.toDouble() < right.toDouble();
    }
}

} // namespace

const QList<EmployeeInfoField> &employeeInfoFields()
{
    using enum InfoType;
    static const QList<EmployeeInfoField> fields = {
        {"Nr", Integer, 0, "Nommer"},
        {"Full Name", String, 120, "Van & voorletters"},
        {"ID Nr", String, 20, "ID nommer"},
        {"Pasport Nr", String, 20, "Paspoortno"},
        {"Workgroup", String, 20, "Werkspan"},
        {"Department", String, 20, "Departement"},
        {"Job Name", String, 20, "Posbenaming"},
        {"Active", String, 8, "Aktief"},
        {"Sex", String, 10, "Geslag"},
        {"Birth Date", Date, 0, "Geboortedatum"},
        {"Work Hours", Float, 0, "Werksure"},
        {"Tariff", Float, 0, "Uurtarief"},
        {"Grading", String, 20, "Gradering"},
        {"Bank Name", String, 30, "Bank"},
        {"Bank Acc Nr", String, 20, "Bankrekeningnr"},
        {"Acc Type", String, 20, "Tipe rekening"},
        {"Income Tax Nr", String, 20, "Belasting nr"},
    };
    return fields;
}

int employeeInfoField(const QString &name)
{
    const QList<EmployeeInfoField> &fields = employeeInfoFields();
    for (qsizetype index = 0; index < fields.size(); ++index)
        if (fields.at(index).name == name)
            return int(index);
    return -1;
}

QString infoTypeText(const EmployeeInfoField &field)
{
    switch (field.type) {
    case InfoType::Integer:
        return QStringLiteral("integer");
    case InfoType::Date:
        return QStringLiteral("date");
    case InfoType::Float:
        return QStringLiteral("float");
    case InfoType::String:
        break;
    }
    return QStringLiteral("string %1").arg(field.size);
}

EmployeeInfo employeeInfo(Table &master, const QString &dateFormat)
{
    QList<Field> fields;
    for (const EmployeeInfoField &info : employeeInfoFields())
        fields.append(master.field(info.source));
    EmployeeInfo rows;
    for (master.first(); !master.eof(); master.next()) {
        QList<InfoCell> row;
        for (qsizetype index = 0; index < fields.size(); ++index)
            row.append(cellOf(employeeInfoFields().at(index), fields.at(index), dateFormat));
        rows.append(row);
    }
    master.first();
    return rows;
}

double pageRoomMm(bool landscape)
{
    return (landscape ? A4HeightMm : A4WidthMm) - 2 * MarginMm;
}

void checkColumnsFit(const CustomReportTemplate &design)
{
    if (design.columns.isEmpty())
        throw Error(QStringLiteral("The report has no columns: add a field from the list."));
    double width = 0;
    for (const TemplateColumn &column : design.columns)
        width += column.widthMm;
    const double room = pageRoomMm(design.landscape);
    if (width > room)
        throw Error(
            QStringLiteral("The columns are %1 mm wide, but the %2 page has room for %3 mm: "
                           "narrow them or turn the page.")
                .arg(width)
                .arg(design.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                .arg(room));
}

Report customReport(const CustomReportTemplate &design, const EmployeeInfo &info)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = design.title;
    definition.landscape = design.landscape;
    definition.marginMm = MarginMm;
    QList<int> fields;
    for (const TemplateColumn &column : design.columns) {
        definition.columns.append({column.caption, column.widthMm, column.alignment});
        fields.append(employeeInfoField(column.field));
    }
    EmployeeInfo rows = info;
    if (const int sortField = employeeInfoField(design.sortField); sortField >= 0)
        std::stable_sort(
            rows.begin(), rows.end(), [sortField](const auto &left, const auto &right) {
                return sortsBefore(left.at(sortField).order, right.at(sortField).order);
            });
    for (const QList<InfoCell> &row : rows) {
        QStringList texts;
        for (const int field : fields)
            texts.append(field >= 0 ? row.at(field).text : QString());
        report.rows.append(texts);
    }
    return report;
}

} // namespace velder
