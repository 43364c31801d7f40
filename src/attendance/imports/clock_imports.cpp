// The clock form's imports over the punch table.
#include "attendance/imports/clock_imports.h"

#include "core/session.h"
#include "platform/clockdriver/clock_driver.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velder {

namespace {

const QString LogFilter = QStringLiteral("Attendance logs (*attlog.dat)");
const QString CsvFilter = QStringLiteral("CSV files (*.csv)");
const QString TextFilter = QStringLiteral("Text files (*.txt)");
const QString LogCaption = QStringLiteral("Get 5000A Datafile");
constexpr int ShownSkippedLines = 10;
constexpr int ClockNumberWidth = 20;       // Magneetnr
constexpr int SecondClockNumberWidth = 30; // Alfanommer

QString skippedText(const QList<int> &lines)
{
    QStringList shown;
    for (const int line : lines.mid(0, ShownSkippedLines))
        shown.append(QString::number(line));
    if (lines.size() > ShownSkippedLines)
        shown.append(QStringLiteral("..."));
    return QStringLiteral("%1 line(s) skipped (no clock number, or too short): line %2.")
        .arg(lines.size())
        .arg(shown.join(QStringLiteral(", ")));
}

} // namespace

void appendPunch(Table &punches, const ClockPunch &punch)
{
    punches.append();
    punches.field("Datum").setDate(punch.date);
    punches.field("Tyd").setTime(punch.time);
    punches.field("Magneetnr").setString(punch.clockNumber);
    punches.field("Naam").setString(punch.name);
    punches.field("Status").setString(punch.status);
}

ClockImports::ClockImports(ClockImportPlace place)
    : place_(std::move(place)), lastFolder_(place_.session.dataRoot)
{}

QString ClockImports::backupName(const QDate &day, int counter)
{
    return QStringLiteral("%1_%2.dat").arg(day.toString(QStringLiteral("yyyyMMdd"))).arg(counter);
}

int ClockImports::nextCounter(int counter)
{
    return counter >= 99 || counter < 1 ? 1 : counter + 1;
}

std::optional<QString> ClockImports::choose(const QString &caption, const QString &filter)
{
    const auto path = place_.session.prompt.chooseFile(caption, lastFolder_, filter);
    if (path)
        lastFolder_ = QFileInfo(*path).absolutePath();
    return path;
}

bool ClockImports::bringIn(const ClockFileRead &read, const QString &path)
{
    if (!read.refusal.isEmpty()) {
        place_.session.prompt.error(QStringLiteral("%1\n%2\nNothing of the file was added.")
                                        .arg(QDir::toNativeSeparators(path), read.refusal));
        return false;
    }
    Table &punches = place_.punches;
    Transaction transaction(place_.session.databases);
    for (const ClockPunch &punch : read.punches) {
        appendPunch(punches, punch);
        punches.post();
    }
    transaction.commit();
    return true;
}

void ClockImports::sayDone(const ClockFileRead &read)
{
    if (read.skippedLines.isEmpty())
        place_.session.prompt.inform(QStringLiteral("Done"));
    else
        place_.session.prompt.inform(
            QStringLiteral("Done\n%1").arg(skippedText(read.skippedLines)));
}

bool ClockImports::downloadLog(int layout, bool sayDone)
{
    return readLog(LogCaption, LogFilter, logLayout(layout), true, sayDone);
}

bool ClockImports::loadBackup(bool sayDone)
{
    return readLog(QStringLiteral("Get Backup Datafile"), QStringLiteral("Backups (*.dat)"),
                   BackupLayout, false, sayDone);
}

// A log download steps the counter and backs up the lines read; a cancelled
// chooser still fills the names.
bool ClockImports::readLog(const QString &caption, const QString &filter, const LogLayout &layout,
                           bool backUp, bool sayDone)
{
    const auto path = choose(caption, filter);
    if (!path) {
        place_.fillNames();
        return false;
    }
    int &counter = place_.backupCounter;
    if (backUp)
        counter = nextCounter(counter);
    const ClockFileRead read = readFingerprintLog(readAnsiLines(*path), layout);
    if (backUp)
        writeAnsiLines(QDir(place_.session.dataRoot)
                           .filePath(backupName(place_.session.now().date(), counter)),
                       read.backupLines);
    if (!bringIn(read, *path))
        return false;
    place_.fillNames();
    if (sayDone)
        this->sayDone(read);
    return true;
}

bool ClockImports::importFile(ClockFileKind kind)
{
    if (askDefaultNo(place_.session.prompt, ImportQuestion, QuestionKind::Warning) != Answer::Yes)
        return false;
    const bool csvChooser = kind == ClockFileKind::Csv || kind == ClockFileKind::HorusH1;
    const bool logChooser = kind == ClockFileKind::ZkTeco800;
    const auto path =
        choose(logChooser ? LogCaption : QStringLiteral("Open"), logChooser   ? LogFilter
                                                                 : csvChooser ? CsvFilter
                                                                              : TextFilter);
    if (!path)
        return false;
    const ClockFileRead read = readClockFile(kind, readAnsiLines(*path), place_.formats);
    if (!bringIn(read, *path))
        return false;
    if (kind == ClockFileKind::Csv) {
        place_.punches.first();
        place_.fillNames();
    }
    sayDone(read);
    if (kind == ClockFileKind::ZkTeco800)
        place_.fillNames();
    return true;
}

bool ClockImports::downloadCoin()
{
    const QString driver = clockDriverPath(place_.session.programFolder);
    const QString recordsPath =
        QDir(place_.session.programFolder).filePath(QStringLiteral("RECORDS.DAT"));
    downloadClockRecords(driver, recordsPath);
    if (!QFileInfo(recordsPath).isFile()) {
        place_.session.prompt.error(QStringLiteral("Clock driver %1 wrote no RECORDS.DAT.")
                                        .arg(QFileInfo(driver).fileName()));
        return false;
    }
    const ClockFileRead read =
        readClockFile(ClockFileKind::CoinRecords, readAnsiLines(recordsPath), place_.formats);
    if (!bringIn(read, recordsPath))
        return false;
    QFile::remove(recordsPath);
    place_.fillNames();
    sayDone(read);
    return true;
}

bool ClockImports::readCoin(CoinNumberField field)
{
    Prompt &prompt = place_.session.prompt;
    for (const char *question : {"Read coin and replace coin number?",
                                 "Final warning - Read coin and replace coin number?"})
        if (askDefaultNo(prompt, QString::fromLatin1(question), QuestionKind::Confirmation) !=
            Answer::Yes)
            return false;
    const bool clockNumber = field == CoinNumberField::ClockNumber;
    const QString number = readClockNumber(clockDriverPath(place_.session.programFolder),
                                           clockNumber ? ClockNumberWidth : SecondClockNumberWidth);
    Table &paySheet = place_.paySheet;
    paySheet.edit();
    paySheet.field(clockNumber ? "Magneetnr" : "Alfanommer").setString(number);
    paySheet.post();
    return true;
}

} // namespace velder
