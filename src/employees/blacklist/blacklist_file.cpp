// The blacklist's exchange files.
#include "employees/blacklist/blacklist_file.h"

#include "core/session.h"
#include "employees/blacklist/blacklist.h"
#include "employees/group/exchange_fields.h"
#include "platform/db/table/field.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_dates.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/exchange_lines.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

// The fields in the file's order; the date listed comes last.
const char *const TextFields[] = {
    "IDNommer", "Van",           "Vollename", "Adreslyn1", "Adreslyn2",  "Adreslyn3", "Poskode",
    "Rede",     "LysMaatskappy", "Kontak",    "Telefoon",  "Faksimilie", "Selfoon",   "Epos"};
constexpr int ValuesPerLine = 15;

QString programFile(Session &session, const QString &name)
{
    return QDir(session.programFolder).filePath(name);
}

// Writes the file in the layout; a failure is said and false returned.
bool written(Session &session, const QString &name, BlacklistLayout layout)
{
    try {
        writeAnsiLines(programFile(session, name), blacklistLines(session, layout));
        return true;
    } catch (const Error &error) {
        session.prompt.error(pick(session.english,
                                  QStringLiteral("Lêer \"%1\" kon nie gebou word nie: %2"),
                                  QStringLiteral("File \"%1\" could not be built: %2"))
                                 .arg(name, error.message()));
        return false;
    }
}

// The file chosen in the open dialog, with ".lys" when typed without an extension.
std::optional<QString> chosenFile(Session &session)
{
    std::optional<QString> path = session.prompt.chooseFile(
        QStringLiteral("Locate Black list = Afkeur.lys"), session.programFolder,
        QStringLiteral("Teksfiles (*.lys);;Excel import files (*.csv)"));
    if (path && QFileInfo(*path).suffix().isEmpty())
        path->append(QStringLiteral(".lys"));
    return path;
}

constexpr ExchangeLayout ListLayout{ValuesPerLine, false};

// A line of a file: the line it stands on and its values.
struct ListLine {
    int line = 0;
    QStringList values;
};

QDate dateRead(const QString &text, const LinePlace &place)
{
    if (text.isEmpty())
        return {};
    const auto date = readFileDate(text);
    if (!date)
        throw Error(lineFault(place, text, QStringLiteral("is not a valid date")));
    return *date;
}

bool isBlankLine(const ListLine &line)
{
    return line.values.size() == 1 && line.values.front().trimmed().isEmpty();
}

// Raises Error naming the line and the field when the list cannot take the
// line as it stands: too few values, a value longer than its field, a date
// that is none.  A line of too many values is skipped later, by name.
void checkLine(Table &list, const QString &file, const ListLine &line)
{
    const QStringList &values = line.values;
    if (values.size() < ValuesPerLine)
        throw Error(lineFault(
            {file, line.line}, values.join(u','),
            QStringLiteral("has %1 of the %2 values").arg(values.size()).arg(ValuesPerLine)));
    int position = 0;
    for (const char *name : TextFields) {
        const Field &field = list.field(QString::fromLatin1(name));
        const QString &value = values[position++];
        const int width = field.def().size;
        if (width > 0 && value.size() > width)
            throw Error(lineFault(fieldPlace({file, line.line}, field.name()), value,
                                  QStringLiteral("is longer than its %1 characters").arg(width)));
    }
    dateRead(values[ValuesPerLine - 1],
             fieldPlace({file, line.line}, QStringLiteral("DatumGelys")));
}

void appendLine(Table &list, const QStringList &values)
{
    const QDate listed = dateRead(values.value(ValuesPerLine - 1), {});
    list.append();
    try {
        int position = 0;
        for (const char *field : TextFields)
            list.field(QString::fromLatin1(field)).setString(values.value(position++));
        list.field("DatumGelys").setDate(listed);
        list.post();
    } catch (...) {
        list.cancel();
        throw;
    }
}

// Checks every line, then appends those whose ID is not listed yet (a line
// of blanks holds none); returns the warnings of the lines skipped.
QStringList importListLines(Table &list, const QString &file, const QList<ListLine> &lines)
{
    for (const ListLine &line : lines)
        if (!isBlankLine(line) && line.values.size() <= ValuesPerLine)
            checkLine(list, file, line);
    QStringList skipped;
    for (const ListLine &line : lines) {
        const QStringList &values = line.values;
        if (values.size() > ValuesPerLine) {
            skipped.append(QStringLiteral("Line %1 has more than %2 values and was not imported")
                               .arg(line.line)
                               .arg(ValuesPerLine));
            continue;
        }
        if (values.first().trimmed().isEmpty() || list.findKey({values.first()}))
            continue;
        appendLine(list, values);
    }
    return skipped;
}

// The values of a record of "Afkeur.lys" as they are listed: the marks the
// program's earlier versions put before a text beginning as a formula
// ("'+27821234567") taken off, whichever form the file is in.
QStringList unmarked(QStringList values)
{
    for (QString &value : values)
        value = withoutSpreadsheetMark(value);
    return values;
}

// The lines of a file: a ".csv" file, such as "Afkeur.csv", as the
// spreadsheet program writes one; any other as "Afkeur.lys" is written
// (exchange_lines.h); the marks taken off either way.
QList<ListLine> listLines(const QString &path)
{
    QList<ListLine> lines;
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0) {
        for (const CommaRecord &record : readCommaFileRecords(path))
            lines.append({record.line, record.fields});
        return lines;
    }
    for (const ExchangeRecord &record : readExchangeRecords(path, ListLayout).records)
        lines.append({record.line, unmarked(record.fields)});
    return lines;
}

// The listed persons' values in the file's order, the date listed last.
QList<QStringList> listedValues(Session &session)
{
    const auto list = openBlacklist(session);
    QList<QStringList> records;
    for (list->first(); !list->eof(); list->next()) {
        QStringList values;
        for (const char *field : TextFields)
            values.append(list->field(QString::fromLatin1(field)).asString());
        values.append(fileDateText(list->field("DatumGelys").asDate()));
        records.append(values);
    }
    return records;
}

QString fieldName(int position)
{
    return position < ValuesPerLine - 1 ? QString::fromLatin1(TextFields[position])
                                        : QStringLiteral("DatumGelys");
}

// Why a value of the record cannot stand in its line, "<field>: <why>": the
// other installations split the line at every comma and stop their import
// at a date that is none, and the import here must read every value back as
// it is (the code page and the earlier versions' marks).
QStringList faultsOf(const QStringList &values, bool english)
{
    QStringList faults;
    const auto fault = [&](int position, const QString &afrikaans, const QString &inEnglish) {
        faults.append(fieldName(position) + QStringLiteral(": ") +
                      pick(english, afrikaans, inEnglish));
    };
    for (int position = 0; position < ValuesPerLine; ++position) {
        const QString &value = values[position];
        if (value.contains(u','))
            fault(position, QStringLiteral("bevat 'n komma"), QStringLiteral("holds a comma"));
        else if (value.contains(u'\r') || value.contains(u'\n'))
            fault(position, QStringLiteral("bevat 'n reëlbreuk"),
                  QStringLiteral("holds a line end"));
    }
    if (values.last().isEmpty())
        fault(ValuesPerLine - 1, QStringLiteral("is leeg"), QStringLiteral("is empty"));
    if (!faults.isEmpty())
        return faults;
    const QString line = fromCp1252(toCp1252(values.join(u',')));
    const QStringList read = unmarked(exchangeRecords(line, ListLayout).records.value(0).fields);
    for (int position = 0; position < ValuesPerLine; ++position)
        if (read.value(position) != values[position])
            fault(position,
                  QStringLiteral("sou as '%1' teruggelees word").arg(read.value(position)),
                  QStringLiteral("would read back as '%1'").arg(read.value(position)));
    return faults;
}

// The values named at most in a refused export, as a message box shows them.
constexpr int FaultsShown = 20;

// The lines of "Afkeur.lys": each person's values joined by commas as they
// stand.  Raises Error naming the persons and fields whose value that layout
// cannot carry (FaultsShown at the most, then how many more), and a step that
// helps.
QStringList exchangeLines(Session &session)
{
    QStringList lines;
    QStringList faults;
    for (const QStringList &values : listedValues(session)) {
        for (const QString &fault : faultsOf(values, session.english))
            faults.append(values[0] + u' ' + values[1] + QStringLiteral(", ") + fault);
        lines.append(values.join(u','));
    }
    if (faults.size() > FaultsShown)
        faults.replace(FaultsShown, pick(session.english, QStringLiteral("en %1 meer"),
                                         QStringLiteral("and %1 more"))
                                        .arg(faults.size() - FaultsShown));
    faults = faults.mid(0, FaultsShown + 1);
    if (!faults.isEmpty())
        throw Error(pick(session.english,
                         QStringLiteral("die uitleg van die lêer kan dié waardes nie dra nie:\n"
                                        "%1\nStel hulle reg op die bladsy \"Lys\" en bou die "
                                        "lêer weer."),
                         QStringLiteral("the file's layout cannot carry these values:\n%1\n"
                                        "Correct them on the page \"Lys\" and build the file "
                                        "again."))
                        .arg(faults.join(u'\n')));
    return lines;
}

} // namespace

QStringList blacklistLines(Session &session, BlacklistLayout layout)
{
    if (layout == BlacklistLayout::Exchange)
        return exchangeLines(session);
    QStringList lines;
    for (QStringList values : listedValues(session)) {
        for (qsizetype position = 0; position < ValuesPerLine - 1; ++position)
            values[position] = spreadsheetText(values[position]);
        lines.append(commaLine(values));
    }
    return lines;
}

void exportBlacklist(Session &session)
{
    if (written(session, BlacklistFileName, BlacklistLayout::Exchange))
        session.prompt.inform(
            QStringLiteral("Lêer \"%1\" is suksesvol gebou").arg(BlacklistFileName));
}

void exportBlacklistToSheet(Session &session, DocumentOpener &opener)
{
    if (!written(session, BlacklistSheetName, BlacklistLayout::Spreadsheet))
        return;
    const QString path = programFile(session, BlacklistSheetName);
    if (!opener.open(path))
        session.prompt.warn(
            QStringLiteral("No program opens %1").arg(QDir::toNativeSeparators(path)));
}

void importBlacklist(Session &session)
{
    const std::optional<QString> path = chosenFile(session);
    if (!path)
        return;
    Prompt &prompt = session.prompt;
    QList<ListLine> lines;
    try {
        lines = listLines(*path);
    } catch (const Error &) {
        prompt.error(QStringLiteral("File I/O error."));
        prompt.inform(QStringLiteral("Invoer voltooi"));
        return;
    }
    const auto list = openBlacklist(session);
    QStringList skipped;
    try {
        Transaction transaction(session.databases);
        skipped = importListLines(*list, QFileInfo(*path).fileName(), lines);
        transaction.commit();
    } catch (const Error &error) {
        prompt.error(error.message());
        return;
    }
    if (!skipped.isEmpty())
        prompt.warn(skipped.join(u'\n'));
    prompt.inform(QStringLiteral("Invoer voltooi"));
}

} // namespace velder
