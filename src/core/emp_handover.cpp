// Reading and writing the EMP hand-over file.
#include "core/emp_handover.h"

#include "core/session.h"
#include "platform/error.h"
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

QString failure(const char *what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 %2: %3")
        .arg(QString::fromLatin1(what), QDir::toNativeSeparators(path), reason);
}

} // namespace

QString empHandOverFolder(const Session &session)
{
    return session.PayrollFolder;
}

EmpHandOver empHandOverOf(const PeriodTotals &totals)
{
    return {RoundCents(totals.SdlTotal), RoundCents(totals.UifTotal), totals.PayeTotal};
}

void writeEmpHandOver(const QString &folder, const EmpHandOver &amounts)
{
    std::array<char, RecordSize> record{};
    const std::array<Money, AmountCount> values = {amounts.sdl, amounts.uif, amounts.paye};
    for (int i = 0; i < AmountCount; ++i)
        qToLittleEndian<qint64>(values[i].units(), record.data() + i * sizeof(qint64));
    const QString path = handOverPath(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(record.data(), RecordSize) != RecordSize ||
        !file.commit())
        throw Error(failure("Cannot write", path, file.errorString()));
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

} // namespace velder
