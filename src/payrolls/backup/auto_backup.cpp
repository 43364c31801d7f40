// The automatic backup's counter, archive name and archive.
#include "payrolls/backup/auto_backup.h"

#include "core/session.h"
#include "payrolls/backup/payroll_archive.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/prompt/prompt.h"

#include <QDir>

namespace velder {

namespace {

const QString SettingsFile = QStringLiteral("Autobackup.ini");
const QString Section = QStringLiteral("AUTOBACKUP");
const QString CounterKey = QStringLiteral("TELLER");

// The counter starts at 9, so the first backup ever is number 10; after 99
// (or a number out of range) it is 1.
constexpr int FirstCounter = 9;
constexpr int LastNumber = 99;

int nextNumber(int last)
{
    return last >= 0 && last < LastNumber ? last + 1 : 1;
}

QString archiveName(const QString &payroll, int number)
{
    return QStringLiteral("%1_autobk_%2.zip").arg(payroll).arg(number);
}

} // namespace

void rememberOpenedPayroll(const QString &dataRoot, const QString &payroll)
{
    IniFile(QDir(dataRoot).filePath(SettingsFile))
        .writeString(Section, QStringLiteral("STELSEL"), payroll);
}

void makeAutoBackup(Session &session, const QString &payroll)
{
    IniFile settings(QDir(session.programFolder).filePath(SettingsFile));
    const int number = nextNumber(settings.readInteger(Section, CounterKey, FirstCounter));
    try {
        writePayrollArchive(session.databases, {session.dataRoot, payroll},
                            QDir(session.programFolder).filePath(archiveName(payroll, number)));
        settings.writeInteger(Section, CounterKey, number);
    } catch (const Error &error) {
        session.prompt.error(QStringLiteral("Exception: ") + error.message());
        return;
    }
    session.prompt.inform(QStringLiteral("Auto backup complete"));
}

} // namespace velder
