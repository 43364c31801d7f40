// Reading the hours sheet and matching it to the pay sheet by employee number.
#include "capture/imports/hours_sheet_import.h"

#include "platform/db/table/calculation_paused.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/workbook/sheet_reader.h"
#include "setup/payrules/overtime_settings.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <optional>

namespace velder {

namespace {

const int FirstEmployeeRow = 5;
const int FirstDayColumn = 3;
const char *const DayCodes[] = {"M", "T", "W", "Th", "F", "S", "Su"};
const int HoursInADay = 24;

std::optional<qint64> wholeNumber(const SheetCell &cell, const QLocale &locale)
{
    if (const double *number = std::get_if<double>(&cell)) {
        if (std::isfinite(*number) && *number == std::floor(*number))
            return qint64(*number);
        return std::nullopt;
    }
    if (const QString *text = std::get_if<QString>(&cell)) {
        bool ok = false;
        const qint64 number = locale.toLongLong(text->trimmed(), &ok);
        if (ok)
            return number;
        const qint64 plain = text->trimmed().toLongLong(&ok);
        if (ok)
            return plain;
    }
    return std::nullopt;
}

QString cellText(const SheetCell &cell)
{
    if (const QString *text = std::get_if<QString>(&cell))
        return *text;
    return QString::number(std::get<double>(cell));
}

// What a day cell holds against the day's hours.
struct DayHours {
    double hours = 0;
    QString finding; // why the cell is refused; empty when it is not
};

DayHours dayHours(const SheetCell &cell, const QLocale &locale)
{
    std::optional<double> hours = 0;
    if (const double *number = std::get_if<double>(&cell)) {
        hours = std::isfinite(*number) ? std::optional<double>(*number) : std::nullopt;
    } else if (const QString *text = std::get_if<QString>(&cell);
               text && !text->trimmed().isEmpty()) {
        if (readsGrouped(*text, locale))
            return {0, QStringLiteral("\"%1\" has a thousands separator; a day holds at most %2 "
                                      "hours.")
                           .arg(*text)
                           .arg(HoursInADay)};
        // Typed hours read as every box of hours reads them: no "+", no exponent.
        hours = typedSignedHours(*text);
    }
    if (!hours)
        return {0, QStringLiteral("\"%1\" is not a number of hours.").arg(cellText(cell))};
    if (*hours < 0)
        return {0, QStringLiteral("%1 is a negative number of hours.").arg(*hours)};
    if (*hours > HoursInADay)
        return {0, QStringLiteral("%1 hours are more than a day holds.").arg(*hours)};
    return {*hours, {}};
}

[[noreturn]] void refuse(const QString &path, const QStringList &findings)
{
    throw Error(
        QStringLiteral("Nothing was imported from %1:\n%2").arg(path, findings.join(u'\n')));
}

} // namespace

QString registerDayField(int week, int day)
{
    return QString::number(week) + QLatin1String(DayCodes[day - 1]);
}

QList<HoursSheetRow> readHoursSheet(const QString &path, const QLocale &locale)
{
    const SheetReader sheet(path, locale, CommaFields::Typed);
    QList<HoursSheetRow> rows;
    QStringList findings;
    for (int row = FirstEmployeeRow;; ++row) {
        const std::optional<qint64> number = wholeNumber(sheet.cell(row, 1), locale);
        if (!number)
            break;
        HoursSheetRow read{row, *number, {}};
        for (int day = 0; day < HoursSheetDays; ++day) {
            const int column = FirstDayColumn + day;
            const DayHours hours = dayHours(sheet.cell(row, column), locale);
            if (hours.finding.isEmpty())
                read.hours[std::size_t(day)] = hours.hours;
            else
                findings.append(QStringLiteral("Row %1, column %2: %3")
                                    .arg(row)
                                    .arg(column)
                                    .arg(hours.finding));
        }
        rows.append(read);
    }
    if (rows.isEmpty())
        findings.append(QStringLiteral("Row %1, column 1 holds no employee number: the file is "
                                       "not an hours sheet.")
                            .arg(FirstEmployeeRow));
    if (!findings.isEmpty())
        refuse(path, findings);
    return rows;
}

namespace {

// The sheet's rows by employee number; a number twice, or one the filtered
// pay sheet does not show, is a finding instead.
QHash<qint64, const HoursSheetRow *> rowsByNumber(Table &paySheet, const QList<HoursSheetRow> &rows,
                                                  QStringList &findings)
{
    // The numbers alone, with one statement: the walk that writes reads the rows.
    QSet<qint64> shown; // pay-sheet numbers under the filter
    for (const QVariantList &values : paySheet.valuesOfRows({QStringLiteral("Nommer")}))
        shown.insert(values.first().toLongLong());
    QHash<qint64, const HoursSheetRow *> byNumber;
    for (const HoursSheetRow &row : rows) {
        if (const HoursSheetRow *earlier = byNumber.value(row.number))
            findings.append(QStringLiteral("Row %1, column 1: employee %2 is on the sheet twice "
                                           "(also row %3).")
                                .arg(row.sheetRow)
                                .arg(row.number)
                                .arg(earlier->sheetRow));
        else if (!shown.contains(row.number))
            findings.append(QStringLiteral("Row %1, column 1: employee %2 is not on the pay sheet "
                                           "as it is filtered now.")
                                .arg(row.sheetRow)
                                .arg(row.number));
        else
            byNumber.insert(row.number, &row);
    }
    return byNumber;
}

void writeHours(Table &paySheet, const QHash<qint64, const HoursSheetRow *> &byNumber)
{
    std::array<QString, HoursSheetDays> dayNames;
    for (int day = 0; day < HoursSheetDays; ++day)
        dayNames[std::size_t(day)] = registerDayField(day / 7 + 1, day % 7 + 1);
    const std::array<Field, HoursSheetDays> days = fieldsNamed(paySheet, dayNames);
    const Field number = paySheet.field(QStringLiteral("Nommer"));
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const HoursSheetRow *row = byNumber.value(number.asInteger());
        if (!row)
            continue;
        paySheet.edit();
        for (std::size_t day = 0; day < days.size(); ++day)
            days[day].setFloat(row->hours[day]);
        paySheet.post();
    }
    paySheet.first();
}

} // namespace

void importHoursSheet(Databases &databases, Table &paySheet, const QString &path,
                      const QLocale &locale)
{
    importHoursRows(databases, paySheet, readHoursSheet(path, locale), path);
}

void importHoursRows(Databases &databases, Table &paySheet, const QList<HoursSheetRow> &rows,
                     const QString &path)
{
    // The day cells price nothing, so the pay sheet's figures wait for the walk.
    CalculationPaused figures(paySheet);
    QStringList findings;
    // The numbers are read and the rows written under one lock of the file,
    // not one for each row read; on a server, under a hold of the rows shown.
    Transaction transaction(databases);
    paySheet.holdRows();
    const QHash<qint64, const HoursSheetRow *> byNumber = rowsByNumber(paySheet, rows, findings);
    if (findings.isEmpty())
        writeHours(paySheet, byNumber);
    transaction.commit();
    figures.resume();
    if (!findings.isEmpty())
        refuse(path, findings);
}

} // namespace velder
