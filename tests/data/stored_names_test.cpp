// The glossary of stored names, docs/stored-names.md, has a line for every
// field of the catalogue, names no table or field the catalogue lacks, and
// says a field is read or written by no operation only where no source does.
#include "data/table_catalogue.h"
#include "platform/db/schema/schema_registry.h"
#include "support/test_source_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

using namespace velder;

namespace {

// A table is known by its name together with its database, since the same name may be declared in
// more than one of them.
struct TableName {
    QString name;
    DatabaseKind database = DatabaseKind::Payroll;
};

// One "## `TABLE` — database" section of the glossary.
struct Section {
    TableName table;
    int line = 0;
    QString room; // source folder, "src/employees"
    // Set when the section refers to another table for its fields; that table's fields then count
    // as explained here too.
    std::optional<TableName> sameFieldsAs;
    // Kept in the glossary's own spelling for the messages; comparisons are made in lower case.
    QStringList fieldLines;              // each field a row names, families spelt out
    QList<std::pair<int, QString>> rows; // line number and text of each field row
};

// The one list of databases for this file: headings are read with it, messages are worded with it
// and the tests loop over it. A database without an entry here would not be checked, and the
// phrases must agree with the ones in the sameFields pattern.
const struct {
    const char *words;
    DatabaseKind database;
} DatabaseWords[] = {{"payroll folder", DatabaseKind::Payroll},
                     {"program folder", DatabaseKind::ProgramFolder},
                     {"data root", DatabaseKind::DataRoot}};

// The words must match exactly; anything else gives an empty result, which glossarySections
// reports as a failure.
std::optional<DatabaseKind> databaseNamed(const QString &words)
{
    for (const auto &entry : DatabaseWords)
        if (words == QLatin1String(entry.words))
            return entry.database;
    return std::nullopt;
}

QString tableHeading(const TableName &table)
{
    for (const auto &entry : DatabaseWords)
        if (entry.database == table.database)
            return table.name + QStringLiteral(" (") + QLatin1String(entry.words) + u')';
    return table.name;
}

// `Hoev1`..`Hoev10` is every name from the first to the last, the one number
// that differs counted up (zero-padded as the first is: `Kode01`..`Kode20`);
// empty when the two do not make a family.
QStringList numberedFamily(const QString &first, const QString &last)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d+$"));
    // A name may hold several numbers, so each is tried as the one that counts. For `A1B1`..`A1B9`
    // the first try needs the last name to end in "B1" and fails; the second finds the shared
    // start "A1B" and counts from 1 to 9.
    for (auto numbers = number.globalMatch(first); numbers.hasNext();) {
        const QRegularExpressionMatch firstNumber = numbers.next();
        const QString before = first.left(firstNumber.capturedStart());
        const QString after = first.mid(firstNumber.capturedEnd());
        // The size check keeps at least one character between the shared start and end, so the two
        // can't overlap in a short last name.
        if (!last.startsWith(before) || !last.endsWith(after) ||
            last.size() <= before.size() + after.size())
            continue;
        const QString lastNumber =
            last.mid(before.size(), last.size() - before.size() - after.size());
        // What is left between start and end must be a number and nothing else: `Hoev1`..`HoevX2`
        // leaves "X2" and makes no family.
        if (!digitsOnly.match(lastNumber).hasMatch())
            continue;
        // Padding applies only when the first number starts with a zero: `Kode01` gives a width of
        // 2, so 9 becomes "09", while `Hoev1` gives 0 and 9 stays "9".
        const int width =
            firstNumber.captured().startsWith(u'0') ? firstNumber.capturedLength() : 0;
        QStringList names;
        for (int n = firstNumber.captured().toInt(); n <= lastNumber.toInt(); ++n)
            names << before + QString::number(n).rightJustified(width, u'0') + after;
        // A range that runs backwards gives no names and one that ends where it starts gives a
        // single name; neither counts as a family.
        if (names.size() > 1)
            return names;
    }
    return {};
}

// The fields a row's first cell names: `A`, `B` or a family `A1`..`A9`.
QStringList fieldsOfRow(const QString &row, int line)
{
    // The second group is filled only for a range written with two dots between its names; it
    // stays empty for a name on its own.
    static const QRegularExpression name(QStringLiteral("`([^`]+)`(?:\\.\\.`([^`]+)`)?"));
    // Skips the "| " that opens the row and stops at the next " | ", so names quoted in the row's
    // explanation aren't taken for its fields.
    const QString firstCell = row.mid(2, row.indexOf(QLatin1String(" | "), 2) - 2);
    QStringList fields;
    for (auto names = name.globalMatch(firstCell); names.hasNext();) {
        const QRegularExpressionMatch match = names.next();
        if (match.captured(2).isEmpty()) {
            fields << match.captured(1);
            continue;
        }
        const QStringList family = numberedFamily(match.captured(1), match.captured(2));
        // A bad range is reported with its line and adds no fields. Reading goes on, so one run
        // can show several mistakes.
        EXPECT_FALSE(family.isEmpty())
            << "line " << line << ": not a numbered family: " << match.captured().toStdString();
        fields << family;
    }
    return fields;
}

// Reads the glossary line by line. A heading opens a section, and the lines after it add to that
// section until the next heading.
QList<Section> glossarySections()
{
    QFile file(testSourceFile(QStringLiteral("../docs/stored-names.md")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    static const QRegularExpression heading(QStringLiteral("^## `([^`]+)` — (.+)$"));
    static const QRegularExpression room(QStringLiteral("^Room: `([^`]+)`\\."));
    static const QRegularExpression sameFields(QStringLiteral(
        "Same fields as `([^`]+)` of the (payroll folder|program folder|data root)"));
    QList<Section> sections;
    int lineNumber = 0;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++lineNumber;
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            // An unknown database fails the test here but is then read as the payroll folder, so
            // the rest of the glossary is still parsed.
            const std::optional<DatabaseKind> database = databaseNamed(match.captured(2));
            EXPECT_TRUE(database) << "line " << lineNumber
                                  << ": no database: " << line.toStdString();
            Section section;
            section.table = {match.captured(1), database.value_or(DatabaseKind::Payroll)};
            section.line = lineNumber;
            sections.append(section);
            continue;
        }
        // The text before the first heading belongs to no table.
        if (sections.isEmpty())
            continue;
        Section &section = sections.last();
        if (const QRegularExpressionMatch match = room.match(line); match.hasMatch())
            section.room = match.captured(1);
        // The value can be taken without a check because the pattern allows only the three phrases
        // that databaseNamed knows.
        if (const QRegularExpressionMatch match = sameFields.match(line); match.hasMatch())
            section.sameFieldsAs = TableName{match.captured(1), *databaseNamed(match.captured(2))};
        // Only rows that begin with a name in backticks are field rows, which leaves out a table's
        // header and its separator line.
        if (line.startsWith(QLatin1String("| `"))) {
            section.fieldLines << fieldsOfRow(line, lineNumber);
            section.rows.append({lineNumber, line});
        }
    }
    return sections;
}

// The table itself, not the payroll table a data-root name falls back to.
std::optional<TableDef> catalogueTable(const TableName &table)
{
    // Table names are compared with their exact case, unlike field names.
    for (const TableDef &declared : tableCatalogue().tables(table.database))
        if (declared.name == table.name)
            return declared;
    return std::nullopt;
}

// Field names are matched without regard to case, so both sides of a comparison go through here or
// through toLower.
QSet<QString> lowerCase(const QStringList &names)
{
    QSet<QString> lower;
    for (const QString &name : names)
        lower.insert(name.toLower());
    return lower;
}

QStringList fieldNames(const TableDef &table)
{
    QStringList names;
    for (const FieldDef &field : table.fields)
        names << field.name;
    return names;
}

// What a row of the glossary says no operation does with its fields.
struct Untouched {
    bool read = false;
    bool written = false;
};

// Reads the claim from the row's wording. "Nothing" and the like must stand in lower case, as the
// patterns do, and a row with none of these phrases claims nothing.
Untouched untouchedBy(const QString &row)
{
    // The explanation starts after the first " | ", and the 3 is the length of that separator.
    const QString meaning = row.mid(row.indexOf(QLatin1String(" | "), 2) + 3);
    // The joint phrase needs its own pattern: "no operation reads or writes it" contains neither
    // "no operation reads it" nor "no operation writes it", so the two patterns below would miss
    // it.
    static const QRegularExpression neither(
        QStringLiteral("(no operation( of the system)?|nothing) reads or writes it"));
    static const QRegularExpression notRead(
        QStringLiteral("read by no operation|(no operation( of the system)?|nothing) reads it"));
    static const QRegularExpression notWritten(QStringLiteral(
        "written by no operation|(no operation( of the system)?|nothing) writes it"));
    const bool both = neither.match(meaning).hasMatch();
    return {both || notRead.match(meaning).hasMatch(),
            both || notWritten.match(meaning).hasMatch()};
}

// A place in src that reads or writes a stored name.
struct SourceUse {
    QString place; // "src/…/file.cpp:12"
    bool writes = false;
};

// The files that give the tables their shape: the catalogue's declarations and
// the upgrade that brings an older payroll to them.
bool givesShape(const QString &relativePath)
{
    // These files are left out of the search because declaring or upgrading a field means naming
    // it, which is not a use by an operation.
    return relativePath.endsWith(QLatin1String("_tables.cpp")) ||
           relativePath.startsWith(QLatin1String("src/payrolls/upgrade/"));
}

// Every use in src, outside the files that give the shape, of the given names
// (lower case): a name as a whole string literal, or as a word of an SQL
// statement's literal.  A literal followed by .set…, or an UPDATE or INSERT
// statement, writes; any other use (a value taken, a list copied, a grid
// shown) reads.
QHash<QString, QList<SourceUse>> sourceUses(const QSet<QString> &names)
{
    // Takes in escaped characters, so a \" inside a literal does not end it.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression sql(QStringLiteral("\\b(SELECT|UPDATE|INSERT|DELETE)\\b"));
    static const QRegularExpression sqlWrite(QStringLiteral("\\b(UPDATE|INSERT)\\b"));
    static const QRegularExpression word(QStringLiteral("\\w+"));
    // Matched against the text right after the literal: in field("Kode").setString the closing
    // bracket is skipped and ".set" is found, so that is a write, while field("Kode").asString is
    // a read.
    static const QRegularExpression setter(QStringLiteral("^[)\\]\\s]*\\.\\s*set"));
    const QDir root(QDir(testSourceFile(QStringLiteral(".."))).absolutePath());
    QHash<QString, QList<SourceUse>> uses;
    QDirIterator files(root.filePath(QStringLiteral("src")),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // The path is taken relative to the root because givesShape compares it with a prefix that
        // begins with "src/".
        const QString path = root.relativeFilePath(files.next());
        if (givesShape(path))
            continue;
        QFile file(root.filePath(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        int lineNumber = 0;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            ++lineNumber;
            for (auto found = literal.globalMatch(line); found.hasNext();) {
                const QRegularExpressionMatch match = found.next();
                const QString text = match.captured(1);
                // The whole literal is looked up first, which also finds field names with spaces,
                // such as "ID nommer"; the words are added only for SQL.
                QStringList named{text};
                bool writes = setter.match(line.mid(match.capturedEnd())).hasMatch();
                if (sql.match(text).hasMatch()) {
                    // For SQL the statement's verb decides and replaces what the setter pattern
                    // found: the names in a SELECT are read, those in an UPDATE or INSERT are
                    // written.
                    writes = sqlWrite.match(text).hasMatch();
                    for (auto words = word.globalMatch(text); words.hasNext();)
                        named << words.next().captured();
                }
                for (const QString &name : named)
                    if (names.contains(name.toLower()))
                        uses[name.toLower()].append(
                            {path + u':' + QString::number(lineNumber), writes});
            }
        }
    }
    return uses;
}

} // namespace

TEST(StoredNames, EveryFieldOfTheCatalogueHasItsLine)
{
    // Held in a variable for the whole test because found points into this list.
    const QList<Section> sections = glossarySections();
    for (const auto &entry : DatabaseWords) {
        for (const TableDef &table : tableCatalogue().tables(entry.database)) {
            const TableName name{table.name, entry.database};
            SCOPED_TRACE(tableHeading(name).toStdString());
            const Section *found = nullptr;
            for (const Section &section : sections) {
                if (section.table.name == name.name && section.table.database == name.database) {
                    // A second section for the same table is a failure; the search goes on and the
                    // later one is used.
                    EXPECT_EQ(found, nullptr) << "a second section at line " << section.line;
                    found = &section;
                }
            }
            // Without a section there is nothing to compare, so the failure is recorded and the
            // next table is taken.
            if (!found) {
                ADD_FAILURE() << "no section";
                continue;
            }
            QSet<QString> explained = lowerCase(found->fieldLines);
            // The other table's fields come from the catalogue, not from its glossary section, so
            // a reference counts for one step and does not follow further references.
            if (found->sameFieldsAs) {
                if (const std::optional<TableDef> model = catalogueTable(*found->sameFieldsAs))
                    explained.unite(lowerCase(fieldNames(*model)));
            }
            for (const FieldDef &field : table.fields)
                EXPECT_TRUE(explained.contains(field.name.toLower()))
                    << "no line for " << field.name.toStdString();
        }
    }
}

// The check in the other direction: what the glossary names must exist in the catalogue, so a
// renamed or dropped field can't leave an old line behind.
TEST(StoredNames, NamesOnlyTablesAndFieldsOfTheCatalogueWithTheRoomThatDeclaresThem)
{
    for (const Section &section : glossarySections()) {
        SCOPED_TRACE(("line " + QString::number(section.line) + u' ' + tableHeading(section.table))
                         .toStdString());
        const std::optional<TableDef> table = catalogueTable(section.table);
        if (!table) {
            ADD_FAILURE() << "not a table of the catalogue";
            continue;
        }
        if (section.sameFieldsAs) {
            EXPECT_TRUE(catalogueTable(*section.sameFieldsAs))
                << "same fields as a table the catalogue lacks: "
                << tableHeading(*section.sameFieldsAs).toStdString();
        }
        const QSet<QString> declared = lowerCase(fieldNames(*table));
        // Also catches a field that has its own row and is named again by a family such as
        // `Hoev1`..`Hoev10`.
        QSet<QString> seen;
        for (const QString &field : section.fieldLines) {
            EXPECT_TRUE(declared.contains(field.toLower()))
                << "no such field: " << field.toStdString();
            EXPECT_FALSE(seen.contains(field.toLower())) << "two lines for " << field.toStdString();
            seen.insert(field.toLower());
        }
        // the room is the folder whose source declares the table by name
        const QDir room(testSourceFile(QStringLiteral("../") + section.room));
        bool declaredThere = false;
        // Lists just the room's own folder, not the folders below it.
        for (const QString &source : room.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
            QFile file(room.filePath(source));
            // The name is searched for with its quotation marks, so a table is not found inside a
            // longer name: "Bstaat" does not match "Bstaat1".
            if (file.open(QIODevice::ReadOnly) &&
                file.readAll().contains(('"' + section.table.name + '"').toUtf8()))
                declaredThere = true;
        }
        EXPECT_TRUE(declaredThere)
            << "no source of room " << section.room.toStdString() << " names the table";
    }
}

// Only a name no other table has can be told apart in the source: for a
// shared name the glossary's word is the writer's to keep true.
TEST(StoredNames, AFieldSaidToBeReadOrWrittenByNoOperationIsNotInTheSource)
{
    const QList<Section> sections = glossarySections();
    // Maps each field to the names of the tables that have it. Because it is a set of names, a
    // table declared under the same name in two databases counts once, and its fields still pass
    // as belonging to one table.
    QHash<QString, QSet<QString>> tablesOfField;
    for (const auto &entry : DatabaseWords)
        for (const TableDef &table : tableCatalogue().tables(entry.database))
            for (const FieldDef &field : table.fields)
                tablesOfField[field.name.toLower()].insert(table.name.toLower());
    struct Claim {
        int line;
        QString field;
        Untouched untouched;
    };
    QList<Claim> claims;
    QSet<QString> names;
    for (const Section &section : sections)
        for (const auto &[line, row] : section.rows) {
            // Rows that claim nothing are skipped, so the source is searched only for names that
            // have something to disprove.
            const Untouched untouched = untouchedBy(row);
            if (!untouched.read && !untouched.written)
                continue;
            for (const QString &field : fieldsOfRow(row, line))
                if (tablesOfField.value(field.toLower()).size() == 1) {
                    // The table's name is put in front for the failure message; the loop at the
                    // end cuts it off again at the first dot to look up the field.
                    claims.append({line, section.table.name + u'.' + field, untouched});
                    names.insert(field.toLower());
                }
        }
    // Without any claims the loops below would have nothing to check and the test would pass, for
    // instance after the glossary was reworded.
    ASSERT_FALSE(claims.isEmpty()) << "no claim found: the phrases changed";
    // The source is read once for all the names together, not once for each claim.
    const QHash<QString, QList<SourceUse>> uses = sourceUses(names);
    // A use is held only against the matching half of the claim: a read of a field said to be
    // written by no operation is fine, while a write to it fails and names the place.
    for (const Claim &claim : claims)
        for (const SourceUse &use : uses.value(claim.field.section(u'.', 1).toLower()))
            EXPECT_FALSE(use.writes ? claim.untouched.written : claim.untouched.read)
                << "line " << claim.line << ": " << claim.field.toStdString() << " is said "
                << (use.writes ? "written" : "read") << " by no operation, but "
                << use.place.toStdString() << (use.writes ? " writes" : " reads") << " it";
}
