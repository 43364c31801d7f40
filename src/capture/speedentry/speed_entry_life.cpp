// Creating, showing, closing and destroying the speed entries.
#include "capture/speedentry/speed_entry_life.h"

#include "capture/registerweeks/speed_entry_days.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "capture/speedentry/speed_entry_master.h"
#include "capture/speedentry/speed_entry_walk.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "setup/payrules/line_one_pay.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

QStringList columnOf(Table &table, const QString &field)
{
    QStringList values;
    for (table.first(); !table.eof(); table.next())
        values.append(table.field(field).asString());
    table.first();
    return values;
}

} // namespace

SpeedEntryLife::SpeedEntryLife(Session &session, DataModule &data) : session_(session), data_(data)
{
    for (Table *table : {&data.company, &data.periods, &data.workgroups, &data.accounts,
                         &data.paySheet, &data.employees, &data.dismissals})
        opened_.push_back(std::make_unique<ScopedOpen>(*table));
}

void SpeedEntryLife::open()
{
    data_.paySheet.refresh();
    takePeriodDates();
    readLists();
    memo.clear();
    if (QFileInfo::exists(memoPath()))
        memo = readAnsiLines(memoPath());
    hoursPerDay = savedPayrollsOrdinaryDay(session_.payrollFolder);
    lineOneRule_.emplace(session_, data_);
}

// The company record takes the dates of its period where the period exists.
void SpeedEntryLife::takePeriodDates()
{
    Table &company = data_.company;
    company.first();
    if (data_.periods.findKey({company.field(QStringLiteral("Periode")).asInteger()})) {
        company.edit();
        company.field(QStringLiteral("BPerDatum"))
            .setDate(data_.periods.field(QStringLiteral("Begindatum")).asDate());
        company.field(QStringLiteral("EPerDatum"))
            .setDate(data_.periods.field(QStringLiteral("Einddatum")).asDate());
        company.post();
    }
    periodBegin = company.field(QStringLiteral("BPerDatum")).asDate();
    periodEnd = company.field(QStringLiteral("EPerDatum")).asDate();
}

void SpeedEntryLife::readLists()
{
    lists.workGroups = columnOf(data_.workgroups, QStringLiteral("Werkspan"));
    {
        const ScopedOpen titles(data_.jobTitles);
        lists.jobTitles = columnOf(data_.jobTitles, QStringLiteral("Posbenaming"));
    }
    lists.accounts = columnOf(data_.accounts, QStringLiteral("Beskrywing"));
}

SpeedLeaveSettings SpeedEntryLife::prepareShowing()
{
    const SpeedLeaveSettings settings = readSpeedLeaveSettings(session_.payrollFolder);
    if (!data_.paySheetHours.isActive())
        data_.paySheetHours.open();
    prepareDayTable(session_.databases, data_.paySheetHours, periodBegin);
    return settings;
}

void SpeedEntryLife::close(bool autoSickLeave, int linkedAccount, Progress *progress)
{
    writeSpeedLeaveChoices(session_.payrollFolder, autoSickLeave, linkedAccount);
    followPaySheetAgain(data_);
    Table &paySheet = data_.paySheet;
    paySheet.setFiltered(false);
    paySheet.setFilter({});
    sortSpeedEntries(data_, ByNumberOrder, progress);
    data_.paySheetHours.close();
    paySheet.refresh();
    data_.employees.refresh();
    lineOneRule_.reset();
}

void SpeedEntryLife::finish(bool autoSickLeave, int linkedAccount)
{
    writeSpeedLeaveChoices(session_.payrollFolder, autoSickLeave, linkedAccount);
}

void SpeedEntryLife::saveMemo(const QStringList &lines)
{
    writeAnsiLines(memoPath(), lines);
    memo = lines;
}

void SpeedEntryLife::findEmployee()
{
    Table &paySheet = data_.paySheet;
    paySheet.setIndexName(ByNumberOrder);
    const std::optional<QString> typed = session_.prompt.inputText(
        QStringLiteral("SOEK VOLGENS NOMMER"), QStringLiteral("Verlangde no"), QStringLiteral("1"));
    if (!typed)
        return;
    bool whole = false;
    int number = typed->trimmed().toInt(&whole);
    if (!whole) {
        session_.prompt.error(pick(session_.english, NotANumber, NotANumberEnglish));
        number = 1;
    }
    paySheet.findKey({number});
}

QString SpeedEntryLife::memoPath() const
{
    return QDir(session_.payrollFolder).filePath(MemoFile);
}

} // namespace velder
