// The weekly print's sheet and report.
#include "attendance/reports/weekly_print.h"

#include "attendance/clock_text.h"
#include "attendance/hours/week_hours.h"
#include "attendance/reports/weekly_print_columns.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

namespace {

struct PeriodStart {
    std::optional<int> weekday;
    QDate first;
};

// The period day table's row dated on the period's first day.
PeriodStart periodStart(Table &days, const QDate &begin)
{
    for (days.first(); !days.eof(); days.next())
        if (days.field(QStringLiteral("Date")).asDate() == begin)
            return {weekdayOfDayLabel(days.field(QStringLiteral("Day")).asString()), begin};
    return {};
}

QString sheetHoursText(Table &sheet, const char *field, int decimals)
{
    return QString::number(sheet.field(QString::fromLatin1(field)).asFloat(), 'f', decimals);
}

} // namespace

ClockReportLabels fillWeeklyPrint(DataModule &data, const SystemFormats &formats, int week,
                                  const QString &workGroup)
{
    return fillWeeklyPrint(data, data.company.field(QStringLiteral("BPerDatum")).asDate(), formats,
                           week, workGroup);
}

ClockReportLabels fillWeeklyPrint(DataModule &data, const QDate &begin,
                                  const SystemFormats &formats, int week, const QString &workGroup)
{
    const PeriodStart start = periodStart(data.paySheetHours, begin);
    const WeeklyPrintColumns columns = weeklyPrintColumns(start.weekday, week);

    Table &sheet = data.weekOneHours;
    Table &paySheet = data.paySheet;
    if (!sheet.isActive())
        sheet.open();
    Transaction transaction(data.session().databases);
    sheet.emptyTable();
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        sheet.append();
        sheet.field(QStringLiteral("No"))
            .setInteger(paySheet.field(QStringLiteral("Nommer")).asInteger());
        for (const char *field : {"Naam", "Magneetnr"})
            sheet.field(QString::fromLatin1(field))
                .setString(paySheet.field(QString::fromLatin1(field)).asString());
        for (int column = 0; column < WeekDays; ++column)
            sheet.field(QLatin1String(WeekDayColumns[column]))
                .setFloat(paySheet.field(columns.cells[column]).asFloat());
        for (const auto &[to, from] :
             {std::pair{"NUre", "Hoev1"}, {"Otr1", "Hoev2"}, {"Otr2", "Hoev3"}})
            sheet.field(QString::fromLatin1(to))
                .setFloat(paySheet.field(QString::fromLatin1(from)).asFloat());
        sheet.post();
    }
    transaction.commit();

    ClockReportLabels labels;
    if (start.first.isValid()) {
        labels.firstDate = formats.dateText(start.first.addDays(7 * (week - 1)));
        labels.lastDate = formats.dateText(start.first.addDays(6 + 7 * (week - 1)));
    }
    labels.workGroup = workGroup.isEmpty() ? QStringLiteral("All workgroups") : workGroup;
    labels.weekdays = columns.labels;
    return labels;
}

Report weeklyPrintReport(DataModule &data, const ClockReportLabels &labels)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("REPORT : WORKING HOURS CLOCKED");
    definition.subtitle = data.company.field(QStringLiteral("FirmaNaam")).asString();
    definition.titleLines = {
        {QStringLiteral("Period : from %1 to %2").arg(labels.firstDate, labels.lastDate),
         QStringLiteral("Workgroup : ") + labels.workGroup}};
    definition.landscape = true;
    definition.columns = {{QStringLiteral("No"), 12, Qt::AlignRight},
                          {QStringLiteral("Name"), 60},
                          {QStringLiteral("Clockno"), 25}};
    for (const QString &day : labels.weekdays)
        definition.columns.append({day, 18, Qt::AlignRight});
    for (const char *caption : {"NHrs", "Ot1", "Ot2"})
        definition.columns.append({QString::fromLatin1(caption), 18, Qt::AlignRight});

    Table &sheet = data.weekOneHours;
    for (sheet.first(); !sheet.eof(); sheet.next()) {
        QStringList row{sheet.field(QStringLiteral("No")).asString(),
                        sheet.field(QStringLiteral("Naam")).asString(),
                        sheet.field(QStringLiteral("Magneetnr")).asString()};
        for (const char *day : WeekDayColumns)
            row.append(sheetHoursText(sheet, day, 1));
        for (const char *total : {"NUre", "Otr1", "Otr2"})
            row.append(sheetHoursText(sheet, total, 2));
        report.rows.append(row);
    }
    return report;
}

} // namespace velder
