// Settings files (*.INI) read and written the way the Windows profile
// functions do, which is what the program's files were made with.
//
// Section and key names match without regard to case and keep the spelling
// they were first written with; a value is the rest of its line after the
// first '=', blanks around it trimmed, and one pair of quotes around the whole
// value dropped.  Lines the program does not know (comments, other keys, stray
// text) stay as they were, in their order.  Every call sees the file as it is
// now and every write saves at once, so two objects on one file, or two
// computers on one shared folder, see each other's changes: a call reads the
// file again only when its size, time or identity changed (or it had changed
// too shortly before the last reading to trust its time), and otherwise uses
// the lines it read before.  Files are
// Windows-1252 with CR LF line ends, and the file name matches an existing
// file in any case.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class IniFile {
public:
    // When the lines are taken from the file: at every call, as above, or at
    // the first call only, for a reader that takes many keys of the file as
    // it stood at one moment (a write still starts from the file as it is).
    enum class Reading { EveryCall, Once };

    explicit IniFile(const QString &path, Reading reading = Reading::EveryCall);

    // The value of the key, or defaultValue when the key (or the file) is not
    // there; a key with nothing after its '=' gives an empty string.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = {}) const;
    // The integer the value starts with (an optional sign, then digits);
    // defaultValue when it starts with no digit at all.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // True for any integer but 0; defaultValue when the value is no integer.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // Each write saves the file; a missing file is created.  A new key goes at
    // the end of its section, a new section at the end of the file.  A value
    // holding CR or LF is refused (Error): it would add lines of its own.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    bool sectionExists(const QString &section) const;
    // Names in the file's order and first spelling, each once.
    QStringList keys(const QString &section) const;
    QStringList sections() const;

    // Removes the section with every line in it.
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

private:
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString filePath() const;
    QStringList load() const;
    QStringList linesToEdit() const;
    void save(const QStringList &lines) const;

    // What the lines were read from, to tell whether the file changed since.
    struct FileStamp {
        QString path;
        QString identity; // empty while the file is missing
        qint64 size = 0;
        qint64 modified = 0; // milliseconds since the epoch
        bool operator==(const FileStamp &) const = default;
    };
    struct ReadLines {
        FileStamp stamp;
        qint64 readAt = 0; // milliseconds since the epoch, taken before the stamp
        QStringList lines;
    };

    QString folder_;
    QString name_;
    Reading reading_;
    mutable std::optional<ReadLines> read_;
};

} // namespace velder
