// Creating, showing and closing the older clock window.
#include "attendance/older/older_clock_life.h"

#include "attendance/company_period.h"
#include "attendance/older/older_register.h"
#include "attendance/period_days.h"
#include "attendance/shift_patterns.h"
#include "core/session.h"
#include "data/data_module.h"

namespace velder {

namespace {

const QString OlderLunchThreshold = QStringLiteral("5");

// Shift 1's times and lunch as the clock form keeps them.
QList<ClockSettingKey> shiftOneSettingKeys()
{
    const ShiftPattern &shift = shiftPattern(1);
    const QStringList names{shift.startingTime, shift.closingTime, shift.clockLunch,
                            shift.lunchMinutes};
    QList<ClockSettingKey> keys;
    for (const ClockSettingKey &key : clockSettingKeys())
        if (names.contains(key.key))
            keys.append(key);
    return keys;
}

} // namespace

QString olderWeekdayName(int dayOfWeek)
{
    static const QStringList names{QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                   QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                   QStringLiteral("Friday"),    QStringLiteral("Saterday"),
                                   QStringLiteral("Sunday")};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? names[dayOfWeek - 1] : QString();
}

QList<ClockSettingKey> olderClockSettingKeys()
{
    const QStringList own{
        QStringLiteral("ETETEE"), QStringLiteral("MINURE"), QStringLiteral("VOLURE"),
        QStringLiteral("V_IN1"),  QStringLiteral("V_IN2"),  QStringLiteral("V_UIT1"),
        QStringLiteral("V_UIT2"), QStringLiteral("STUKW1"), QStringLiteral("STUKW2"),
        QStringLiteral("STUKW3"), QStringLiteral("STUKW4"), TellerKey};
    QList<ClockSettingKey> keys;
    for (const ClockSettingKey &key : clockSettingKeys()) {
        if (!own.contains(key.key))
            continue;
        keys.append(key);
        if (key.key == QStringLiteral("MINURE"))
            keys.last().defaultValue = OlderLunchThreshold;
    }
    return keys;
}

OlderClockLife::OlderClockLife(Session &session, DataModule &data, const SystemFormats &formats)
    : formats(formats), settings(olderClockSettingKeys()), shift(shiftOneSettingKeys()),
      clockDetailsView(session.databases, QStringLiteral("Data"), DatabaseKind::DataRoot),
      registerView(session.databases, QStringLiteral("register2")), session_(session), data_(data)
{
    registerView.setName(QStringLiteral("Tableregister"));
    registerView.setIndexName(QStringLiteral("No"));
    registerView.setMasterSource(&data.paySheet, {QStringLiteral("Nommer")},
                                 {QStringLiteral("No")});
    installOlderRegisterFields(registerView);
}

OlderClockLife::~OlderClockLife()
{
    closeTables();
}

ClockSettingFolders OlderClockLife::folders() const
{
    return {session_.payrollFolder, session_.dataRoot};
}

QStringList OlderClockLife::open()
{
    const QStringList warnings = settings.load(folders(), formats) + shift.load(folders(), formats);
    values.backupCounter = settings.item(TellerKey);

    data_.clockDetails.open();
    data_.weekOneHours.open();
    registerView.setDatabaseFolder(session_.payrollFolder);
    registerView.open();
    clockDetailsView.setDatabaseFolder(session_.dataRoot);
    clockDetailsView.setIndexName(QStringLiteral("Tydorder"));
    clockDetailsView.open();
    open_ = true;

    if (const auto dates = takeCurrentPeriodDates(data_)) {
        values.periodBegin = dates->begin;
        values.periodEnd = dates->end;
    }
    return warnings;
}

void OlderClockLife::prepareShowing()
{
    redateFromCompanyPeriod(data_, DoubleTimeDays::Sundays);
}

void OlderClockLife::close()
{
    if (values.backupCounter != settings.item(TellerKey))
        settings.set(TellerKey, values.backupCounter);
    settings.save(folders(), formats);
    closeTables();
}

void OlderClockLife::closeTables()
{
    if (!open_)
        return;
    for (Table *table : {&data_.clockDetails, &clockDetailsView, &data_.paySheetHours,
                         &registerView, &data_.weekOneHours})
        table->close();
    open_ = false;
}

QDateTime OlderClockLife::datumtyd() const
{
    return velder::datumtyd(values.stampDate, values.stampTime, formats);
}

} // namespace velder
