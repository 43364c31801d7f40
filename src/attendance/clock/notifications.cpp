// Reading and writing "Atten.txt".
#include "attendance/clock/notifications.h"

#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"

#include <QFileInfo>

namespace velder {

namespace {

// Date, number, name, attendance and notes; the notes hold the rest of an
// older line, commas and all.
constexpr ExchangeLayout NotificationsLayout{5};
constexpr int ShortestLine = 5;

} // namespace

NotificationsRead readNotifications(const QString &path, const SystemFormats &formats)
{
    NotificationsRead read;
    if (!QFileInfo::exists(path))
        return read;
    const QList<ExchangeRecord> records = readExchangeRecords(path, NotificationsLayout);
    for (int index = 0; index < records.size(); ++index) {
        const QString &line = records[index].text;
        if (line.size() < ShortestLine)
            continue;
        QStringList fields = records[index].fields;
        while (fields.size() < NotificationsLayout.fields)
            fields.append(QString());
        Notification notification;
        const auto date = formats.readDate(fields[0]);
        bool isNumber = false;
        notification.number = fields[1].trimmed().toInt(&isNumber);
        if (!date || !isNumber) {
            notification.unreadLine = line;
            read.warnings.append(
                QStringLiteral("%1, line %2: \"%3\" has no date or number that can be read; "
                               "it is kept as it stands.")
                    .arg(NotificationsFile)
                    .arg(records[index].line)
                    .arg(line));
        } else {
            notification.date = *date;
        }
        notification.name = fields[2];
        notification.attendance = fields[3];
        notification.notes = fields[4];
        read.notifications.append(notification);
    }
    return read;
}

void writeNotifications(const QString &path, const QList<Notification> &notifications,
                        const SystemFormats &formats)
{
    QStringList lines;
    for (const Notification &notification : notifications) {
        if (!notification.unreadLine.isEmpty()) {
            lines.append(notification.unreadLine);
            continue;
        }
        lines.append(
            exchangeLine({formats.dateText(notification.date), QString::number(notification.number),
                          notification.name, notification.attendance, notification.notes},
                         NotificationsLayout));
    }
    writeAnsiLines(path, lines);
}

} // namespace velder
