// Clock texts: the formats of the locale, file-name characters, joined stamps.
#include "attendance/clock_text.h"
#include "platform/text/file_dates.h"

namespace velder {

namespace {

// The day of the date value 0.
const QDate DateZero(1899, 12, 30);

bool strippedFromFileNames(QChar character)
{
    const ushort code = character.unicode();
    return (code >= 33 && code <= 42) || code == 44 || code == 46 || code == 47 || code == 58 ||
           code == 59 || code == 64 || code == 91 || code == 93 || code == 94 || code == 95 ||
           code == 124;
}

// Qt's long formats may end in a time zone, which a stored time never holds.
QString withoutTimeZone(QString format)
{
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

} // namespace

SystemFormats SystemFormats::of(const QLocale &locale)
{
    SystemFormats formats;
    formats.shortDate = fileDateFormat();
    formats.longTime = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    formats.decimalSeparator = locale.decimalPoint().at(0);
    return formats;
}

QString SystemFormats::dateText(const QDate &date) const
{
    return date.toString(shortDate);
}

QString SystemFormats::timeText(const QTime &time) const
{
    return time.toString(longTime);
}

std::optional<QTime> SystemFormats::readTime(const QString &text) const
{
    const QString trimmed = text.trimmed();
    for (const QString &format :
         {longTime, QString(longTime).replace(QStringLiteral("HH"), QStringLiteral("H")),
          QStringLiteral("H:mm:ss")}) {
        const QTime time = QTime::fromString(trimmed, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

std::optional<QDate> SystemFormats::readDate(const QString &text) const
{
    const QDate date = QDate::fromString(text.trimmed(), shortDate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString stripFileNameChars(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text)
        if (!strippedFromFileNames(character))
            kept.append(character);
    return kept;
}

QDateTime datumtyd(const QDate &stampDate, const QTime &stampTime, const SystemFormats &formats,
                   Qt::TimeSpec timeSpec)
{
    // Only the time goes through its text: a short date of two-digit years
    // would read back a century early.  A 24-hour format with seconds gives
    // back the time to the second, without the text (the double clockings
    // read every punch through here).
    static const QStringList ToTheSecond = {QStringLiteral("HH:mm:ss"), QStringLiteral("H:mm:ss")};
    if (ToTheSecond.contains(formats.longTime)) {
        if (!stampTime.isValid())
            return {};
        return QDateTime(stampDate.isValid() ? stampDate : DateZero,
                         QTime(stampTime.hour(), stampTime.minute(), stampTime.second()), timeSpec);
    }
    const QTime time = QTime::fromString(formats.timeText(stampTime), formats.longTime);
    if (!time.isValid())
        return {};
    return QDateTime(stampDate.isValid() ? stampDate : DateZero, time, timeSpec);
}

} // namespace velder
