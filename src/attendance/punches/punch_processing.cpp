// The punch processing's commands and their steps.
#include "attendance/punches/punch_processing.h"

#include "attendance/clock/clock_form_life.h"
#include "attendance/dayrows/attendance_resets.h"
#include "attendance/dayrows/normal_hours.h"
#include "attendance/punches/double_clockings.h"
#include "attendance/punches/employee_punches.h"
#include "attendance/punches/punch_matching.h"
#include "attendance/summaries/day_cells.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/table/calculation_paused.h"
#include "platform/db/table/filter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace velder {

const QString ProcessClockDataQuestion = QStringLiteral("Process clock data?");

const QList<PunchProcessing> &punchProcessings()
{
    static const QList<PunchProcessing> commands{
        {ClockCommand::ResetAndProcessShift0, false, true, PlacementRule::ByStatus, true,
         QStringLiteral("_RAW.pdf"), QStringLiteral("Done")},
        {ClockCommand::ResetAndProcessShifts123, false, true, PlacementRule::Chronological, false,
         QStringLiteral("_RAW.pdf"), QStringLiteral("Done")},
        {ClockCommand::ProcessFromDateShift0, true, false, PlacementRule::ByStatusAddedDays, true,
         QStringLiteral("_RAW2.pdf"), QStringLiteral("Done!")},
        {ClockCommand::ProcessFromDateShifts123, true, false, PlacementRule::Chronological, false,
         QStringLiteral("_RAW2.pdf"), QStringLiteral("Done!")},
    };
    return commands;
}

namespace {

struct DayRange {
    QDate from;
    QDate to;
};

// The piecework boxes: the status each counts and the quantity it fills.
struct PieceworkBox {
    const char *setting;
    const char *status;
    const char *quantity;
};
constexpr PieceworkBox PieceworkBoxes[] = {{"STUKW1", "BO5", "Hoev5"},
                                           {"STUKW2", "BI6", "Hoev6"},
                                           {"STUKW3", "OI7", "Hoev7"},
                                           {"STUKW4", "OO8", "Hoev8"}};

// A status the placement leaves out on purpose: a piecework box counts it.
bool pieceworkStatus(const QString &status)
{
    return std::any_of(
        std::begin(PieceworkBoxes), std::end(PieceworkBoxes),
        [&status](const PieceworkBox &box) { return status == QLatin1String(box.status); });
}

bool confirmed(Prompt &prompt, const QString &question)
{
    return askDefaultNo(prompt, question, QuestionKind::Information) == Answer::Yes;
}

// Every pay-sheet row the filter lets through, in the sheet's order, one
// progress pass.
void eachPaySheetRow(Table &paySheet, Progress *progress, const std::function<void()> &step)
{
    if (progress)
        progress->setMaximum(paySheet.recordCount());
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        step();
        if (progress)
            progress->step();
    }
}

// Places the current employee's punches on his day rows, copies each placed
// punch into the clock detail, and clears the repeated times of every day row.
class EmployeePlacement {
public:
    EmployeePlacement(DataModule &data, const PunchProcessing &command, const QString &punchFolder,
                      const DayRange &days, LeftOutPunches &leftOut)
        : data_(data), command_(command), punchFolder_(punchFolder), days_(days), leftOut_(leftOut),
          detail_(data.session().databases, data.clockDetails.databaseFolder(),
                  data.clockDetails.tableName(),
                  {QStringLiteral("No"), QStringLiteral("Datum"), QStringLiteral("Tyd"),
                   QStringLiteral("Clockno"), QStringLiteral("Status")})
    {}

    void run()
    {
        Table &paySheet = data_.paySheet;
        readDays();
        const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
        for (const EmployeePunch &punch : employeePunches(
                 data_.session().databases, punchFolder_,
                 paySheet.field(QStringLiteral("Magneetnr")).asString(),
                 paySheet.field(QStringLiteral("Alfanommer")).asString(), days_.from, days_.to))
            place(number, punch);
        writeDays();
    }

private:
    struct Day {
        DayTimes read;
        DayTimes times;
        bool shiftZero = false;
    };

    void readDays()
    {
        Table &rows = data_.attendanceRegister;
        dayRows_.clear();
        byDate_.clear();
        for (rows.first(); !rows.eof(); rows.next()) {
            const QDate date = rows.field(QStringLiteral("Date")).asDate();
            if (!byDate_.contains(date))
                byDate_.insert(date, int(dayRows_.size()));
            const DayTimes times = DayTimes::read(rows);
            dayRows_.append({times, times});
        }
    }

    void place(qint64 number, const EmployeePunch &punch)
    {
        const auto day = byDate_.constFind(punch.date);
        if (day == byDate_.constEnd()) {
            ++leftOut_.noDayRow;
            return;
        }
        detail_.insert({number, punch.date, punch.storedTime, punch.clockNumber, punch.status});
        Day &row = dayRows_[*day];
        const Placement placement = placePunch(row.times, command_.rule, punch.status, punch.time);
        if (placement.outcome == Placement::NoFreeField)
            ++leftOut_.noFreeField;
        if (placement.outcome == Placement::NoTime && punch.time.isValid() &&
            !pieceworkStatus(punch.status))
            ++leftOut_.noStatus;
        row.times = placement.times;
        row.shiftZero = row.shiftZero || command_.rule == PlacementRule::ByStatus;
    }

    void writeDays()
    {
        Table &rows = data_.attendanceRegister;
        int position = 0;
        for (rows.first(); !rows.eof(); rows.next(), ++position) {
            const Day &day = dayRows_[position];
            const DayTimes kept = withoutRepeatedTimes(day.times);
            const bool shift =
                day.shiftZero && rows.field(QStringLiteral("Shift")).asInteger() != 0;
            if (kept == day.read && !shift)
                continue;
            rows.edit();
            kept.write(rows);
            if (shift)
                rows.field(QStringLiteral("Shift")).setInteger(0);
            rows.post();
        }
    }

    DataModule &data_;
    const PunchProcessing &command_;
    QString punchFolder_;
    DayRange days_;
    LeftOutPunches &leftOut_;
    RowInserter detail_;
    QList<Day> dayRows_;
    QHash<QDate, int> byDate_; // the first day row of each date
};

int countOf(Databases &databases, const QString &folder, qint64 number, const QString &status)
{
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT COUNT(*) AS \"Count\" FROM {db}.\"Klokdetail\" "
                                "WHERE \"No\" = :number AND \"Status\" = :status"));
    query.bind(QStringLiteral(":number"), number);
    query.bind(QStringLiteral(":status"), status);
    query.open();
    return query.value(QStringLiteral("Count")).toInt();
}

} // namespace

void writeDayCells(DataModule &data, Table &rows, const ClockSettings &settings,
                   bool pieceworkCounts)
{
    QHash<QString, double> cells;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString cell = dayCellOf(rows.field(QStringLiteral("Dagno")).asString());
        if (!cell.isEmpty())
            cells.insert(cell, rows.field(QStringLiteral("Ure")).asFloat());
    }
    QHash<QString, int> counts;
    if (pieceworkCounts) {
        const qint64 number = data.paySheet.field(QStringLiteral("Nommer")).asInteger();
        for (const PieceworkBox &box : PieceworkBoxes)
            if (settings.ticked(QString::fromLatin1(box.setting)))
                counts.insert(QString::fromLatin1(box.quantity),
                              countOf(data.session().databases, data.clockDetails.databaseFolder(),
                                      number, QString::fromLatin1(box.status)));
    }
    if (cells.isEmpty() && counts.isEmpty())
        return;
    Table &paySheet = data.paySheet;
    paySheet.edit();
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell)
        paySheet.field(cell.key()).setFloat(cell.value());
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        paySheet.field(count.key()).setFloat(count.value());
    paySheet.post();
}

namespace {

// The punches of the days that no pay-sheet row (filtered or not) owns.
int punchesOfNobody(Databases &databases, const QString &punchFolder, const QString &paySheetFolder,
                    const DayRange &days)
{
    const QSet<QString> owned = payrollClockNumbers(databases, paySheetFolder);
    Query punches(databases);
    punches.setDatabaseFolder(punchFolder);
    punches.setSql(QStringLiteral("SELECT \"Magneetnr\", COUNT(*) AS \"Count\" FROM {db}.\"Data\" "
                                  "WHERE \"Datum\" BETWEEN :from AND :to GROUP BY \"Magneetnr\""));
    punches.bind(QStringLiteral(":from"), days.from);
    punches.bind(QStringLiteral(":to"), days.to);
    punches.open();
    int count = 0;
    for (punches.first(); !punches.eof(); punches.next()) {
        const QString number = punches.value(QStringLiteral("Magneetnr")).toString();
        if (number.isEmpty() || !owned.contains(number))
            count += punches.value(QStringLiteral("Count")).toInt();
    }
    return count;
}

QString leftOutMessage(const LeftOutPunches &leftOut)
{
    return QStringLiteral("Punches not placed:\n"
                          "%1 dated on a day without a day row in the attendance register\n"
                          "%2 with no free IN or OUT time left on their day\n"
                          "%3 whose clock number belongs to no employee on the pay sheet\n"
                          "%4 marked neither IN nor OUT: run \"Set IN / OUT status according to "
                          "the Time Slots "
                          "Setup\" first; a punch outside every time slot stays unmarked")
        .arg(leftOut.noDayRow)
        .arg(leftOut.noFreeField)
        .arg(leftOut.noEmployee)
        .arg(leftOut.noStatus);
}

void openClockTables(DataModule &data)
{
    for (Table *table : {&data.attendanceRegister, &data.clockDetails})
        if (!table->isActive())
            table->open();
}

// The steps before the placement; false when the person said No.
bool prepared(const PunchProcessing &command, DataModule &data, ClockFormLife &life,
              Progress *progress)
{
    Session &session = data.session();
    const auto removeDoubles = [&] {
        removeDoubleClockings(session.databases, life.clockDetailsView, life.settings, life.formats,
                              progress);
    };
    if (!command.resetFirst) {
        removeDoubles();
        return confirmed(session.prompt, ProcessClockDataQuestion);
    }
    if (!confirmed(session.prompt, ProcessClockDataQuestion))
        return false;
    normalHoursForPeriod(data, life.settings, life.formats, progress);
    removeDoubles();
    data.paySheet.setFilter(Filter());
    data.paySheet.setFiltered(false);
    return confirmed(session.prompt, ResetRegisterQuestion);
}

} // namespace

void processPunches(const PunchProcessing &command, DataModule &data, ClockFormLife &life,
                    const QDate &fromDate, Progress *progress, const ClockPdfWriter &writePdf)
{
    Session &session = data.session();
    const QDate &begin = life.values.bd;
    const QDate &end = life.values.ed;
    if (!begin.isValid() || !end.isValid() || end < begin) {
        session.prompt.warn(
            QStringLiteral("The current pay period has no valid first and last day; set them "
                           "under Pay Periods Setup before processing the clock data."));
        return;
    }
    if (!prepared(command, data, life, progress))
        return;
    const DayRange days{command.fromSelectedDate ? std::max(fromDate, begin) : begin, end};
    const QString punchFolder = life.clockDetailsView.databaseFolder();
    openClockTables(data);
    LeftOutPunches leftOut;
    QList<QDate> missing;
    {
        PaySheetFiguresPaused figures(data);
        EmployeePlacement placement(data, command, punchFolder, days, leftOut);
        Transaction transaction(session.databases);
        // The day rows' hours are read only for the day cells.
        CalculationPaused dayHours(data.attendanceRegister);
        if (command.resetFirst)
            missing = rebuildAllRegisters(data, begin, end, progress);
        eachPaySheetRow(data.paySheet, progress, [&placement] { placement.run(); });
        dayHours.resume();
        eachPaySheetRow(data.paySheet, progress, [&] {
            writeDayCells(data, data.attendanceRegister, life.settings, command.pieceworkCounts);
        });
        transaction.commit();
        data.paySheet.first();
    }
    leftOut.noEmployee =
        punchesOfNobody(session.databases, punchFolder, data.paySheet.databaseFolder(), days);
    warnMissingDates(data, missing);
    writePdf(command.pdfSuffix);
    if (leftOut.any())
        session.prompt.warn(leftOutMessage(leftOut));
    session.prompt.inform(command.closingMessage);
}

} // namespace velder
