// One connection, one attached file per folder (the transactions: database_transactions.cpp).
#include "platform/db/databases.h"

#include "platform/db/auto_numbers.h"
#include "platform/db/connection/server_address.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/copies/database_copy.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velder {

const QString Databases::FileName = QStringLiteral("velder.db");

namespace {

constexpr int MaxAttached = 9; // SQLite's default limit is ten, main not counted

const QString MainSchema = QStringLiteral("main");
// The program folder's schema on a server.
const QString ServerMainSchema = QStringLiteral("velder");

// Settings that make a database safe on a folder that several computers share.
void applyFileSettings(Connection &connection, const QString &schema, Durability durability)
{
    if (connection.server())
        return;
    const QString quoted = quoteIdentifier(schema);
    connection.execute(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(quoted));
    connection.execute(QStringLiteral("PRAGMA %1.synchronous=%2")
                           .arg(quoted, durability == Durability::Full ? QStringLiteral("FULL")
                                                                       : QStringLiteral("OFF")));
}

// A folder's schema on a server: its path below the program folder, which
// every computer of the office shares, made a name, with a hash that keeps
// two paths apart that read alike.
QString serverSchemaOf(const QString &programFolder, const QString &key)
{
    const QString relative = QDir(programFolder).relativeFilePath(key);
    QString name;
    for (const QChar c : relative.toLower())
        name += (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ? c : u'_';
    const QByteArray hash =
        QCryptographicHash::hash(relative.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return QStringLiteral("f_") + name.right(40) + u'_' + QString::fromLatin1(hash);
}

// The databases on the server that keeps the program's payrolls, which
// folderHoldsTables asks (one per program; the last opened in a test).
Databases *payrollServer = nullptr;

const QString MovedSuffix = QStringLiteral(".on-server");

} // namespace

QString folderKey(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString Databases::databasePath(const QString &folder)
{
    return QDir(folderKey(folder)).filePath(FileName);
}

bool Databases::folderHoldsTables(const QString &folder, const QStringList &tableNames)
{
    if (payrollServer && payrollServer->serverHoldsTables(folder, tableNames))
        return true;
    const QString path = databasePath(folder);
    if (!QFileInfo::exists(path))
        return false;
    try {
        Connection connection(path, true);
        Statement statement(
            connection, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                       "AND name = ? COLLATE NOCASE"));
        for (const QString &name : tableNames) {
            statement.reset();
            statement.bind(1, name);
            statement.step();
            if (statement.column(0).toLongLong() == 0)
                return false;
        }
        return true;
    } catch (const Error &) {
        return false; // not a database of ours
    }
}

Databases::Databases(const QString &programFolder, const SchemaRegistry &registry,
                     Durability durability)
    : registry_(registry), programFolder_(folderKey(programFolder)), durability_(durability),
      mainSchema_(MainSchema)
{
    connection_ = std::make_unique<Connection>(databasePath(programFolder_));
    applyFileSettings(*connection_, MainSchema, durability_);
    // Read now, so that a damaged file is reported at the open, where start-up
    // can say what is wrong, rather than by the first table that needs it.
    connection_->execute(QStringLiteral("SELECT count(*) FROM main.sqlite_master"));
    schemaByFolder_.insert(programFolder_, MainSchema);
    autoNumbers_ = std::make_unique<AutoNumbers>(*connection_);
}

Databases::Databases(const QString &programFolder, const SchemaRegistry &registry,
                     const ServerAddress &server)
    : registry_(registry), programFolder_(folderKey(programFolder)), durability_(Durability::Full),
      mainSchema_(ServerMainSchema)
{
    connection_ = std::make_unique<Connection>(server);
    autoNumbers_ = std::make_unique<AutoNumbers>(*connection_);
    makeServerSchema(programFolder_, mainSchema_);
    schemaByFolder_.insert(programFolder_, mainSchema_);
    payrollServer = this;
}

bool Databases::serverHoldsTables(const QString &folder, const QStringList &tableNames)
{
    const QString schema = serverSchemaOf(programFolder_, folderKey(folder));
    Statement statement(*connection_,
                        connection_->dialect().tableExists.arg(quoteIdentifier(schema)));
    for (const QString &name : tableNames) {
        statement.reset();
        statement.bind(1, name);
        if (!statement.step() || statement.column(0).toLongLong() == 0)
            return false;
    }
    return true;
}

// A folder's schema, made when missing, by a login that acts as the owner's
// role only; a database file the folder still holds moves onto the server
// with it, in one transaction, and is kept beside under another name, never
// read again.
void Databases::makeServerSchema(const QString &key, const QString &schema)
{
    Statement exists(*connection_,
                     QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = ?"));
    exists.bind(1, schema);
    if (exists.step() && exists.column(0).toLongLong() > 0)
        return;
    requireOwnerRole(QStringLiteral("make a folder's tables"));
    const QString file = databasePath(key);
    const bool moving = QFileInfo::exists(file);
    {
        Transaction making(*this);
        connection_->execute(QStringLiteral("CREATE SCHEMA %1").arg(quoteIdentifier(schema)));
        if (moving) {
            Connection source(file, true);
            copyDatabase(source, MainSchema, *connection_, schema, registry_);
        }
        making.commit();
    }
    if (moving && !QFile::rename(file, file + MovedSuffix))
        qWarning("%s was moved onto the server but could not be renamed", qPrintable(file));
}

void Databases::requireOwnerRole(const QString &step) const
{
    if (const ServerConnection *server = connection_->server())
        server->requireOwnerRole(step);
}

Databases::~Databases()
{
    if (payrollServer == this)
        payrollServer = nullptr;
}

qint64 &Databases::writeCounter(const QString &schema, const QString &table)
{
    return writes_[schema + u'.' + table.toLower()];
}

void Databases::rowWritten(qint64 &counter, const QString &schema, const QString &table)
{
    ++counter;
    ++accountedChanges_;
    autoNumbers_->rowWritten(schema, table);
}

qint64 Databases::unaccountedChanges() const
{
    return connection_->totalChanges() - accountedChanges_;
}

QString Databases::acquire(const QString &folder)
{
    const QString key = folderKey(folder);
    QString schema = schemaByFolder_.value(key);
    if (!schema.isEmpty() && replacedAndUnused(schema)) {
        detach(key, schema);
        schema.clear();
    }
    if (schema.isEmpty())
        schema = attach(key);
    users_[schema] += 1;
    return schema;
}

void Databases::release(const QString &schema)
{
    auto user = users_.find(schema);
    if (user != users_.end() && --user.value() <= 0)
        users_.erase(user);
}

QString Databases::attach(const QString &key)
{
    if (depth_ > 0)
        throw Error(
            QStringLiteral("The database of %1 cannot be opened inside a transaction.").arg(key));
    if (schemaByFolder_.size() - 1 >= MaxAttached && !connection_->server())
        detachUnused();
    if (!QFileInfo(key).isDir())
        throw Error(QStringLiteral("The folder %1 does not exist.").arg(key));
    if (connection_->server()) {
        const QString schema = serverSchemaOf(programFolder_, key);
        makeServerSchema(key, schema);
        schemaByFolder_.insert(key, schema);
        return schema;
    }
    const QString schema = QStringLiteral("f%1").arg(nextAlias_++);
    Statement statement(*connection_,
                        QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoteIdentifier(schema)));
    statement.bind(1, databasePath(key));
    statement.step();
    applyFileSettings(*connection_, schema, durability_);
    schemaByFolder_.insert(key, schema);
    return schema;
}

void Databases::detachUnused()
{
    const QHash<QString, QString> attached = schemaByFolder_;
    for (auto it = attached.begin(); it != attached.end(); ++it)
        if (it.value() != mainSchema_ && !users_.contains(it.value()))
            detach(it.key(), it.value());
}

// Another computer's restore (or delete) replaced the file since it was
// attached: what the alias reads is the file replaced.  One no view or step
// holds is attached again, so that a payroll opened anew reads the payroll
// as it stands; one held keeps refusing its writes (PayrollReplaced).
bool Databases::replacedAndUnused(const QString &schema) const
{
    return schema != mainSchema_ && !connection_->server() && !users_.contains(schema) &&
           !connection_->inTransaction() && connection_->fileMoved(schema.toUtf8());
}

void Databases::detach(const QString &key, const QString &schema)
{
    autoNumbers_->forget(schema);
    if (connection_->server())
        connection_->dropPrepared();
    else
        connection_->execute(QStringLiteral("DETACH DATABASE %1").arg(quoteIdentifier(schema)));
    schemaByFolder_.remove(key);
}

void Databases::snapshot(const QString &folder, const QString &targetFile)
{
    const QString schema = acquire(folder);
    try {
        if (connection_->server()) {
            snapshotFromServer(schema, targetFile);
            release(schema);
            return;
        }
        // one a view still holds, that another computer's restore replaced,
        // is no longer the payroll
        if (connection_->fileMoved(schema.toUtf8()))
            throw payrollReplaced();
        Statement statement(*connection_,
                            QStringLiteral("VACUUM %1 INTO ?").arg(quoteIdentifier(schema)));
        statement.bind(1, targetFile);
        statement.step();
    } catch (...) {
        release(schema);
        throw;
    }
    release(schema);
}

// One transaction reads every table as it stood at one moment.
void Databases::snapshotFromServer(const QString &schema, const QString &targetFile)
{
    if (QFileInfo::exists(targetFile))
        throw Error(QStringLiteral("%1 exists already.").arg(targetFile));
    Connection target(targetFile);
    Transaction reading(*this);
    target.execute(QStringLiteral("BEGIN"));
    copyDatabase(*connection_, schema, target, MainSchema, registry_);
    target.execute(QStringLiteral("COMMIT"));
    reading.commit();
}

void Databases::load(const QString &folder, const QString &sourceFile)
{
    if (!connection_->server())
        throw Error(QStringLiteral("Only a payroll on a database server is loaded from a file."));
    if (!QFileInfo::exists(sourceFile))
        throw Error(QStringLiteral("%1 does not exist.").arg(sourceFile));
    Connection source(sourceFile, true);
    const QString schema = acquire(folder);
    try {
        Transaction loading(*this);
        dropTables(*connection_, schema);
        copyDatabase(source, MainSchema, *connection_, schema, registry_);
        autoNumbers_->forget(schema);
        loading.commit();
    } catch (...) {
        release(schema);
        throw;
    }
    release(schema);
}

void Databases::requireFileInPlace(const QString &folder)
{
    const QString schema = schemaByFolder_.value(folderKey(folder));
    if (!schema.isEmpty() && connection_->fileMoved(schema.toUtf8()))
        throw payrollReplaced();
}

void Databases::forget(const QString &folder)
{
    const QString key = folderKey(folder);
    const QString schema = schemaByFolder_.value(key);
    if (schema.isEmpty())
        return;
    if (schema == mainSchema_ || users_.contains(schema))
        throw Error(QStringLiteral("The database of %1 is still in use.").arg(key));
    detach(key, schema);
}

void Databases::letGo(const QString &folder)
{
    const QString key = folderKey(folder);
    const QString schema = schemaByFolder_.value(key);
    if (!schema.isEmpty() && schema != mainSchema_ && !users_.contains(schema) &&
        !connection_->inTransaction())
        detach(key, schema);
}

void Databases::folderMoved(const QString &from, const QString &to)
{
    if (!connection_->server())
        return;
    connection_->execute(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2")
                             .arg(quoteIdentifier(serverSchemaOf(programFolder_, folderKey(from))),
                                  quoteIdentifier(serverSchemaOf(programFolder_, folderKey(to)))));
}

void Databases::folderRemoved(const QString &folder)
{
    if (!connection_->server())
        return;
    connection_->execute(
        QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE")
            .arg(quoteIdentifier(serverSchemaOf(programFolder_, folderKey(folder)))));
}

bool Databases::tableExists(const QString &folder, const QString &tableName)
{
    const QString schema = acquire(folder);
    if (knownAt_ != connection_->schemaChanges()) {
        knownTables_.clear();
        knownAt_ = connection_->schemaChanges();
    }
    const QString known = schema + u'.' + tableName.toLower();
    if (knownTables_.contains(known)) {
        release(schema);
        return true;
    }
    // One listing answers this and the tables a form's other views ask for next.
    try {
        const PreparedStatement list =
            connection_->prepared(connection_->dialect().listTables.arg(quoteIdentifier(schema)));
        while (list->step())
            knownTables_.insert(schema + u'.' + list->column(0).toString().toLower());
    } catch (...) {
        release(schema);
        throw;
    }
    release(schema);
    return knownTables_.contains(known);
}

void Databases::createTable(const QString &folder, const TableDef &table)
{
    const QString schema = acquire(folder);
    try {
        // with its keys or not at all, should the program end between
        Transaction making(*this);
        for (const QString &sql : createStatements(table, schema, connection_->dialect()))
            connection_->execute(sql);
        making.commit();
    } catch (...) {
        release(schema);
        throw;
    }
    release(schema);
}

void Databases::createRegisteredTables(const QString &folder, DatabaseKind kind)
{
    for (const TableDef &table : registry_.tables(kind))
        createTable(folder, table);
}

} // namespace velder
