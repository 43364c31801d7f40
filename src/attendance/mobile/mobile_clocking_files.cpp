// The mobile clocking app's file layouts.
#include "attendance/mobile/mobile_clocking_files.h"

#include "platform/db/table/table.h"
#include "platform/text/digits.h"

#include <QLocale>
#include <cmath>

namespace velder {

namespace {

constexpr int ShortestRecord = 5;
constexpr int AppRecordFields = 10;

// The app's fields 1..10 (counted from 0 here), the tenth holding the rest.
QStringList appFields(const QString &line)
{
    QStringList fields = line.split(u',');
    if (fields.size() > AppRecordFields) {
        const QString notes = fields.mid(AppRecordFields - 1).join(u',');
        fields = fields.mid(0, AppRecordFields - 1);
        fields.append(notes);
    }
    while (fields.size() < AppRecordFields)
        fields.append(QString());
    return fields;
}

std::optional<int> employeeNumber(const QString &text)
{
    const QString digits = text.trimmed();
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (digits.isEmpty() || !allAsciiDigits(digits) || !ok)
        return std::nullopt;
    return number;
}

QString refusedLine(int line, const QString &what, const QString &text)
{
    return QStringLiteral("Line %1 %2: \"%3\".").arg(line).arg(what, text);
}

// Whole digits of an exact width, as the authorised file's date and time hold them.
std::optional<int> digitsAt(const QString &line, qsizetype from, int width)
{
    const QString part = line.mid(from, width);
    if (part.size() != width || !allAsciiDigits(part))
        return std::nullopt;
    return part.toInt();
}

struct Stamp {
    QDate date;
    QTime time;
};

// The date and time that begin at `from`, with the "," after the seconds.
std::optional<Stamp> stampAt(const QString &line, qsizetype from)
{
    const auto year = digitsAt(line, from, 4);
    const auto month = digitsAt(line, from + 5, 2);
    const auto day = digitsAt(line, from + 8, 2);
    const auto hour = digitsAt(line, from + 11, 2);
    const auto minute = digitsAt(line, from + 14, 2);
    const auto second = digitsAt(line, from + 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || line.mid(from + 19, 1) != u",")
        return std::nullopt;
    const Stamp stamp{QDate(*year, *month, *day), QTime(*hour, *minute, *second)};
    if (!stamp.date.isValid() || !stamp.time.isValid())
        return std::nullopt;
    return stamp;
}

double toThreeDecimals(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

} // namespace

std::optional<QStringList> payrollListAfterUpload(const std::optional<QStringList> &current,
                                                  const QStringList &payrolls,
                                                  const QString &openPayroll)
{
    if (!current)
        return QStringList{openPayroll};
    QStringList kept;
    for (const QString &name : *current)
        if (payrolls.contains(name.trimmed(), Qt::CaseInsensitive))
            kept.append(name);
    if (kept.contains(openPayroll, Qt::CaseInsensitive))
        return std::nullopt;
    kept.append(openPayroll);
    return kept;
}

QStringList workerListLines(Table &paySheet)
{
    const auto plain = [&paySheet](const char *name) {
        return paySheet.field(QLatin1String(name)).asString().replace(u',', u' ');
    };
    QStringList lines;
    const int place = paySheet.recNo();
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        lines.append(QStringList{plain("Nommer"), plain("Naam"), plain("Werkspan")}.join(u','));
    if (place >= 0)
        paySheet.setRecNo(place);
    return lines;
}

AppRecords readAppRecords(const QStringList &lines, const QSet<int> &paySheetNumbers,
                          const SystemFormats &formats, int linesBefore)
{
    AppRecords read;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.size() < ShortestRecord)
            continue;
        const QStringList fields = appFields(line);
        const QString type = fields[4].trimmed();
        if (type != u"C" && type != u"A")
            continue;
        const std::optional<int> number = employeeNumber(fields[1]);
        if (!number || !paySheetNumbers.contains(*number)) {
            ++read.skipped;
            continue;
        }
        const std::optional<QDate> date = formats.readDate(fields[5]);
        if (!date) {
            read.refusal = refusedLine(linesBefore + int(i + 1),
                                       QStringLiteral("has no date in field 6"), line);
            return read;
        }
        if (type == u"A") {
            read.notifications.append({*date, *number, fields[2], fields[8], fields[9], {}});
            continue;
        }
        const QTime time = QTime::fromString(fields[6].trimmed().left(5), QStringLiteral("HH:mm"));
        if (!time.isValid()) {
            read.refusal = refusedLine(linesBefore + int(i + 1),
                                       QStringLiteral("has no time in field 7"), line);
            return read;
        }
        read.punches.append({fields[1].trimmed(), *date, time, fields[7].trimmed(), fields[2]});
    }
    return read;
}

std::optional<double> readDegrees(const QString &text, const SystemFormats &formats)
{
    QString typed = text.trimmed();
    if (formats.decimalSeparator != u'.') {
        if (typed.contains(u'.'))
            return std::nullopt;
        typed.replace(formats.decimalSeparator, u'.');
    }
    bool ok = false;
    const double degrees = QLocale::c().toDouble(typed, &ok);
    if (!ok || !std::isfinite(degrees))
        return std::nullopt;
    return degrees;
}

AuthorisedClockRead readAuthorisedClockFile(const QStringList &lines,
                                            const QString &referenceLatitude,
                                            const QString &referenceLongitude,
                                            const SystemFormats &formats)
{
    const std::optional<double> referenceLat = readDegrees(referenceLatitude, formats);
    const std::optional<double> referenceLon = readDegrees(referenceLongitude, formats);
    AuthorisedClockRead read;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        // A line without any comma holds no date and time after a clock number.
        const qsizetype comma = line.indexOf(u',');
        const QString clockNumber = line.left(comma).trimmed();
        if (comma >= 0 && clockNumber.isEmpty()) {
            read.skippedLines.append(int(i + 1));
            continue;
        }
        const std::optional<Stamp> stamp = comma < 0 ? std::nullopt : stampAt(line, comma + 1);
        if (!stamp) {
            read.refusal = refusedLine(
                int(i + 1),
                QStringLiteral("has no date and time (yyyy/mm/dd hh:mm:ss) after the clock number"),
                line);
            return read;
        }
        const QStringList rest = line.mid(comma + 21).split(u',');
        MobilePunch punch{
            {clockNumber, stamp->date, stamp->time, rest.value(0).trimmed(), {}}, {}, {}, {}};
        const std::optional<double> lat = readDegrees(rest.value(1), formats);
        const std::optional<double> lon = readDegrees(rest.mid(2).join(u','), formats);
        if (lat && lon && referenceLat && referenceLon) {
            punch.lat = lat;
            punch.lon = lon;
            punch.distance =
                toThreeDecimals(std::hypot(*lat - *referenceLat, *lon - *referenceLon));
        }
        read.punches.append(punch);
    }
    return read;
}

std::optional<QString> internationalCellNumber(const QString &cell)
{
    const QString number = cell.trimmed();
    if (!number.startsWith(u'0') || number.size() == 1)
        return std::nullopt;
    return QStringLiteral("+27") + number.mid(1);
}

} // namespace velder
