// The attendance resets.
#include "attendance/dayrows/attendance_resets.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QLocale>
#include <functional>
#include <optional>

namespace velder {

namespace {

constexpr int ResetWeeks = 5;
constexpr int TimePairs = 10;

bool askedYes(DataModule &data, const QString &question)
{
    return askDefaultNo(data.session().prompt, question, QuestionKind::Information) == Answer::Yes;
}

void openAll(DataModule &data)
{
    for (Table *table : {&data.attendanceRegister, &data.clockDetails, &data.paySheetHours})
        if (!table->isActive())
            table->open();
}

// Every pay-sheet row the filter lets through, in one transaction, stepping
// the progress; the first row is current at the end.
void walkPaySheet(DataModule &data, Progress *progress, const std::function<void()> &change)
{
    Table &paySheet = data.paySheet;
    if (progress)
        progress->setMaximum(paySheet.recordCount());
    Transaction transaction(data.session().databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        change();
        if (progress)
            progress->step();
    }
    transaction.commit();
    paySheet.first();
}

} // namespace

const QString ResetRegisterQuestion = QStringLiteral("Reset the attendance register?");

void warnMissingDates(DataModule &data, const QList<QDate> &dates)
{
    if (dates.isEmpty())
        return;
    QStringList texts;
    for (const QDate &date : dates)
        texts.append(date.toString(QStringLiteral("yyyy/MM/dd")));
    data.session().prompt.warn(
        QStringLiteral(
            "The period's days (Pay Period tab) do not hold these dates; their day rows took the "
            "previous date's day, normal hours and holiday:\n%1")
            .arg(texts.join(QStringLiteral(", "))));
}

const QStringList &registerResetFields()
{
    static const QStringList fields = [] {
        QStringList list;
        for (int week = 1; week <= ResetWeeks; ++week)
            for (int day = 0; day < 7; ++day)
                list.append(registerCell(week, day));
        for (int figure = 0; figure < 4; ++figure)
            for (int week = 1; week <= ResetWeeks; ++week)
                list.append(weekFigureFields(week)[figure]);
        return list;
    }();
    return fields;
}

void emptyRegisterCells(Table &paySheet)
{
    paySheet.edit();
    for (const QString &field : registerResetFields())
        paySheet.field(field).clear();
    paySheet.post();
}

void deleteShownRows(Table &rows)
{
    for (rows.first(); !rows.isEmpty(); rows.first())
        rows.deleteRecord();
}

QList<PeriodDay> periodDaysFrom(Table &days, const QDate &begin, const QDate &end,
                                QList<QDate> &missing)
{
    if (!begin.isValid() || !end.isValid())
        throw Error(QStringLiteral(
            "The dates of the current pay period are not known: the company's period "
            "is not in the periods table."));
    QList<PeriodDay> list;
    PeriodDay day;
    QDate date = begin;
    do {
        if (days.locate({QStringLiteral("Date")}, {date})) {
            day.label = days.field(QStringLiteral("Day")).asString();
            day.hours = days.field(QStringLiteral("Nhrs")).asFloat();
            day.holiday = days.field(QStringLiteral("Holiday")).asBool();
        } else if (!missing.contains(date)) {
            missing.append(date);
        }
        day.date = date;
        list.append(day);
        date = date.addDays(1);
    } while (date <= end);
    return list;
}

namespace {

// The current employee's rows of a view linked to him by `No`: all at once
// while the view shows them all, else each row it shows.
void deleteEmployeeRows(DataModule &data, Table &rows, const QVariant &number)
{
    if (rows.filtered()) {
        deleteShownRows(rows);
        return;
    }
    Query rowsOf(data.session().databases);
    rowsOf.setDatabaseFolder(rows.databaseFolder());
    rowsOf.setSql(QStringLiteral("DELETE FROM {db}.%1 WHERE \"No\" = :number")
                      .arg(quoteIdentifier(rows.tableName())));
    rowsOf.bind(QStringLiteral(":number"), number);
    rowsOf.execute();
    rows.refresh();
}

// Makes the pay-sheet rows' registers anew with a day row for each day,
// the day rows written through one statement.
class RegisterRebuild {
public:
    RegisterRebuild(DataModule &data, QList<PeriodDay> days)
        : data_(data), days_(std::move(days)),
          dayRows_(data.session().databases, data.attendanceRegister.databaseFolder(),
                   data.attendanceRegister.tableName(),
                   {QStringLiteral("No"), QStringLiteral("Date"), QStringLiteral("DOW"),
                    QStringLiteral("Dagno"), QStringLiteral("NHrs"), QStringLiteral("Holiday"),
                    QStringLiteral("Shift")})
    {}

    // The current pay-sheet row's register.
    void run()
    {
        const QVariant number = data_.paySheet.field(QStringLiteral("Nommer")).storedValue();
        emptyRegisterCells(data_.paySheet);
        deleteEmployeeRows(data_, data_.clockDetails, number);
        Table &rows = data_.attendanceRegister;
        deleteEmployeeRows(data_, rows, number);
        for (const PeriodDay &day : days_)
            dayRows_.insert({number, day.date, english_.dayName(day.date.dayOfWeek()), day.label,
                             day.hours, day.holiday, 0});
        rows.refresh();
        rows.first();
    }

private:
    DataModule &data_;
    QList<PeriodDay> days_;
    RowInserter dayRows_;
    QLocale english_{QLocale::English};
};

} // namespace

QList<QDate> rebuildRegister(DataModule &data, const QDate &begin, const QDate &end)
{
    openAll(data);
    QList<QDate> missing;
    RegisterRebuild(data, periodDaysFrom(data.paySheetHours, begin, end, missing)).run();
    return missing;
}

void resetCurrentWorker(DataModule &data, const QDate &begin, const QDate &end)
{
    Transaction transaction(data.session().databases);
    const QList<QDate> missing = rebuildRegister(data, begin, end);
    transaction.commit();
    warnMissingDates(data, missing);
}

void resetAll(DataModule &data, const QDate &begin, const QDate &end, Progress *progress)
{
    if (askedYes(data, ResetRegisterQuestion))
        warnMissingDates(data, rebuildAllRegisters(data, begin, end, progress));
}

QList<QDate> rebuildAllRegisters(DataModule &data, const QDate &begin, const QDate &end,
                                 Progress *progress)
{
    QList<QDate> missing;
    // the same days for every row: read at the first
    std::optional<RegisterRebuild> rebuild;
    walkPaySheet(data, progress, [&] {
        if (!rebuild) {
            openAll(data);
            rebuild.emplace(data, periodDaysFrom(data.paySheetHours, begin, end, missing));
        }
        rebuild->run();
    });
    return missing;
}

void resetAllData(DataModule &data, Table &punches, Progress *progress)
{
    if (!askedYes(data, QStringLiteral("Reset clock data?")))
        return;
    openAll(data);
    if (!punches.isActive())
        punches.open();
    const QList<Table *> tables{&punches, &data.attendanceRegister, &data.clockDetails};
    if (progress)
        progress->setMaximum(int(tables.size()));
    Transaction transaction(data.session().databases);
    for (Table *table : tables) {
        table->emptyTable();
        table->restartNumbers();
        if (progress)
            progress->step();
    }
    transaction.commit();
    data.session().prompt.inform(QStringLiteral("Done"));
}

void resetRegisterCells(DataModule &data, Progress *progress)
{
    if (askedYes(data, QStringLiteral("Reset all weeks of register?")))
        emptyEveryonesRegisterCells(data, progress);
}

void emptyEveryonesRegisterCells(DataModule &data, Progress *progress)
{
    walkPaySheet(data, progress, [&data] { emptyRegisterCells(data.paySheet); });
}

void clearAttendance(DataModule &data, const QDate &from, const QDate &to)
{
    openAll(data);
    Table &rows = data.attendanceRegister;
    walkPaySheet(data, nullptr, [&rows, &from, &to] {
        for (rows.first(); !rows.eof(); rows.next()) {
            const QDate date = rows.field(QStringLiteral("Date")).asDate();
            if (date < from || date > to)
                continue;
            rows.edit();
            for (int pair = 0; pair < TimePairs; ++pair)
                for (const char *side : {"In", "Out"})
                    rows.field(QLatin1String(side) + QString::number(pair)).clear();
            rows.post();
        }
    });
    data.session().prompt.inform(QStringLiteral("Done"));
}

} // namespace velder
