// Reading and writing "Atten.txt".
#include "attendance/clock/notifications.h"

#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"

#include <QFileInfo>

namespace velder {

namespace {

constexpr int NotificationFields = 5;
constexpr int ShortestLine = 5;

// A quoted line by RFC 4180; an unquoted one split at its first four commas.
QStringList fieldsOf(const QString &line)
{
    QStringList fields;
    if (line.contains(QLatin1Char('"'))) {
        const QList<QStringList> records = commaRecords(line);
        fields = records.isEmpty() ? QStringList() : records.first();
    } else {
        QString rest = line;
        while (fields.size() < NotificationFields - 1) {
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            if (comma < 0)
                break;
            fields.append(rest.left(comma));
            rest = rest.mid(comma + 1);
        }
        fields.append(rest);
    }
    while (fields.size() < NotificationFields)
        fields.append(QString());
    return fields;
}

} // namespace

NotificationsRead readNotifications(const QString &path, const SystemFormats &formats)
{
    NotificationsRead read;
    if (!QFileInfo::exists(path))
        return read;
    const QStringList lines = readAnsiLines(path);
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines[index];
        if (line.size() < ShortestLine)
            continue;
        const QStringList fields = fieldsOf(line);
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
                    .arg(index + 1)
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
                          notification.name, notification.attendance, notification.notes}));
    }
    writeAnsiLines(path, lines);
}

} // namespace velder
