// The blacklist's exchange files.
#include "employees/blacklist/blacklist_file.h"

#include "core/session.h"
#include "employees/blacklist/blacklist.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_dates.h"
#include "platform/workbook/comma_lines.h"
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

// Writes the file; a failure is said and false returned.
bool written(Session &session, const QString &name, const QStringList &lines)
{
    try {
        writeAnsiLines(programFile(session, name), lines);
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

QDate dateRead(const QString &text)
{
    if (text.isEmpty())
        return {};
    const auto date = readFileDate(text);
    if (!date)
        throw Error(QStringLiteral("'%1' is not a valid date").arg(text));
    return *date;
}

void appendLine(Table &list, const QStringList &values)
{
    const QDate listed = dateRead(values.value(ValuesPerLine - 1));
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

// Appends the lines not listed yet; returns the warnings of the lines skipped.
QStringList importListLines(Table &list, const QList<QStringList> &lines)
{
    QStringList skipped;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList &values = lines[i];
        if (values.size() > ValuesPerLine) {
            skipped.append(QStringLiteral("Line %1 has more than %2 values and was not imported")
                               .arg(i + 1)
                               .arg(ValuesPerLine));
            continue;
        }
        if (values.first().isEmpty() || list.findKey({values.first()}))
            continue;
        appendLine(list, values);
    }
    return skipped;
}

// The values of the file's lines: a ".csv" file, such as "Afkeur.csv", as
// the spreadsheet program writes one, any other as "Afkeur.lys" is written,
// the marks of the program's earlier versions taken off.
QList<QStringList> listLines(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return readCommaFile(path);
    QList<QStringList> lines;
    for (const ExchangeRecord &record : readExchangeRecords(path)) {
        QStringList values;
        for (const QString &field : record.fields)
            values.append(withoutSpreadsheetMark(field));
        lines.append(values);
    }
    return lines;
}

} // namespace

QStringList blacklistLines(Session &session, BlacklistLayout layout)
{
    const bool forSheet = layout == BlacklistLayout::Spreadsheet;
    const auto list = openBlacklist(session);
    QStringList lines;
    for (list->first(); !list->eof(); list->next()) {
        QStringList values;
        for (const char *field : TextFields) {
            const QString text = list->field(QString::fromLatin1(field)).asString();
            values.append(forSheet ? spreadsheetText(text) : ownApostropheMarked(text));
        }
        const QDate listed = list->field("DatumGelys").asDate();
        values.append(fileDateText(listed));
        lines.append(forSheet ? commaLine(values) : exchangeLine(values));
    }
    return lines;
}

void exportBlacklist(Session &session)
{
    if (written(session, BlacklistFileName, blacklistLines(session, BlacklistLayout::Exchange)))
        session.prompt.inform(
            QStringLiteral("Lêer \"%1\" is suksesvol gebou").arg(BlacklistFileName));
}

void exportBlacklistToSheet(Session &session, DocumentOpener &opener)
{
    if (!written(session, BlacklistSheetName,
                 blacklistLines(session, BlacklistLayout::Spreadsheet)))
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
    QList<QStringList> lines;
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
        skipped = importListLines(*list, lines);
    } catch (const Error &error) {
        prompt.error(error.message());
        return;
    }
    if (!skipped.isEmpty())
        prompt.warn(skipped.join(u'\n'));
    prompt.inform(QStringLiteral("Invoer voltooi"));
}

} // namespace velder
