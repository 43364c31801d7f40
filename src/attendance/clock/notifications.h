// The notifications list of the clock form and its file "Atten.txt" in the
// payroll folder: one notification a line, date (short date format), number,
// name, attendance and notes (the rest of the line, commas and all) joined
// by commas.
//
// A file written elsewhere (by the mobile program's download, an earlier
// version or by hand) is read line by line as it stands, a lone double quote
// a character (exchange_lines.h).  The program writes the values as they
// stand, a name or attendance holding a comma in double quotes as the earlier
// versions wrote it; a line end in any value, or a value the line cannot
// hold even so, makes it write the file in its own form, one notification
// still a line.
// A line of fewer than five characters is skipped.  A line whose date or
// number does not read is kept as it stands (written back unchanged) and
// named in a warning; the lines after it are read.
#pragma once

#include "attendance/clock_text.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace velder {

inline const QString NotificationsFile = QStringLiteral("Atten.txt");

struct Notification {
    QDate date;
    int number = 0;
    QString name;
    QString attendance;
    QString notes;
    // The line as read when its date or number could not be read.
    QString unreadLine;
};

struct NotificationsRead {
    QList<Notification> notifications;
    QStringList warnings;
};

// The notifications of the file; none when it is not there.
NotificationsRead readNotifications(const QString &path, const SystemFormats &formats);
// Replaces the file with the whole list (through a temporary file).
void writeNotifications(const QString &path, const QList<Notification> &notifications,
                        const SystemFormats &formats);

} // namespace velder
