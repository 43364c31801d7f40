// The shipped SARS code list, its seeding into "Kodes" and the pickers' rows.
#include "setup/reference/sars_codes.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "setup/reference/seed_table.h"

#include <QFile>
#include <QSet>

namespace velder {

namespace {

const QString CodeListResource = QStringLiteral(":/sars_codes.csv");

QList<SarsCode> readCodeList()
{
    QFile file(CodeListResource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("Cannot read %1").arg(CodeListResource));
    QList<SarsCode> codes;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u';');
        if (parts.size() != 4)
            throw Error(QStringLiteral("%1: not a code line: %2").arg(CodeListResource, line));
        codes.append({parts[0].toInt(), parts[1], parts[2], parts[3].trimmed()});
    }
    return codes;
}

} // namespace

const QList<SarsCode> &shippedSarsCodes()
{
    static const QList<SarsCode> codes = readCodeList();
    return codes;
}

QString shippedDescription(const QString &code)
{
    for (const SarsCode &shipped : shippedSarsCodes())
        if (shipped.code == code)
            return shipped.description;
    return QString();
}

void seedSarsCodes(Databases &databases, const QString &folder, DatabaseKind database)
{
    seedMissingRows(databases, folder, CodesTable, database, [](Table &codes) {
        QSet<QString> present;
        for (codes.first(); !codes.eof(); codes.next())
            present.insert(codes.field("Kode").asString().trimmed());
        for (const SarsCode &code : shippedSarsCodes()) {
            if (present.contains(code.code))
                continue;
            codes.append();
            codes.field("Grp").setInteger(code.group);
            codes.field("Kode").setString(code.code);
            codes.field("Beskrywing").setString(code.description);
            codes.field("GrpBeskrywing").setString(code.groupDescription);
            codes.post();
        }
    });
}

QList<SarsCodeRow> readSarsCodes(Table &codes)
{
    QList<SarsCodeRow> rows;
    for (codes.first(); !codes.eof(); codes.next())
        rows.append({codes.field("Kode").asString(), codes.field("BuiteKode").asString(),
                     codes.field("Beskrywing").asString(), codes.field("Grp").asString(),
                     codes.field("GrpBeskrywing").asString()});
    return rows;
}

Table &programFolderCodes(DataModule &data)
{
    if (!data.codes.isActive())
        data.codes.setDatabaseFolder(data.session().programFolder);
    return data.codes;
}

} // namespace velder
