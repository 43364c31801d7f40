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
    const QStringList own{QStringLiteral("DEELTAL"),
                          QStringLiteral("ETETEE"),
                          QStringLiteral("MINURE"),
                          QStringLiteral("VOLURE"),
                          QStringLiteral("V_IN1"),
                          QStringLiteral("V_IN2"),
                          QStringLiteral("V_UIT1"),
                          QStringLiteral("V_UIT2"),
                          QStringLiteral("STUKW1"),
                          QStringLiteral("STUKW2"),
                          QStringLiteral("STUKW3"),
                          QStringLiteral("STUKW4"),
                          TellerKey};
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
      Tablekdata(session.databases, QStringLiteral("Data"), DatabaseKind::DataRoot),
      Tableregister(session.databases, QStringLiteral("register2")), session_(session), data_(data)
{
    Tableregister.setName(QStringLiteral("Tableregister"));
    Tableregister.setIndexName(QStringLiteral("No"));
    Tableregister.setMasterSource(&data.paySheet, {QStringLiteral("Nommer")},
                                  {QStringLiteral("No")});
    installOlderRegisterFields(Tableregister);
}

OlderClockLife::~OlderClockLife()
{
    closeTables();
}

ClockSettingFolders OlderClockLife::folders() const
{
    return {session_.PayrollFolder, session_.DataRoot};
}

QStringList OlderClockLife::open()
{
    const QStringList warnings = settings.load(folders(), formats) + shift.load(folders(), formats);
    values.BackupCounter = settings.item(TellerKey);

    data_.clockDetails.open();
    data_.weekOneHours.open();
    Tableregister.setDatabaseFolder(session_.PayrollFolder);
    Tableregister.open();
    Tablekdata.setDatabaseFolder(session_.DataRoot);
    Tablekdata.setIndexName(QStringLiteral("Tydorder"));
    Tablekdata.open();
    open_ = true;

    if (const auto dates = takeCurrentPeriodDates(data_)) {
        values.PeriodBegin = dates->begin;
        values.PeriodEnd = dates->end;
    }
    return warnings;
}

void OlderClockLife::prepareShowing()
{
    redateFromCompanyPeriod(data_, DoubleTimeDays::Sundays);
}

void OlderClockLife::close()
{
    if (values.BackupCounter != settings.item(TellerKey))
        settings.set(TellerKey, values.BackupCounter);
    settings.save(folders(), formats);
    closeTables();
}

void OlderClockLife::closeTables()
{
    if (!open_)
        return;
    for (Table *table : {&data_.clockDetails, &Tablekdata, &data_.paySheetHours, &Tableregister,
                         &data_.weekOneHours})
        table->close();
    open_ = false;
}

QDateTime OlderClockLife::datumtyd() const
{
    return velder::datumtyd(values.StampDate, values.StampTime, formats);
}

} // namespace velder
