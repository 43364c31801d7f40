// Reading the pay sheet's import files: the split, the numbers, and the
// fields each kind of line writes.
#include "payslips/exchange/pay_sheet_import_files.h"

#include "data/paysheet/pay_sheet_fields.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/text/cp1252.h"
#include "platform/text/digits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velder {

namespace {

// A line holding a number that does not convert: the whole file is refused.
struct UnreadableLine {
    SkippedLine line;
};

using LineRead = std::variant<ImportRecord, SkippedLine, UnreadableLine>;

// A position's text; empty past the end of the line.
QString at(const QStringList &fields, int position)
{
    return fields.value(position - 1);
}

// Digits with at most one ".", after an optional leading "-".
bool decimalForm(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.mid(1);
    int digits = 0;
    int points = 0;
    for (QChar c : text) {
        if (isAsciiDigit(c))
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

QString notANumber(int position, const QString &text)
{
    return QStringLiteral("position %1 (\"%2\") is not a number").arg(position).arg(text);
}

QString notAWholeNumber(int position, const QString &text)
{
    return QStringLiteral("position %1 (\"%2\") is not a whole number").arg(position).arg(text);
}

// Why a field of an Earnings or Deductions line is refused.
QString checkRefusal(int position, const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("position %1 is empty").arg(position);
    return QStringLiteral("position %1 (\"%2\") holds more than the digits 0 to 9 and \".\"")
        .arg(position)
        .arg(text);
}

// Earnings and Deductions: every present field passes `check` and converts,
// or the line is skipped.
LineRead checkedLine(PaySheetImport kind, int line, const QString &text)
{
    const bool earnings = kind == PaySheetImport::Earnings;
    QStringList fields = splitImportLine(text);
    if (earnings) {
        while (fields.size() < 4)
            fields.append(QString());
        for (int position = 2; position <= 4; ++position)
            if (fields[position - 1].isEmpty())
                fields[position - 1] = QStringLiteral("0");
    }
    const QString number = at(fields, 1);
    if (!check(number))
        return SkippedLine{line, checkRefusal(1, number)};
    const std::optional<qint64> employee = importWhole(number);
    if (!employee)
        return SkippedLine{line, notAWholeNumber(1, number)};
    const PaySheetLineFields &names = paySheetLineFields();
    ImportRecord record{line, *employee, {}};
    double hours = 0;
    for (int i = 0; i < 10; ++i) {
        const int position = i + 2;
        const QString value = at(fields, position);
        if (value.isEmpty())
            continue;
        if (!check(value))
            return SkippedLine{line, checkRefusal(position, value)};
        if (earnings) {
            const std::optional<double> quantity = importDecimal(value);
            if (!quantity)
                return SkippedLine{line, notANumber(position, value)};
            record.values.append({names.Hoev[i], *quantity});
            if (i < 3)
                hours += *quantity;
        } else {
            const std::optional<Money> amount = importAmount(value);
            if (!amount)
                return SkippedLine{line, notANumber(position, value)};
            record.values.append({names.Bedrag[i], *amount});
        }
    }
    if (earnings)
        record.values.append({QStringLiteral("UreGewerk"), hours});
    return record;
}

// A title's text after its first blank; a title without one whole.
QString cutAtFirstBlank(const QString &title)
{
    const qsizetype blank = title.indexOf(u' ');
    return blank < 0 ? title : title.mid(blank + 1);
}

// Special Import: the position whose title and value go to earning line k.
// Positions 9 and 10 share line 9; position 14 is deduction line 9.
constexpr std::pair<int, int> SpecialEarningColumns[] = {{3, 1}, {4, 2}, {5, 3}, {12, 4}, {13, 5},
                                                         {6, 6}, {7, 7}, {8, 8}, {11, 10}};
constexpr int SpecialPositions = 14;

// A Special Import record.
LineRead specialLine(const QStringList &titles, int line, const QString &text)
{
    const QStringList fields = splitImportLine(text);
    const QString number = at(fields, 2).trimmed();
    if (number.isEmpty())
        return SkippedLine{line, QStringLiteral("no employee number (position 2 is empty)")};
    QStringList faults;
    const std::optional<qint64> employee = importWhole(number);
    if (!employee)
        faults.append(notAWholeNumber(2, at(fields, 2)));
    std::array<Money, SpecialPositions + 1> values{};
    for (int position = 3; position <= SpecialPositions; ++position) {
        const QString value = at(fields, position).trimmed();
        if (value.isEmpty())
            continue;
        if (const std::optional<Money> amount = importAmount(value))
            values[position] = *amount;
        else
            faults.append(notANumber(position, at(fields, position)));
    }
    if (!faults.isEmpty())
        return UnreadableLine{{line, faults.join(QStringLiteral("; "))}};
    const PaySheetLineFields &names = paySheetLineFields();
    ImportRecord record{line, *employee, {}};
    for (const auto &[position, k] : SpecialEarningColumns) {
        record.values.append({names.descriptions[k - 1], at(titles, position)});
        record.values.append({names.Tarief[k - 1], values[position]});
    }
    record.values.append(
        {names.descriptions[8], at(titles, 9) + QStringLiteral(" and ") + at(titles, 10)});
    record.values.append({names.Tarief[8], values[9] + values[10]});
    record.values.append({names.deductionDescriptions[8], at(titles, 14)});
    record.values.append({names.Bedrag[8], -values[14]});
    return record;
}

// Import From File: employee, earning line, description, quantity and rate.
LineRead pieceworkLine(int line, const QString &text)
{
    const QStringList fields = splitImportLine(text);
    for (int position = 1; position <= 5; ++position)
        if (at(fields, position).isEmpty())
            return SkippedLine{line, QStringLiteral("position %1 is empty").arg(position)};
    const std::optional<qint64> employee = importWhole(at(fields, 1).trimmed());
    const std::optional<qint64> k = importWhole(at(fields, 2).trimmed());
    const std::optional<double> quantity = importDecimal(at(fields, 4).trimmed());
    const std::optional<Money> rate = importAmount(at(fields, 5).trimmed());
    const std::pair<int, bool> read[] = {{1, employee.has_value()},
                                         {2, k.has_value()},
                                         {4, quantity.has_value()},
                                         {5, rate.has_value()}};
    QStringList faults;
    for (const auto &[position, ok] : read)
        if (!ok)
            faults.append(position <= 2 ? notAWholeNumber(position, at(fields, position))
                                        : notANumber(position, at(fields, position)));
    if (!faults.isEmpty())
        return UnreadableLine{{line, faults.join(QStringLiteral("; "))}};
    if (*k < 1 || *k > 10)
        return SkippedLine{line, QStringLiteral("earning line %1 is not 1 to 10").arg(*k)};
    const PaySheetLineFields &names = paySheetLineFields();
    const auto i = std::size_t(*k - 1);
    return ImportRecord{line,
                        *employee,
                        {{names.descriptions[i], at(fields, 3)},
                         {names.Hoev[i], *quantity},
                         {names.Tarief[i], *rate}}};
}

void take(ImportFile &file, QList<SkippedLine> &unreadable, LineRead read)
{
    if (auto *record = std::get_if<ImportRecord>(&read))
        file.records.append(std::move(*record));
    else if (auto *skipped = std::get_if<SkippedLine>(&read))
        file.skipped.append(*skipped);
    else
        unreadable.append(std::get<UnreadableLine>(read).line);
}

} // namespace

QStringList splitImportLine(const QString &line)
{
    return line.split(u',');
}

bool check(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return isAsciiDigit(c) || c == u'.'; });
}

std::optional<qint64> importWhole(QStringView text)
{
    if (!decimalForm(text) || text.contains(u'.'))
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<double> importDecimal(QStringView text)
{
    if (!decimalForm(text))
        return std::nullopt;
    bool ok = false;
    const double number = text.toDouble(&ok); // always "." as the decimal point
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<Money> importAmount(QStringView text)
{
    if (!decimalForm(text))
        return std::nullopt;
    if (const std::optional<Money> exact = Money::parse(text))
        return exact;
    // More than four decimals: stored in the currency's own precision.
    const std::optional<double> number = importDecimal(text);
    if (!number || !Money::holds(*number))
        return std::nullopt;
    return currencyRound(*number);
}

ImportFile readImportLines(PaySheetImport kind, const QStringList &lines)
{
    ImportFile file;
    QList<SkippedLine> unreadable;
    switch (kind) {
    case PaySheetImport::Earnings:
    case PaySheetImport::Deductions:
        for (int i = 0; i < lines.size(); ++i)
            take(file, unreadable, checkedLine(kind, i + 1, lines[i]));
        break;
    case PaySheetImport::Special: {
        QStringList titles = splitImportLine(lines.value(0));
        for (QString &title : titles)
            title = cutAtFirstBlank(title);
        for (int i = 2; i < lines.size(); ++i)
            take(file, unreadable, specialLine(titles, i + 1, lines[i]));
        break;
    }
    case PaySheetImport::FromFile:
        for (int i = 0; i < lines.size(); ++i)
            take(file, unreadable, pieceworkLine(i + 1, lines[i]));
        break;
    }
    if (!unreadable.isEmpty())
        throw Error(
            QStringLiteral("These lines of the file cannot be read:\n%1\nNothing was imported.")
                .arg(skippedLinesText(unreadable)));
    return file;
}

ImportFile readImportFile(PaySheetImport kind, const QString &path)
{
    return readImportLines(kind, readAnsiLines(path));
}

QString notOnPaySheet(qint64 employee)
{
    return QStringLiteral("employee %1 is not on the pay sheet").arg(employee);
}

QString skippedLinesText(const QList<SkippedLine> &skipped, int shown)
{
    QList<SkippedLine> ordered = skipped;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SkippedLine &a, const SkippedLine &b) { return a.line < b.line; });
    QStringList text;
    for (const SkippedLine &line : ordered.mid(0, shown))
        text.append(QStringLiteral("Line %1: %2").arg(line.line).arg(line.reason));
    if (ordered.size() > shown)
        text.append(QStringLiteral("... and %1 more").arg(ordered.size() - shown));
    return text.join(u'\n');
}

} // namespace velder
