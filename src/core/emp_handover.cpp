// Reading and writing the EMP hand-over file.
#include "core/emp_handover.h"

#include "core/session.h"
#include "platform/error.h"
#include "platform/files/whole_file.h"
#include "platform/ini/ini_file.h"
#include "platform/money/rounding.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <array>

namespace velder {

namespace {

constexpr int AmountCount = 3;
constexpr qint64 RecordSize = AmountCount * qint64(sizeof(qint64));

QString handOverPath(const QString &folder)
{
    return QDir(folder).filePath(EmpHandOverFileName);
}

QString runPath(const QString &folder)
{
    return QDir(folder).filePath(EmpHandOverRunFileName);
}

const QString RunSection = QStringLiteral("Run");

QString failure(const char *what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 %2: %3")
        .arg(QString::fromLatin1(what), QDir::toNativeSeparators(path), reason);
}

void removeFile(const QString &path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw Error(failure("Cannot remove", path, file.errorString()));
}

void saveWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitWhole(file))
        throw Error(failure("Cannot write", path, file.errorString()));
}

QByteArray recordOf(const EmpHandOver &amounts)
{
    QByteArray record(RecordSize, '\0');
    const std::array<Money, AmountCount> values = {amounts.sdl, amounts.uif, amounts.paye};
    for (int i = 0; i < AmountCount; ++i)
        qToLittleEndian<qint64>(values[i].units(), record.data() + i * sizeof(qint64));
    return record;
}

QByteArray runText(const EmpHandOverRun &run)
{
    return QStringLiteral("[%1]\r\nPeriod=%2\r\nFirst=%3\r\nLast=%4\r\nEveryPaySheet=%5\r\n"
                          "Processing=%6\r\n")
        .arg(RunSection)
        .arg(run.period)
        .arg(run.first.toString(Qt::ISODate), run.last.toString(Qt::ISODate))
        .arg(run.everyPaySheet ? 1 : 0)
        .arg(run.processing)
        .toLatin1();
}

} // namespace

QString empHandOverFolder(const Session &session)
{
    return session.payrollFolder;
}

EmpHandOver empHandOverOf(const PeriodTotals &totals)
{
    return {roundCents(totals.sdlTotal), roundCents(totals.uifTotal), totals.payeTotal};
}

// The old run goes first, so that a record never names a run it is not of.
void writeEmpHandOver(const QString &folder, const EmpHandOver &amounts, const EmpHandOverRun &run)
{
    removeFile(runPath(folder));
    saveWhole(handOverPath(folder), recordOf(amounts));
    saveWhole(runPath(folder), runText(run));
}

std::optional<EmpHandOver> readEmpHandOver(const QString &folder)
{
    const QString path = handOverPath(folder);
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw Error(failure("Cannot read", path, file.errorString()));
    const QByteArray record = file.read(RecordSize);
    if (record.size() != RecordSize)
        throw Error(failure("Cannot read", path, QStringLiteral("the file holds no whole record")));
    const auto amount = [&record](int i) {
        return Money::fromUnits(qFromLittleEndian<qint64>(record.constData() + i * sizeof(qint64)));
    };
    return EmpHandOver{amount(0), amount(1), amount(2)};
}

std::optional<EmpHandOverRun> readEmpHandOverRun(const QString &folder)
{
    const IniFile file(runPath(folder));
    EmpHandOverRun run;
    run.period = file.readInteger(RunSection, QStringLiteral("Period"), 0);
    run.first =
        QDate::fromString(file.readString(RunSection, QStringLiteral("First")), Qt::ISODate);
    run.last = QDate::fromString(file.readString(RunSection, QStringLiteral("Last")), Qt::ISODate);
    run.everyPaySheet = file.readBool(RunSection, QStringLiteral("EveryPaySheet"), false);
    run.processing = file.readString(RunSection, QStringLiteral("Processing"));
    if (run.period == 0 || !run.first.isValid() || !run.last.isValid())
        return std::nullopt;
    return run;
}

void removeEmpHandOver(const QString &folder)
{
    removeFile(handOverPath(folder));
    removeFile(runPath(folder));
}

} // namespace velder
