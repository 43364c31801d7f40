// The rows of the leave reports and the leave application's layout.
#include "payrun/leave/leave_reports.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/report/report_layout.h"

#include <functional>

namespace velder {

const QString LeaveReportLegend =
    QStringLiteral("PL = Paid Leave ; UL = Unpaid Leave ; SL = Sick Leave ; CL = Compassionate "
                   "Leave ; AWOL = Absence without Leave");

namespace {

const char *const LeaveKinds[] = {"BV", "OV", "SV", "MV", "ASV"};

QString days(double value)
{
    return QString::number(value, 'f', 2);
}

QString shownDate(const QVariant &stored)
{
    return stored.toDate().toString(QStringLiteral("yyyy/MM/dd"));
}

QString employeeName(Table &master)
{
    return master.field(QStringLiteral("Van & voorletters")).asString();
}

// Runs `row` with the master on each pay-sheet row's employee in view,
// first to last; rows without a master are passed.
void forEachEmployeeInView(DataModule &data, const std::function<void(Table &master)> &row)
{
    const ScopedOpen master(data.employees);
    Table &paySheet = data.paySheet;
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        if (data.employees.locate({QStringLiteral("Nommer")},
                                  {paySheet.field(QStringLiteral("Nommer")).asInteger()}))
            row(data.employees);
}

QString companyName(DataModule &data)
{
    const ScopedOpen company(data.company);
    data.company.first();
    return data.company.field(QStringLiteral("FirmaNaam")).asString();
}

ReportColumn figure(const char *caption, double widthMm = 16)
{
    return {QString::fromLatin1(caption), widthMm, Qt::AlignRight};
}

} // namespace

Report leaveSummaryReport(DataModule &data, const std::optional<QString> &workgroup)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("LEAVE REPORT");
    if (workgroup)
        definition.titleLines.append({QStringLiteral("Workgroup :  ") + *workgroup, {}});
    definition.columns = {{QStringLiteral("Nr"), 12, Qt::AlignRight},
                          {QStringLiteral("Name"), 50},
                          figure("Accu", 20),
                          figure("PL"),
                          figure("UL"),
                          figure("SL"),
                          figure("CL"),
                          figure("AWOL"),
                          figure("Avail", 28)};
    definition.textBelow = {LeaveReportLegend};
    forEachEmployeeInView(data, [&](Table &master) {
        QStringList row{master.field(QStringLiteral("Nommer")).asString(), employeeName(master),
                        days(master.field(QStringLiteral("Verlofopgehoop")).asFloat())};
        for (const char *kind : LeaveKinds)
            row.append(days(master.field(QString::fromLatin1(kind)).asFloat()));
        row.append(days(master.field(QStringLiteral("Beskikb")).asFloat()));
        report.rows.append(row);
    });
    return report;
}

Report leaveDetailReport(DataModule &data)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("LEAVE DETAIL");
    definition.titleLines = {{companyName(data), {}}};
    definition.pageFooter = QStringLiteral("Page : %1");
    definition.columns = {{QStringLiteral(""), 22},
                          {QStringLiteral(""), 22},
                          figure(""),
                          figure(""),
                          figure(""),
                          figure(""),
                          figure(""),
                          figure(""),
                          {QStringLiteral(""), 50}};
    const QStringList captions = {
        QStringLiteral("Begin Date"), QStringLiteral("End Date"), QStringLiteral("Increment"),
        QStringLiteral("PL"),         QStringLiteral("UL"),       QStringLiteral("SL"),
        QStringLiteral("CL"),         QStringLiteral("AWOL"),     QStringLiteral("Reason")};
    definition.textBelow = {LeaveReportLegend};
    Query leave(data.session().databases);
    leave.setDatabaseFolder(data.leave.databaseFolder());
    leave.setSql(QStringLiteral("SELECT BDatum, EDatum, Inkrement, BV, OV, SV, MV, ASV, "
                                "VerlofRede FROM {db}.%1 WHERE KlokNr = :employee ORDER BY rowid")
                     .arg(data.leave.tableName()));
    forEachEmployeeInView(data, [&](Table &master) {
        report.groupCaptions.insert(int(report.rows.size()), captions);
        report.rows.append({master.field(QStringLiteral("Nommer")).asString(), employeeName(master),
                            QStringLiteral("Available Leave :"),
                            days(master.field(QStringLiteral("Beskikb")).asFloat())});
        leave.bind(QStringLiteral(":employee"), master.field(QStringLiteral("Nommer")).asInteger());
        leave.open();
        for (leave.first(); !leave.eof(); leave.next()) {
            QStringList row{shownDate(leave.value(QStringLiteral("BDatum"))),
                            shownDate(leave.value(QStringLiteral("EDatum"))),
                            days(leave.value(QStringLiteral("Inkrement")).toDouble())};
            for (const char *kind : LeaveKinds)
                row.append(days(leave.value(QString::fromLatin1(kind)).toDouble()));
            row.append(leave.value(QStringLiteral("VerlofRede")).toString());
            report.rows.append(row);
        }
        leave.close();
    });
    return report;
}

namespace {

constexpr double LabelWidthMm = 60;
constexpr double FieldWidthMm = 120;
constexpr double LineMm = 9;

// A label with a line to write on beside it; the next free top.
double blankField(LayoutBlock &block, double top, const QString &label)
{
    block.add(LayoutItem::textItem({0, top, LabelWidthMm, 7}, label));
    block.add(LayoutItem::ruleItem(LabelWidthMm, top + 7, FieldWidthMm, 0.5));
    return top + LineMm;
}

} // namespace

PositionedLayout leaveApplication(DataModule &data, const QDateTime &printedAt)
{
    PositionedLayout layout{QStringLiteral("LEAVE APPLICATION"), A4Portrait, 10, 277, {}};
    LayoutBlock &block = layout.addBlock();
    const TextStyle heading{14, true, false, Qt::AlignHCenter};
    block.add(LayoutItem::textItem({0, 0, 190, 8}, companyName(data), heading));
    block.add(LayoutItem::textItem({0, 10, 190, 8}, QStringLiteral("LEAVE APPLICATION"), heading));
    Table &master = data.employees;
    const ScopedOpen masterOpen(master);
    const std::pair<QString, QString> facts[] = {
        {master.field(QStringLiteral("Nommer")).asString(), employeeName(master)},
        {QStringLiteral("Department :"), master.field(QStringLiteral("Departement")).asString()},
        {QStringLiteral("Available leave (current period included as if full time worked) :"),
         days(master.field(QStringLiteral("Verlofbal")).asFloat())},
    };
    double top = 25;
    for (const auto &[label, value] : facts) {
        block.add(LayoutItem::textItem({0, top, 130, 7}, label, {10, true}));
        block.add(LayoutItem::textItem({130, top, 60, 7}, value));
        top += LineMm;
    }
    top += 4;
    for (const char *label : {"Begin Date", "End Date", "Reason for leave"})
        top = blankField(block, top, QString::fromLatin1(label));
    block.add(LayoutItem::textItem({0, top, LabelWidthMm, 7}, QStringLiteral("Classification")));
    for (const char *kind :
         {"Unpaid leave", "Paid leave", "Sick leave", "Humanity leave", "Absent without leave"}) {
        block.add(LayoutItem::frameItem({LabelWidthMm, top + 1.5, 4, 4}, 0.5));
        block.add(LayoutItem::textItem({LabelWidthMm + 6, top, 100, 7}, QString::fromLatin1(kind)));
        top += 7;
    }
    top += 4;
    for (const char *label : {"Signature", "Date requested", "Alternate date", "Approved",
                              "Name in block letters", "Date", "Date approved", "Rejection reason"})
        top = blankField(block, top, QString::fromLatin1(label));
    block.add(LayoutItem::textItem({0, 270, 190, 6}, printedText(printedAt), {8}));
    return layout;
}

} // namespace velder
