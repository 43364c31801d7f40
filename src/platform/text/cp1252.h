// Windows-1252 text: the "ANSI" code page of the files the program shares with
// others (INI files, declaration and bank files, question files).
//
// The conversion is our own: Latin-1 everywhere except 0x80-0x9F, where
// Windows-1252 puts the euro sign, typographic quotes and a few letters.  A
// character the code page cannot hold is written as '?', as Windows does
// without best-fit mapping.  The file helpers read and write whole files of
// lines ending in CR LF; reading accepts bare LF too.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QSaveFile;

namespace velder {

QByteArray toCp1252(const QString &text);
// The same, appended to `bytes`.
void appendCp1252(QByteArray &bytes, QStringView text);
QString fromCp1252(const QByteArray &bytes);

// The lines of a Windows-1252 file without their line ends.  Raises Error
// when the file cannot be read.
QStringList readAnsiLines(const QString &path);

// Text others may have saved as UTF-8, as editors and spreadsheet programs
// do: UTF-8 when it opens with the byte order mark, which is no part of the
// text, Windows-1252 otherwise.
QString fromCp1252OrUtf8(const QByteArray &bytes);
// The lines of such a file, as readAnsiLines reads them.
QStringList readTextLines(const QString &path);
// The same file's bytes as they stand, line ends and all.
QByteArray readAnsiText(const QString &path);

// Whether a written file is one that others may read: such a file replaces
// the old one only when complete and is on the disk when the write returns.
// A file in a folder of the caller's own, read by no one while it is written
// (the tax question and answer), is rewritten in place without waiting for
// the disk.
enum class FileLife { Shared, PrivateFolder };

// Writes the lines, each ending in CR LF; a shared file through QSaveFile, so
// that the old file stays whole until the new one is complete.  Raises Error
// on failure.
void writeAnsiLines(const QString &path, const QStringList &lines,
                    FileLife life = FileLife::Shared);
// The same for text already in Windows-1252, its lines ending in CR LF.
void writeAnsiText(const QString &path, const QByteArray &text, FileLife life = FileLife::Shared);

// The lines in Windows-1252, each ending in CR LF.
QByteArray ansiText(const QStringList &lines);

// A file in a folder of the caller's own, rewritten and read many times (a
// pay run's tax question and answer), written and read through this object
// alone: kept open and mapped into memory, a text as long as the one before
// is written and every text is read without a system call; a longer one
// takes one call, a shorter one a call that cuts the file.  The constructor
// makes the file empty; all raise Error on failure.
class KeptAnsiFile {
public:
    explicit KeptAnsiFile(const QString &path);
    ~KeptAnsiFile();
    KeptAnsiFile(const KeptAnsiFile &) = delete;
    KeptAnsiFile &operator=(const KeptAnsiFile &) = delete;
    // Text in Windows-1252, its lines ending in CR LF.
    void write(const QByteArray &text);
    // The bytes the file holds.
    QByteArray text() const;
    const QString &path() const { return path_; }

private:
    static constexpr qsizetype KeptSpan = 4096; // the mapped start of the file
    QString path_;
    int file_;
    char *mapped_ = nullptr;
    qsizetype size_ = 0;
};

// A shared file for a step that must know the file can be made before it
// changes anything else, and must leave no file when it fails: the lines go
// to a temporary name at once, and `commit()` puts the file in place.
// Without `commit()` the temporary file is removed.  Raises Error on failure.
class PendingAnsiFile {
public:
    PendingAnsiFile(const QString &path, const QStringList &lines);
    ~PendingAnsiFile();
    PendingAnsiFile(const PendingAnsiFile &) = delete;
    PendingAnsiFile &operator=(const PendingAnsiFile &) = delete;

    void commit();

private:
    QString path_;
    std::unique_ptr<QSaveFile> file_;
};

} // namespace velder
