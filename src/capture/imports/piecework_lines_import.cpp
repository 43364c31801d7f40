// Reading piecework lines and writing them into the earning lines.
#include "capture/imports/piecework_lines_import.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QList>
#include <optional>

namespace velder {

namespace {

struct PieceworkLine {
    qint64 employee = 0;
    qint64 line = 0;
    QString description;
    double quantity = 0;
    double tariff = 0;
};

// The line's entry; nothing when a field is empty or one does not convert
// (`ok` false).
std::optional<PieceworkLine> pieceworkLine(const QString &text, const QLocale &locale, bool &ok)
{
    const QStringList fields = text.split(u',');
    const auto field = [&fields](int i) { return fields.value(i); };
    ok = true;
    const auto whole = [&ok](const QString &value) {
        bool converted = true;
        const qint64 number = value.isEmpty() ? 0 : value.toLongLong(&converted);
        ok = ok && converted;
        return number;
    };
    const auto decimal = [&ok, &locale](const QString &value) {
        bool converted = true;
        const double number = value.isEmpty() ? 0 : locale.toDouble(value, &converted);
        ok = ok && converted;
        return number;
    };
    const PieceworkLine entry{whole(field(0)), whole(field(1)), field(2), decimal(field(3)),
                              decimal(field(4))};
    if (!ok)
        return std::nullopt;
    for (int i = 0; i < 5; ++i)
        if (field(i).isEmpty())
            return std::nullopt;
    return entry;
}

QList<PieceworkLine> pieceworkLines(const QString &path, const QLocale &locale)
{
    QList<PieceworkLine> entries;
    const QStringList lines = readAnsiLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        bool ok = true;
        const std::optional<PieceworkLine> entry = pieceworkLine(lines[i], locale, ok);
        if (!ok)
            throw Error(
                QStringLiteral("Line %1 of %2 (\"%3\") is not employee, line, "
                               "description, quantity and tariff separated by commas, "
                               "with decimals written as in %4.\nNothing was imported.")
                    .arg(i + 1)
                    .arg(QDir::toNativeSeparators(path), lines[i], locale.toString(2.5, 'f', 1)));
        if (entry)
            entries.append(*entry);
    }
    return entries;
}

} // namespace

void importPieceworkLines(DataModule &data, const QString &path, const QLocale &locale)
{
    const QList<PieceworkLine> entries = pieceworkLines(path, locale);
    const PaySheetLineFields &names = paySheetLineFields();
    Table &sheets = data.paySheet;
    const int place = sheets.recNo();
    Transaction transaction(data.session().databases);
    for (const PieceworkLine &entry : entries) {
        if (!sheets.locate({QStringLiteral("Nommer")}, {entry.employee}))
            continue;
        sheets.edit();
        if (entry.line >= 1 && entry.line <= qint64(names.descriptions.size())) {
            const auto k = std::size_t(entry.line - 1);
            sheets.field(names.descriptions[k]).setString(entry.description);
            sheets.field(names.Hoev[k]).setFloat(entry.quantity);
            sheets.field(names.Tarief[k]).setMoney(currencyRound(entry.tariff));
        }
        sheets.post();
    }
    transaction.commit();
    if (place >= 0)
        sheets.setRecNo(place);
}

} // namespace velder
