// Reading and writing a payroll's recorded table format.
#include "payrolls/upgrade/format_version.h"

#include "payrolls/upgrade/upgrade_steps.h"
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/files/path_lookup.h"

#include <QFileInfo>
#include <optional>

namespace velder {

namespace {

const QString VersionTable = QStringLiteral("FormatVersion");

std::optional<QString> recordedFormat(Databases &databases, const QString &folder)
{
    if (!databases.tableExists(folder, VersionTable))
        return std::nullopt;
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT Version FROM {db}.FormatVersion ORDER BY rowid LIMIT 1"));
    query.open();
    if (query.eof())
        return std::nullopt;
    return query.value(QStringLiteral("Version")).toString();
}

int stepsMarked(const QString &folder, const QList<FormatStep> &steps)
{
    int had = 0;
    while (had < steps.size() &&
           QFileInfo::exists(findCaseInsensitive(folder, steps[had].markers.last())))
        ++had;
    return had;
}

} // namespace

void recordCurrentFormat(Databases &databases, const QString &folder)
{
    recordFormat(databases, folder, currentFormat());
}

void recordFormat(Databases &databases, const QString &folder, const QString &key)
{
    databases.createTable(folder, *databases.registry().find(VersionTable));
    Query write(databases);
    write.setDatabaseFolder(folder);
    write.setSql(QStringLiteral("DELETE FROM {db}.FormatVersion"));
    write.execute();
    write.setSql(QStringLiteral("INSERT INTO {db}.FormatVersion (Version) VALUES (:version)"));
    write.bind(QStringLiteral("version"), key);
    write.execute();
}

bool hasRecordedFormat(Databases &databases, const QString &folder)
{
    return recordedFormat(databases, folder).has_value();
}

int stepsHad(Databases &databases, const QString &folder, const QList<FormatStep> &steps)
{
    const std::optional<QString> recorded = recordedFormat(databases, folder);
    if (!recorded)
        return stepsMarked(folder, steps);
    for (int i = 0; i < steps.size(); ++i)
        if (steps[i].key == *recorded)
            return i + 1;
    return int(steps.size());
}

} // namespace velder
