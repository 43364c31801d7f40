// The clock settings' keys, their reading and writing.
#include "attendance/clock_settings.h"

#include "platform/error.h"
#include "setup/payroll_settings_files.h"

namespace velder {

namespace {

// The mobile app's reference point until the clerk sets his own.
const QString DefaultLatitude = QStringLiteral("-25.7461");
const QString DefaultLongitude = QStringLiteral("28.1881");

ClockSettingKey klok(const char *key, SettingKind kind, const QVariant &defaultValue)
{
    return {ClockFile::Reset, KlokSection, QString::fromLatin1(key), kind, defaultValue};
}

// A key of each shift: the first spelling for shifts 0 and 1, then the keys of
// shifts 2 and 3.
void addPerShift(QList<ClockSettingKey> &keys, const char *first, const char *other,
                 SettingKind kind, const QVariant &defaultValue)
{
    keys.append(klok(first, kind, defaultValue));
    for (int shift : {2, 3})
        keys.append({ClockFile::Reset, KlokSection,
                     QString::fromLatin1(other) + QString::number(shift), kind, defaultValue});
}

QList<ClockSettingKey> makeKeys()
{
    QList<ClockSettingKey> keys;
    addPerShift(keys, "ETETEE", "ETETEE", SettingKind::Text, QStringLiteral("60"));
    addPerShift(keys, "MINURE", "MINURE", SettingKind::Text, QStringLiteral("6"));
    addPerShift(keys, "VOLURE", "VOLURE", SettingKind::Text, QStringLiteral("45"));
    keys.append(klok("DOUBLE", SettingKind::Text, QStringLiteral("6")));
    keys.append(klok("HOLIDAY", SettingKind::Tick, false));
    keys.append(klok("HOLIDAYACC", SettingKind::Item, 0));
    keys.append(klok("ALLOWINCE", SettingKind::Text, QStringLiteral("30")));
    addPerShift(keys, "STARTINGTIME", "STARTING", SettingKind::Time, QTime(8, 0));
    addPerShift(keys, "CLOSINGTIME", "CLOSING", SettingKind::Time, QTime(17, 0));
    addPerShift(keys, "CLOCKLUNCH", "CLOCKLUNCH", SettingKind::Item, 0);
    keys.append(klok("NEXTDAY", SettingKind::Item, 0));
    keys.append(klok("AUTOCALC", SettingKind::Tick, true));
    const struct {
        const char *key;
        QTime time;
    } timeSlots[] = {{"V_IN1", QTime(7, 0)},   {"V_IN2", QTime(9, 0)},   {"V_IN3", QTime(7, 0)},
                     {"V_IN4", QTime(9, 0)},   {"V_UIT1", QTime(17, 0)}, {"V_UIT2", QTime(18, 0)},
                     {"V_UIT3", QTime(17, 0)}, {"V_UIT4", QTime(18, 0)}};
    for (const auto &slot : timeSlots)
        keys.append(klok(slot.key, SettingKind::Time, slot.time));
    keys.append({ClockFile::Reset, MobileClockSection, QStringLiteral("FILENAME"),
                 SettingKind::Text, QString()});
    keys.append({ClockFile::Reset, MobileClockSection, QStringLiteral("LATITUDE"),
                 SettingKind::Text, DefaultLatitude});
    keys.append({ClockFile::Reset, MobileClockSection, QStringLiteral("LONGITUDE"),
                 SettingKind::Text, DefaultLongitude});
    for (int box = 1; box <= 4; ++box)
        keys.append({ClockFile::Verwerk, BioklokSection, QStringLiteral("STUKW%1").arg(box),
                     SettingKind::Tick, false});
    keys.append({ClockFile::Klok, CounterSection, TellerKey, SettingKind::Whole, 1});
    return keys;
}

IniFile fileOf(ClockFile file, const ClockSettingFolders &folders)
{
    switch (file) {
    case ClockFile::Reset:
        return inFolder(folders.payrollFolder, ResetFile);
    case ClockFile::Verwerk:
        return inFolder(folders.payrollFolder, VerwerkFile);
    case ClockFile::Klok:
        break;
    }
    return inFolder(folders.dataRoot, KlokFile);
}

QString fileName(ClockFile file)
{
    switch (file) {
    case ClockFile::Reset:
        return ResetFile;
    case ClockFile::Verwerk:
        return VerwerkFile;
    case ClockFile::Klok:
        break;
    }
    return KlokFile;
}

std::optional<int> readWhole(const QString &text)
{
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional<int>(value) : std::nullopt;
}

// The stored text as the key's kind; nothing when it does not read as one.
std::optional<QVariant> readAs(const ClockSettingKey &key, const QString &stored,
                               const SystemFormats &formats)
{
    switch (key.kind) {
    case SettingKind::Text:
        return QVariant(stored);
    case SettingKind::Time:
        if (const auto time = formats.readTime(stored))
            return QVariant(*time);
        return std::nullopt;
    case SettingKind::Item:
    case SettingKind::Whole:
        if (const auto whole = readWhole(stored))
            return QVariant(*whole);
        return std::nullopt;
    case SettingKind::Tick:
        if (const auto whole = readWhole(stored))
            return QVariant(*whole != 0);
        return std::nullopt;
    }
    return std::nullopt;
}

QString defaultText(const ClockSettingKey &key, const SystemFormats &formats)
{
    switch (key.kind) {
    case SettingKind::Time:
        return formats.timeText(key.defaultValue.toTime());
    case SettingKind::Tick:
        return key.defaultValue.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return key.defaultValue.toString();
    }
}

} // namespace

const QList<ClockSettingKey> &clockSettingKeys()
{
    static const QList<ClockSettingKey> keys = makeKeys();
    return keys;
}

ClockSettings::ClockSettings() : ClockSettings(clockSettingKeys()) {}

ClockSettings::ClockSettings(QList<ClockSettingKey> keys) : keys_(std::move(keys))
{
    for (const ClockSettingKey &key : keys_)
        values_.insert(key.key, key.defaultValue);
}

const ClockSettingKey &ClockSettings::keyNamed(const QString &name) const
{
    for (const ClockSettingKey &key : keys_)
        if (key.key == name)
            return key;
    throw Error(QStringLiteral("The clock setting %1 is not known.").arg(name));
}

QStringList ClockSettings::load(const ClockSettingFolders &folders, const SystemFormats &formats)
{
    QStringList warnings;
    notLoaded_.clear();
    for (const ClockSettingKey &key : keys_) {
        const IniFile file = fileOf(key.file, folders);
        values_.insert(key.key, key.defaultValue);
        const QString marker = QStringLiteral("\x01");
        const QString stored = file.readString(key.section, key.key, marker);
        if (stored == marker)
            continue;
        if (const auto value = readAs(key, stored, formats)) {
            values_.insert(key.key, *value);
            continue;
        }
        notLoaded_.insert(key.key);
        warnings.append(
            QStringLiteral("%1 [%2] %3: \"%4\" cannot be read; %5 is used.")
                .arg(fileName(key.file), key.section, key.key, stored, defaultText(key, formats)));
    }
    return warnings;
}

void ClockSettings::save(const ClockSettingFolders &folders, const SystemFormats &formats) const
{
    for (const ClockSettingKey &key : keys_) {
        if (notLoaded_.contains(key.key))
            continue;
        IniFile file = fileOf(key.file, folders);
        const QVariant &value = values_.value(key.key);
        switch (key.kind) {
        case SettingKind::Text:
            file.writeString(key.section, key.key, value.toString());
            break;
        case SettingKind::Time:
            file.writeString(key.section, key.key, formats.timeText(value.toTime()));
            break;
        case SettingKind::Item:
        case SettingKind::Whole:
            file.writeInteger(key.section, key.key, value.toInt());
            break;
        case SettingKind::Tick:
            file.writeBool(key.section, key.key, value.toBool());
            break;
        }
    }
}

QString ClockSettings::text(const QString &key) const
{
    return values_.value(keyNamed(key).key).toString();
}

QTime ClockSettings::time(const QString &key) const
{
    return values_.value(keyNamed(key).key).toTime();
}

int ClockSettings::item(const QString &key) const
{
    return values_.value(keyNamed(key).key).toInt();
}

bool ClockSettings::ticked(const QString &key) const
{
    return values_.value(keyNamed(key).key).toBool();
}

void ClockSettings::set(const QString &key, const QVariant &value)
{
    values_.insert(keyNamed(key).key, value);
    notLoaded_.remove(key);
}

} // namespace velder
