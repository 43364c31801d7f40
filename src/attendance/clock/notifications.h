// The notifications list of the clock form and its file "Atten.txt" in the
// payroll folder: one notification a line, date (short date format), number,
// name, attendance and notes joined by commas.
//
// A name or note holding a comma or a line end, or starting with a double
// quote, is written in quotes (comma_lines.h), so that every one reads back
// whole; anything else, quotes and apostrophes too, as it stands.  An old
// line still reads as it stands, its notes being the rest of the line after
// the fourth comma.  A line of fewer than five characters is skipped.  A
// line whose date or number does not read is kept as it stands (written back
// unchanged) and named in a warning; the lines after it are read.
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
