// How the clock form writes dates, times and numbers as text, and the two
// text helpers its commands share: the file-name cleaner of the clock-times
// PDFs and the joined date and time of the time-slot and double-clocking
// rules.
#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

namespace velder {

// The formats of the locale in use; every clock file and file name reads them
// from here, so that a test can pin them.
struct SystemFormats {
    QString shortDate = QStringLiteral("yyyy/MM/dd");
    QString longTime = QStringLiteral("HH:mm:ss");
    QChar decimalSeparator = QLatin1Char('.');

    // The short date, the long time (without a time zone) and the decimal
    // separator of `locale`.
    static SystemFormats of(const QLocale &locale = QLocale());

    QString dateText(const QDate &date) const;
    QString timeText(const QTime &time) const;
    // A time in the long time format; also "7:00:00" for a format of two-digit
    // hours, and the 24-hour "07:58:30" that clock files write under a locale
    // of 12-hour times.  Nothing when the text is no time.
    std::optional<QTime> readTime(const QString &text) const;
    std::optional<QDate> readDate(const QString &text) const;
};

// The text without the characters a file name must not hold: ! " # $ % & ' ( ) *
// , . / : ; @ [ ] ^ _ |.  Plus, minus, blanks, backslashes and characters past
// code 255 stay.
QString stripFileNameChars(const QString &text);

// The date and the time joined, the time through its text so that it keeps
// only what the long time format shows (whole seconds); a null date gives the
// time of day alone (on the day 1899/12/30, the date value 0), a null time
// nothing.  Times compared only among themselves, as the clock shows them,
// need no time zone: Qt::UTC spares asking the system's rules for each.
QDateTime datumtyd(const QDate &stampDate, const QTime &stampTime, const SystemFormats &formats,
                   Qt::TimeSpec timeSpec = Qt::LocalTime);

} // namespace velder
