// The clock form's settings: every key with its file, section, kind and
// default, loaded when the form is created and written when it closes.
//
// RESET.INI and verwerk.ini are the payroll's, klok.ini the data root's.
// Texts are stored as typed, times in the long time format, lists as the
// item index, tick boxes as booleans.  A stored value that does not read as
// its kind gives a warning naming the key, and its default is used; such a
// setting is not written back, so the file keeps what it held.
#pragma once

#include "attendance/clock_text.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velder {

enum class ClockFile { Reset, Verwerk, Klok };
enum class SettingKind { Text, Time, Item, Tick, Whole };

struct ClockSettingKey {
    ClockFile file;
    QString section;
    QString key;
    SettingKind kind;
    QVariant defaultValue; // QString, QTime, int or bool by kind
};

// Every key, in the order the files list them.
const QList<ClockSettingKey> &clockSettingKeys();

inline const QString KlokSection = QStringLiteral("KLOK");
inline const QString MobileClockSection = QStringLiteral("MOBILE_CLOCK");
inline const QString BioklokSection = QStringLiteral("BIOKLOK");
inline const QString CounterSection = QStringLiteral("COUNTER");
inline const QString VerwerkFile = QStringLiteral("verwerk.ini");
inline const QString KlokFile = QStringLiteral("klok.ini");
inline const QString TellerKey = QStringLiteral("TELLER");

// Where the files lie.
struct ClockSettingFolders {
    QString payrollFolder; // RESET.INI, verwerk.ini
    QString dataRoot;      // klok.ini
};

class ClockSettings {
public:
    // Every key at its default.
    ClockSettings();
    // Only these keys, at their defaults (a window that keeps a part of them).
    explicit ClockSettings(QList<ClockSettingKey> keys);

    // Reads every key; returns a warning for each stored value that does not
    // read as its kind.
    QStringList load(const ClockSettingFolders &folders, const SystemFormats &formats);
    // Writes every key but those whose stored value could not be read.
    void save(const ClockSettingFolders &folders, const SystemFormats &formats) const;

    QString text(const QString &key) const;
    QTime time(const QString &key) const;
    int item(const QString &key) const; // item index and whole numbers
    bool ticked(const QString &key) const;
    // A value set is written at close, also for a key that could not be read.
    void set(const QString &key, const QVariant &value);

    bool loaded(const QString &key) const { return !notLoaded_.contains(key); }

private:
    const ClockSettingKey &keyNamed(const QString &name) const;

    QList<ClockSettingKey> keys_;
    QHash<QString, QVariant> values_;
    QSet<QString> notLoaded_;
};

} // namespace velder
