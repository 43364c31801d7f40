// The work schedules' texts and where they stand.  Positions are millimetres
// inside the margins: 190 mm across on the portrait page, 277 mm on the
// landscape.
#include "returns/uif/workschedule/work_schedule_layouts.h"

#include "platform/text/quantity_text.h"

namespace velder {

namespace {

constexpr double ScheduleMarginMm = 10;
constexpr double LineMm = 6;
constexpr double CellMm = 6;

const TextStyle ScheduleTitle{11, true, false, Qt::AlignHCenter};
const TextStyle ScheduleCaption{8};
const TextStyle ScheduleValue{8, true};
const TextStyle ScheduleHead{8, true, false, Qt::AlignHCenter};
const TextStyle ScheduleCell{8, false, false, Qt::AlignHCenter};
const TextStyle ScheduleAmount{8, false, false, Qt::AlignRight};
const TextStyle Footer{7, false, false, Qt::AlignRight};
const TextStyle SmallCell{7, false, false, Qt::AlignHCenter};
const TextStyle SmallAmount{7, false, false, Qt::AlignRight};
const TextStyle RowTitle{7, true};

const QString DateAndTime = QStringLiteral("yyyy/MM/dd, HH:mm:ss");

// A caption with its value beside it.
void addField(LayoutBlock &block, double left, double top, double captionWidth,
              const QString &caption, const QString &value)
{
    block.add(LayoutItem::textItem({left, top, captionWidth, LineMm}, caption, ScheduleCaption));
    block.add(LayoutItem::textItem({left + captionWidth, top, 95 - captionWidth, LineMm}, value,
                                   ScheduleValue));
}

struct Column {
    const char *head;
    const char *subhead;
    double width;
};

const Column WorkSchedColumns[] = {
    {"Year", "", 20},           {"Month", "", 30},
    {"Renumeration", "", 35},   {"Hours Worked", "", 30},
    {"Contributor", "Y/N", 30}, {"Reason Code for", "Non Contributing", 45},
};

double addWorkSchedHeader(LayoutBlock &block, const WorkSchedule &schedule,
                          const WorkScheduleEmployee &employee)
{
    block.add(LayoutItem::textItem(
        {0, 0, 190, 8},
        QStringLiteral("WORK SCHEDULE FOR INDIVIDUAL EMPLOYEES WITH FLUCTUATING SALARY AND HOURS"),
        ScheduleTitle));
    const Ui19Employer &employer = schedule.employer;
    const QString left[][2] = {{QStringLiteral("Employer Name :"), employer.tradingName},
                               {QStringLiteral("Contact Person :"), employer.authorisedPerson},
                               {QStringLiteral("Email Address :"), employer.email},
                               {QStringLiteral("Employee Name :"), employee.name}};
    const QString right[][2] = {{QStringLiteral("Employer UIF Ref Nr :"), employer.uifReference},
                                {QStringLiteral("Contact Number :"), employer.phone},
                                {QStringLiteral("Employee ID Nr :"), employee.idNumber},
                                {QStringLiteral("Employee Passport Nr :"), employee.passport}};
    double top = 12;
    for (int row = 0; row < 4; ++row, top += LineMm) {
        addField(block, 0, top, 30, left[row][0], left[row][1]);
        addField(block, 95, top, 38, right[row][0], right[row][1]);
    }
    top += 4;
    double columnLeft = 0;
    for (const Column &column : WorkSchedColumns) {
        block.add(LayoutItem::frameItem({columnLeft, top, column.width, 2 * LineMm}, 0.5));
        block.add(LayoutItem::textItem({columnLeft, top, column.width, LineMm},
                                       QString::fromLatin1(column.head), ScheduleHead));
        block.add(LayoutItem::textItem({columnLeft, top + LineMm, column.width, LineMm},
                                       QString::fromLatin1(column.subhead), ScheduleHead));
        columnLeft += column.width;
    }
    return top + 2 * LineMm;
}

void addWorkSchedLine(LayoutBlock &block, const WorkScheduleLine &line)
{
    const QString texts[] = {
        QString::number(line.year), line.month,       line.remuneration.toString(2),
        quantityText(line.hours),   line.contributor, line.reasonDigit};
    double left = 0;
    int text = 0;
    for (const Column &column : WorkSchedColumns) {
        const BoxMm place{left, 0, column.width, LineMm};
        block.add(LayoutItem::frameItem(place, 0.5));
        block.add(
            LayoutItem::textItem(place, texts[text], text == 2 ? ScheduleAmount : ScheduleCell));
        ++text;
        left += column.width;
    }
}

double addWorkSchedSignature(LayoutBlock &block, const WorkSchedule &schedule)
{
    const bool signs = schedule.signature.used;
    block.add(LayoutItem::textItem({0, 6, 25, LineMm}, QStringLiteral("Date :"), ScheduleValue));
    block.add(LayoutItem::textItem({25, 6, 60, LineMm}, schedule.printed.toString(DateAndTime),
                                   ScheduleCaption),
              signs);
    block.add(
        LayoutItem::textItem({0, 20, 25, LineMm}, QStringLiteral("Signature :"), ScheduleValue));
    block.add(LayoutItem::pictureItem({25, 14, 50, 13}, schedule.signature.picture), signs);
    block.add(LayoutItem::ruleItem(25, 27, 60, 0.5));
    return 30;
}

// The framed header values of the second schedule, each after one blank.
double addWorkSched2Header(LayoutBlock &block, const WorkSchedule &schedule,
                           const WorkScheduleEmployee &employee)
{
    block.add(LayoutItem::textItem(
        {0, 0, 277, 8}, QStringLiteral("SALARY SCHEDULE FOR INDIVIDUAL EMPLOYEES"), ScheduleTitle));
    const QString fields[][2] = {
        {QStringLiteral("Employer UIF Ref Nr :"), schedule.employer.uifReference},
        {QStringLiteral("Employer Name :"), schedule.employer.tradingName},
        {QStringLiteral("Employee Name :"), employee.name},
        {QStringLiteral("Employee ID Nr :"), employee.idNumber},
        {QStringLiteral("Employee Start Date :"),
         employee.engaged.isValid() ? employee.engaged.toString(QStringLiteral("dd/MM/yyyy"))
                                    : QString()},
    };
    double top = 12;
    for (const auto &[caption, value] : fields) {
        block.add(LayoutItem::textItem({0, top, 40, LineMm}, caption, ScheduleCaption));
        const BoxMm box{42, top, 90, LineMm};
        block.add(LayoutItem::frameItem(box, 0.5));
        block.add(LayoutItem::textItem(box, value, ScheduleValue));
        top += LineMm + 1;
    }
    return top + 4;
}

void addWorkSched2Lines(LayoutBlock &block, double top, const QList<WorkScheduleLine> &lines)
{
    for (int column = 0; column < 12; ++column) {
        const double left = column * WorkSched2ColumnMm;
        block.add(LayoutItem::frameItem({left, top, WorkSched2ColumnMm, 4 * CellMm}, 0.75));
        const WorkScheduleLine line = lines.value(column);
        const QString cells[] = {
            column < lines.size() ? line.month + QStringLiteral(" ") + QString::number(line.year)
                                  : QString(),
            column < lines.size() ? randAmount(line.remuneration) : QString(),
            column < lines.size() ? quantityText(line.hours) : QString(),
            line.contributor,
        };
        for (int cell = 0; cell < 4; ++cell) {
            const BoxMm place{left, top + cell * CellMm, WorkSched2ColumnMm, CellMm};
            block.add(LayoutItem::frameItem(place, 0.5));
            block.add(
                LayoutItem::textItem(place, cells[cell], cell == 1 ? SmallAmount : SmallCell));
        }
    }
    const QString titles[] = {QString(), QStringLiteral("Gross"), QStringLiteral("Hours"),
                              QStringLiteral("Contributor")};
    for (int cell = 1; cell < 4; ++cell) {
        LayoutItem title = LayoutItem::textItem(
            {12 * WorkSched2ColumnMm, top + cell * CellMm, 277 - 12 * WorkSched2ColumnMm, CellMm},
            titles[cell], RowTitle);
        title.screenOnly = true;
        block.add(title);
    }
}

} // namespace

QString randAmount(Money amount)
{
    return QStringLiteral("R") + amount.toString(2);
}

PositionedLayout workSchedLayout(const WorkSchedule &schedule, const WorkScheduleEmployee &employee)
{
    PositionedLayout layout{
        QStringLiteral("FR_WorkSched"), A4Portrait, ScheduleMarginMm, LineMm, {}};
    LayoutBlock &header = layout.addBlock();
    header.heightMm = addWorkSchedHeader(header, schedule, employee);
    for (const WorkScheduleLine &line : employee.lines)
        addWorkSchedLine(layout.addBlock(), line);
    LayoutBlock &signature = layout.addBlock();
    signature.heightMm = addWorkSchedSignature(signature, schedule);
    LayoutBlock &foot = layout.addBlock();
    foot.pageFoot = true;
    foot.add(LayoutItem::textItem({100, 0, 90, LineMm},
                                  QStringLiteral("Printed : ") + schedule.printed.date().toString(
                                                                     QStringLiteral("yyyy/MM/dd")),
                                  Footer));
    return layout;
}

PositionedLayout workSched2Layout(const WorkSchedule &schedule,
                                  const WorkScheduleEmployee &employee)
{
    PositionedLayout layout{
        QStringLiteral("FR_WorkSched2"), A4Landscape, ScheduleMarginMm, LineMm, {}};
    LayoutBlock &block = layout.addBlock();
    const double top = addWorkSched2Header(block, schedule, employee);
    addWorkSched2Lines(block, top, employee.lines);
    block.heightMm = top + 4 * CellMm;
    return layout;
}

} // namespace velder
