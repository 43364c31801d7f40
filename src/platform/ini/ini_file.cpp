// The profile semantics over the file's lines: each call takes the lines
// (read again when the file changed), finds its section and key by parsing
// them, and saves the edited list.
#include "platform/ini/ini_file.h"

#include "platform/error.h"
#include "platform/files/folder_exchange.h"
#include "platform/files/path_lookup.h"
#include "platform/text/cp1252.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace velder {

namespace {

// One line as the profile functions see it.
struct Line {
    enum class Kind { Section, Key, Other };
    Kind kind = Kind::Other;
    QString name;
    QString value;
};

Line parse(const QString &text)
{
    const QString line = text.trimmed();
    if (line.startsWith(u'[')) {
        const qsizetype close = line.lastIndexOf(u']');
        const qsizetype end = close > 0 ? close : line.size();
        return {Line::Kind::Section, line.mid(1, end - 1).trimmed(), {}};
    }
    const qsizetype equals = line.indexOf(u'=');
    if (line.startsWith(u';') || equals <= 0)
        return {};
    return {Line::Kind::Key, line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isSection(const QString &text)
{
    return parse(text).kind == Line::Kind::Section;
}

bool isKey(const Line &line, const QString &key)
{
    return line.kind == Line::Kind::Key && sameName(line.name, key);
}

QString sectionLine(const QString &section)
{
    return QString(u'[') + section + u']';
}

QString keyLine(const QString &key, const QString &value)
{
    return key + u'=' + value;
}

// A section's header and the lines after it up to the next header.
struct Span {
    qsizetype header;
    qsizetype end;
};

qsizetype nextHeader(const QStringList &lines, qsizetype from)
{
    while (from < lines.size() && !isSection(lines[from]))
        ++from;
    return from;
}

// The first section of that name: Windows never looks at a later duplicate.
std::optional<Span> findSection(const QStringList &lines, const QString &section)
{
    for (qsizetype at = nextHeader(lines, 0); at < lines.size(); at = nextHeader(lines, at + 1)) {
        if (sameName(parse(lines[at]).name, section))
            return Span{at, nextHeader(lines, at + 1)};
    }
    return std::nullopt;
}

std::optional<qsizetype> findKey(const QStringList &lines, Span span, const QString &key)
{
    for (qsizetype at = span.header + 1; at < span.end; ++at) {
        if (isKey(parse(lines[at]), key))
            return at;
    }
    return std::nullopt;
}

// Where a new key goes: after the section's last line that is not blank, so
// the blank line that parts it from the next section stays in place.
qsizetype endOfContent(const QStringList &lines, Span span)
{
    qsizetype at = span.end;
    while (at > span.header + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    return at;
}

// Windows drops one pair of matching quotes around the whole value.
QString unquoted(const QString &value)
{
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    return quoted ? value.mid(1, value.size() - 2) : value;
}

std::optional<int> leadingInteger(const QString &text)
{
    const bool negative = text.startsWith(u'-');
    qsizetype at = negative || text.startsWith(u'+') ? 1 : 0;
    const qsizetype firstDigit = at;
    // Counted on past the end of int's range only far enough to saturate.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        magnitude = std::min(magnitude * 10 + (text[at].unicode() - u'0'), limit);
    if (at == firstDigit)
        return std::nullopt;
    if (negative)
        return int(-magnitude);
    return int(std::min(magnitude, limit - 1));
}

void appendUnique(QStringList &names, const QString &name)
{
    if (!names.contains(name, Qt::CaseInsensitive))
        names.append(name);
}

// A line break in a value would end its line and start keys of its own.
void refuseLineBreaks(const QString &section, const QString &key, const QString &value)
{
    if (value.contains(u'\r') || value.contains(u'\n'))
        throw Error(
            QStringLiteral("The value of %1 in [%2] cannot hold a line break.").arg(key, section));
}

// File systems keep times as coarsely as two seconds (FAT): a file modified
// that shortly before it was read may change again without its time changing,
// so its lines are trusted only once it was older than that when read.
constexpr qint64 TimeGrain = 2000; // milliseconds

} // namespace

IniFile::IniFile(const QString &path, Reading reading)
    : folder_(QFileInfo(path).path()), name_(QFileInfo(path).fileName()), reading_(reading)
{}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    return text ? leadingInteger(*text).value_or(defaultValue) : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    refuseLineBreaks(section, key, value);
    QStringList lines = linesToEdit();
    const std::optional<Span> span = findSection(lines, section);
    if (!span) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines << sectionLine(section) << keyLine(key, value);
    } else if (const std::optional<qsizetype> at = findKey(lines, *span, key)) {
        lines[*at] = keyLine(parse(lines[*at]).name, value);
    } else {
        lines.insert(endOfContent(lines, *span), keyLine(key, value));
    }
    save(lines);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(load(), section).has_value();
}

QStringList IniFile::keys(const QString &section) const
{
    const QStringList lines = load();
    QStringList names;
    if (const std::optional<Span> span = findSection(lines, section)) {
        for (qsizetype at = span->header + 1; at < span->end; ++at) {
            const Line line = parse(lines[at]);
            if (line.kind == Line::Kind::Key)
                appendUnique(names, line.name);
        }
    }
    return names;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const QString &text : load()) {
        const Line line = parse(text);
        if (line.kind == Line::Kind::Section)
            appendUnique(names, line.name);
    }
    return names;
}

void IniFile::eraseSection(const QString &section)
{
    QStringList lines = linesToEdit();
    bool erased = false;
    while (const std::optional<Span> span = findSection(lines, section)) {
        lines.remove(span->header, span->end - span->header);
        erased = true;
    }
    if (erased)
        save(lines);
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    QStringList lines = linesToEdit();
    const std::optional<Span> span = findSection(lines, section);
    if (!span)
        return;
    const qsizetype before = lines.size();
    for (qsizetype at = span->end - 1; at > span->header; --at) {
        if (isKey(parse(lines[at]), key))
            lines.remove(at);
    }
    if (lines.size() != before)
        save(lines);
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const QStringList lines = load();
    const std::optional<Span> span = findSection(lines, section);
    if (!span)
        return std::nullopt;
    const std::optional<qsizetype> at = findKey(lines, *span, key);
    if (!at)
        return std::nullopt;
    return unquoted(parse(lines[*at]).value);
}

QString IniFile::filePath() const
{
    return findCaseInsensitive(folder_, name_);
}

QStringList IniFile::load() const
{
    if (reading_ == Reading::Once && read_)
        return read_->lines;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QString path = filePath();
    const QFileInfo file(path);
    const FileStamp stamp{path, fileIdentity(path), file.size(),
                          file.lastModified().toMSecsSinceEpoch()};
    const bool unchanged =
        read_ && read_->stamp == stamp && stamp.modified < read_->readAt - TimeGrain;
    if (!unchanged)
        read_ =
            ReadLines{stamp, now, stamp.identity.isEmpty() ? QStringList() : readAnsiLines(path)};
    return read_->lines;
}

QStringList IniFile::linesToEdit() const
{
    if (reading_ == Reading::Once)
        read_.reset(); // an edit starts from the file as it is now, not as first read
    return load();
}

void IniFile::save(const QStringList &lines) const
{
    read_.reset();
    writeAnsiLines(filePath(), lines);
}

} // namespace velder
