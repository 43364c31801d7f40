// Creating, showing and closing the clock form.
#include "attendance/clock/clock_form_life.h"

#include "attendance/company_period.h"
#include "attendance/period_days.h"
#include "core/session.h"
#include "data/data_module.h"

#include <QDir>

namespace velder {

// Binds the view to the table "Data" but opens nothing; that waits for open().
ClockFormLife::ClockFormLife(Session &session, DataModule &data, const SystemFormats &formats)
    : formats(formats),
      clockDetailsView(session.databases, QStringLiteral("Data"), DatabaseKind::DataRoot),
      session_(session), data_(data)
{}

// Covers a life that ends without close(): the tables are closed, but settings and notifications
// are not written.
ClockFormLife::~ClockFormLife()
{
    closeTables();
}

ClockSettingFolders ClockFormLife::folders() const
{
    return {session_.payrollFolder, session_.dataRoot};
}

QString ClockFormLife::notificationsPath() const
{
    return QDir(session_.payrollFolder).filePath(NotificationsFile);
}

QStringList ClockFormLife::open()
{
    QStringList warnings = settings.load(folders(), formats);
    // The commands work on this copy; close() puts it back into the settings.
    values.backupCounter = settings.item(TellerKey);

    data_.attendanceRegister.open();
    data_.clockDetails.open();
    // The view's folder and index are set before it opens, so it opens on the right table in date
    // and time order.
    clockDetailsView.setDatabaseFolder(session_.dataRoot);
    clockDetailsView.setIndexName(QStringLiteral("Tydorder"));
    clockDetailsView.open();
    open_ = true;

    takePeriodDates();

    NotificationsRead read = readNotifications(notificationsPath(), formats);
    notifications = read.notifications;
    warnings.append(read.warnings);
    return warnings;
}

// Without the current period in PERIODES bd and ed stay as they were.
void ClockFormLife::takePeriodDates()
{
    if (const auto dates = takeCurrentPeriodDates(data_)) {
        values.bd = dates->begin;
        values.ed = dates->end;
    }
}

void ClockFormLife::prepareShowing()
{
    redateFromCompanyPeriod(data_, DoubleTimeDays::Sundays);
}

void ClockFormLife::close()
{
    // The counter goes into the settings before they are saved, and is set only if it changed.
    if (values.backupCounter != settings.item(TellerKey))
        settings.set(TellerKey, values.backupCounter);
    settings.save(folders(), formats);
    closeTables();
    saveNotifications();
}

void ClockFormLife::closeTables()
{
    // The flag makes a second call do nothing, as when the destructor follows close().
    if (!open_)
        return;
    for (Table *table :
         {&data_.clockDetails, &clockDetailsView, &data_.paySheetHours, &data_.attendanceRegister})
        table->close();
    open_ = false;
}

void ClockFormLife::saveNotifications()
{
    writeNotifications(notificationsPath(), notifications, formats);
}

QDateTime ClockFormLife::datumtyd() const
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    return velder::datumtyd(values.stampDate, values.stampTime, formats);
}

} // namespace velder
