// The speed entries' spreadsheet exports.
#include "capture/speedentry/speed_entry_exports.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/file_dates.h"

#include <QDir>
#include <utility>

namespace velder {

const QString WeekRegisterFileName = QStringLiteral("Register.csv");

namespace {

// The tariffs' last column, read from the employee master.
const QString IdNumberField = QStringLiteral("ID nommer");

struct LabelledField {
    QString label;
    QString field;
};

// A page's columns: the fixed ones first, then those the grid titles, then
// the totals.
struct PageLayout {
    QString file;
    QString title;
    QList<LabelledField> lead;
    QStringList titled;
    QList<LabelledField> tail;
};

QStringList numbered(const char *stem, int first, int last)
{
    QStringList fields;
    for (int i = first; i <= last; ++i)
        fields.append(QLatin1String(stem) + QString::number(i));
    return fields;
}

const QList<LabelledField> NumberAndName{{QStringLiteral("Number"), QStringLiteral("Nommer")},
                                         {QStringLiteral("Name"), QStringLiteral("Naam")}};

PageLayout layoutOf(SpeedExportPage page)
{
    switch (page) {
    case SpeedExportPage::Quantities:
        return {QStringLiteral("Hoeveelhede.csv"),
                QStringLiteral("PAYSHEET QUANTITIES"),
                NumberAndName,
                numbered("Hoev", 1, 10) +
                    QStringList{QStringLiteral("UreGewerk"), QStringLiteral("TotUreGewerk")},
                {}};
    case SpeedExportPage::Tariffs:
        return {QStringLiteral("Tariffs.csv"),
                QStringLiteral("PAYSHEET TARIFFS"),
                {{QStringLiteral("Number"), QStringLiteral("Nommer")},
                 {QStringLiteral("Inc"), QStringLiteral("Volgnr")},
                 {QStringLiteral("Name"), QStringLiteral("Naam")}},
                numbered("Tarief", 1, 10) + QStringList{QStringLiteral("Betaal")},
                {{QStringLiteral("ID number"), IdNumberField}}};
    case SpeedExportPage::Earnings:
        return {QStringLiteral("Earnings.csv"),
                QStringLiteral("PAYSHEET EARNINGS"),
                NumberAndName,
                numbered("Bedr", 1, 10),
                {{QStringLiteral("Gross"), QStringLiteral("TotVerd")},
                 {QStringLiteral("Cash portion"), QStringLiteral("Kontver")}}};
    case SpeedExportPage::Deductions:
        return {QStringLiteral("Deductions.csv"),
                QStringLiteral("PAYSHEET DEDUCTIONS"),
                NumberAndName,
                numbered("Bedrag", 1, 10),
                {{QStringLiteral("Total deduction"), QStringLiteral("TotAft")}}};
    case SpeedExportPage::Summary:
        return {QStringLiteral("Summary.csv"),
                QStringLiteral("PAYSHEET SUMMARY"),
                NumberAndName +
                    QList<LabelledField>{{QStringLiteral("NO"), QStringLiteral("Volgnr")}},
                QStringList{QStringLiteral("Tarief1"), QStringLiteral("Hoev1")} +
                    numbered("Bedr", 1, 3) + numbered("Bedrag", 3, 5),
                {{QStringLiteral("Gross"), QStringLiteral("TotVerd")},
                 {QStringLiteral("Tot deduct"), QStringLiteral("TotAft")},
                 {QStringLiteral("Nett"), QStringLiteral("NKleing")}}};
    case SpeedExportPage::Leave:
        return {QStringLiteral("Verlof.csv"),
                QStringLiteral("LEAVE FOR THIS PERIOD"),
                NumberAndName,
                {QStringLiteral("Verlofbal"), QStringLiteral("Verlofink"),
                 QStringLiteral("Afwesig"), QStringLiteral("BV"), QStringLiteral("OV"),
                 QStringLiteral("SV"), QStringLiteral("MV"), QStringLiteral("Opmerking")},
                {}};
    }
    throw Error(QStringLiteral("No such speed-entry page"));
}

// A field's plain value: a number stays a number, an empty field is nothing.
SpreadsheetValue valueOf(const Field &field)
{
    if (field.isNull())
        return {};
    switch (field.type()) {
    case FieldType::Number:
        return field.asFloat();
    case FieldType::Money:
        return field.asMoney();
    case FieldType::Short:
    case FieldType::LongInt:
    case FieldType::AutoInc:
        return field.asInteger();
    case FieldType::Date:
        return field.asDate();
    case FieldType::Logical:
        return field.asBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return field.asString();
    }
}

// Every row of the table, first to last; the table is left on its row.
template <typename Step> void eachRow(Table &table, Step step)
{
    const int place = table.recNo();
    for (table.first(); !table.eof(); table.next())
        step();
    if (place >= 0)
        table.setRecNo(place);
}

// The first and the last day of the day table in the files' date format.
std::pair<QString, QString> dayTableDates(Table &days)
{
    if (days.isEmpty())
        return {};
    const int place = days.recNo();
    const auto dateOf = [&] { return fileDateText(days.field("Date").asDate()); };
    days.first();
    const QString first = dateOf();
    days.last();
    const QString last = dateOf();
    days.setRecNo(place);
    return {first, last};
}

QHash<qint64, QString> idNumbers(DataModule &data)
{
    Session &session = data.session();
    const std::unique_ptr<Table> employees =
        openTableIn(session.databases, session.payrollFolder, QStringLiteral("AANSTEL"));
    QHash<qint64, QString> numbers;
    eachRow(*employees, [&] {
        numbers.insert(employees->field("Nommer").asInteger(),
                       employees->field(IdNumberField).asString());
    });
    return numbers;
}

// Writes the file in the payroll folder and hands it to the desktop.
void handOver(DataModule &data, DocumentOpener &opener, const QString &fileName,
              const SpreadsheetText &text, const QLocale &locale, bool sayFileName)
{
    Prompt &prompt = data.session().prompt;
    const QString path = QDir(data.session().payrollFolder).filePath(fileName);
    try {
        writeSpreadsheetText(path, text, locale);
    } catch (const Error &error) {
        prompt.error(error.message());
        return;
    }
    if (!opener.open(path))
        prompt.warn(QStringLiteral("No program opens %1").arg(QDir::toNativeSeparators(path)));
    if (sayFileName)
        prompt.inform(QStringLiteral("Filename: ") + fileName);
}

} // namespace

QString speedExportFileName(SpeedExportPage page)
{
    return layoutOf(page).file;
}

SpreadsheetText weekRegisterText(Table &paySheet, Table &days, int week)
{
    const QString n = QString::number(week);
    const auto [first, last] = dayTableDates(days);
    SpreadsheetText text;
    text.title = QStringLiteral("Attendance Register - WEEK %1 - PERIODE VANAF %2 TOT %3")
                     .arg(n, first, last);
    QStringList fields{QStringLiteral("Nommer"), QStringLiteral("Naam")};
    text.labels = fields;
    // The day fields "2M" ... "2Su" under "2M" ... "2SU", the totals "W2tot"
    // ... under "W2TOT" ...
    for (const char *day : {"M", "T", "W", "Th", "F", "S", "Su"}) {
        fields.append(n + QLatin1String(day));
        text.labels.append(n +
                           (qstrcmp(day, "Su") == 0 ? QStringLiteral("SU") : QLatin1String(day)));
    }
    for (const char *total : {"tot", "N", "O1", "O2"}) {
        fields.append(QStringLiteral("W") + n + QLatin1String(total));
        text.labels.append(QStringLiteral("W") + n + QString::fromLatin1(total).toUpper());
    }
    eachRow(paySheet, [&] {
        QList<SpreadsheetValue> row;
        for (const QString &field : fields)
            row.append(valueOf(paySheet.field(field)));
        text.rows.append(row);
    });
    return text;
}

SpreadsheetText speedPageText(SpeedExportPage page, Table &paySheet, const GridTitles &titles,
                              const QHash<qint64, QString> &idNumbers)
{
    const PageLayout layout = layoutOf(page);
    SpreadsheetText text;
    text.title = layout.title;
    for (const LabelledField &column : layout.lead)
        text.labels.append(column.label);
    for (const QString &field : layout.titled)
        text.labels.append(titles(field));
    for (const LabelledField &column : layout.tail)
        text.labels.append(column.label);
    eachRow(paySheet, [&] {
        QList<SpreadsheetValue> row;
        for (const LabelledField &column : layout.lead)
            row.append(valueOf(paySheet.field(column.field)));
        for (const QString &field : layout.titled)
            row.append(valueOf(paySheet.field(field)));
        for (const LabelledField &column : layout.tail)
            row.append(column.field == IdNumberField
                           ? SpreadsheetValue(idNumbers.value(paySheet.field("Nommer").asInteger()))
                           : valueOf(paySheet.field(column.field)));
        text.rows.append(row);
    });
    return text;
}

void exportWeekRegister(DataModule &data, DocumentOpener &opener, int week, const QLocale &locale)
{
    handOver(data, opener, WeekRegisterFileName,
             weekRegisterText(data.paySheet, data.paySheetHours, week), locale, false);
}

void exportSpeedPage(DataModule &data, DocumentOpener &opener, SpeedExportPage page,
                     const GridTitles &titles, const QLocale &locale)
{
    const QHash<qint64, QString> numbers =
        page == SpeedExportPage::Tariffs ? idNumbers(data) : QHash<qint64, QString>{};
    handOver(data, opener, speedExportFileName(page),
             speedPageText(page, data.paySheet, titles, numbers), locale, true);
}

} // namespace velder
