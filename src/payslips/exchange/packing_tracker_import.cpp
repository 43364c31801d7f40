// Reading "PacketTracker.dat" and adding its packing work to the pay sheet.
#include "payslips/exchange/packing_tracker_import.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payslips/exchange/pay_sheet_imports.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace velder {

namespace {

constexpr int PackingParts = 7;
constexpr qint64 FirstPackingLine = 4;
constexpr qint64 LastPackingLine = 10;
const QString InvalidDataFormat = QStringLiteral("Invalid data format");

struct LineTotal {
    double quantity = 0;
    Money amount;
};

// The rate that pays the line's amount for its quantity.
Money rateOf(const LineTotal &total)
{
    return total.quantity == 0 ? Money() : currencyRound(total.amount.toDouble() / total.quantity);
}

} // namespace

QString packingTrackerPath(const QString &payrollFolder)
{
    return QDir(payrollFolder).filePath(QStringLiteral("PacketTracker.dat"));
}

PackingTrackerFile readPackingTracker(const QStringList &lines)
{
    PackingTrackerFile file;
    QStringList faults;
    for (int i = 1; i < lines.size(); ++i) {
        const int line = i + 1;
        const QStringList parts = splitImportLine(lines[i]);
        if (parts.size() != PackingParts) {
            file.badFormat.append(
                {line,
                 QStringLiteral("%1 parts instead of %2").arg(parts.size()).arg(PackingParts)});
            continue;
        }
        const auto number = [&](int part, auto read) {
            const auto value = read(QStringView(parts[part - 1]).trimmed());
            using Number = std::remove_cvref_t<decltype(*value)>;
            if (!value)
                faults.append(QStringLiteral("Line %1: part %2 (\"%3\") is not a %4number")
                                  .arg(line)
                                  .arg(part)
                                  .arg(parts[part - 1], std::is_same_v<Number, qint64>
                                                            ? QStringLiteral("whole ")
                                                            : QString()));
            return value.value_or(Number{});
        };
        PackingRecord record;
        record.line = line;
        record.employee = number(1, importWhole);
        record.halves[0].line = number(2, importWhole);
        record.halves[0].quantity = number(3, importDecimal);
        record.halves[0].amount = number(4, importAmount);
        record.halves[1].quantity = number(5, importDecimal);
        record.halves[1].amount = number(6, importAmount);
        record.halves[1].line = number(7, importWhole);
        file.records.append(record);
    }
    if (!faults.isEmpty())
        throw Error(InvalidDataFormat + u'\n' + faults.join(u'\n') +
                    QStringLiteral("\nNothing was imported."));
    return file;
}

QList<SkippedLine> applyPackingTracker(DataModule &data, const PackingTrackerFile &file)
{
    // Each employee's named lines with everything the file adds to them, and
    // the file lines of his records.
    std::map<qint64, std::map<qint64, LineTotal>> totals;
    std::map<qint64, QList<int>> recordLines;
    for (const PackingRecord &record : file.records) {
        recordLines[record.employee].append(record.line);
        for (const PackingHalf &half : record.halves) {
            if (half.line < FirstPackingLine || half.line > LastPackingLine)
                continue;
            LineTotal &total = totals[record.employee][half.line];
            total.quantity += half.quantity;
            total.amount += half.amount;
        }
    }
    const PaySheetLineFields &names = paySheetLineFields();
    Table &sheets = data.paySheet;
    QList<SkippedLine> missing;
    Transaction transaction(data.session().databases);
    for (const auto &[employee, lines] : recordLines) {
        if (!sheets.findKey({employee})) {
            for (int line : lines)
                missing.append({line, notOnPaySheet(employee)});
            continue;
        }
        const auto named = totals.find(employee);
        if (named == totals.end())
            continue;
        sheets.edit();
        for (const auto &[k, total] : named->second) {
            sheets.field(names.Hoev[std::size_t(k - 1)]).setFloat(total.quantity);
            sheets.field(names.Tarief[std::size_t(k - 1)]).setMoney(rateOf(total));
        }
        sheets.post();
    }
    transaction.commit();
    sheets.first();
    return missing;
}

void importPackingTracker(Session &session, DataModule &data)
{
    requireOpenPaySheet(data);
    const QString path = packingTrackerPath(session.payrollFolder);
    if (!QFileInfo::exists(path)) {
        session.prompt.inform(QStringLiteral("No Data found"));
        return;
    }
    const PackingTrackerFile file = readPackingTracker(readAnsiLines(path));
    if (!file.badFormat.isEmpty())
        session.prompt.warn(InvalidDataFormat + u'\n' + skippedLinesText(file.badFormat) +
                            QStringLiteral("\nThese lines are skipped."));
    const QList<SkippedLine> missing = applyPackingTracker(data, file);
    QString done = QStringLiteral("Data imported successfully");
    if (!missing.isEmpty())
        done += QStringLiteral("\nSkipped:\n") + skippedLinesText(missing);
    session.prompt.inform(done);
}

} // namespace velder
