// Reading and writing "Atten.txt".
#include "attendance/clock/notifications.h"

#include "platform/text/cp1252.h"
#include "platform/workbook/exchange_lines.h"

#include <QFileInfo>

namespace velder {

namespace {

// Date, number, name, attendance and notes, the rest of the line, commas and all.
constexpr ExchangeLayout NotificationsLayout{5, true};
constexpr int ShortestLine = 5;

} // namespace

NotificationsRead readNotifications(const QString &path, const SystemFormats &formats)
{
    NotificationsRead read;
    if (!QFileInfo::exists(path))
        return read;
    const QList<ExchangeRecord> records = readExchangeRecords(path, NotificationsLayout).records;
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
    QList<QStringList> records;
    for (const Notification &notification : notifications)
        if (notification.unreadLine.isEmpty())
            records.append({formats.dateText(notification.date),
                            QString::number(notification.number), notification.name,
                            notification.attendance, notification.notes});
    const ExchangeForm form = exchangeForm(records, NotificationsLayout);
    QStringList lines;
    if (form == ExchangeForm::Own)
        lines.append(OwnFormMark);
    qsizetype next = 0;
    for (const Notification &notification : notifications)
        lines.append(notification.unreadLine.isEmpty()
                         ? exchangeLine(records[next++], NotificationsLayout, form)
                         : notification.unreadLine);
    writeAnsiLines(path, lines);
}

} // namespace velder
