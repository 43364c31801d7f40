// A detail on a server reads its rows for the link values of its master's
// rows ahead of the current one with one statement, instead of a round trip
// for each move of the master: a walk's block holds those rows' link values,
// and so does the block a detail of a detail takes them from.  What was read
// is shown while nothing could have changed it: inside the transaction it was
// read in, no row of its table written since, by any view or statement (the
// read stamp), and no rollback since.
#include "platform/db/table/table.h"

#include "platform/db/connection/server_sql.h"
#include "platform/db/connection/sql_dialect.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/table/table_statements.h"

#include <algorithm>

namespace velder {

namespace {

// The links of a detail's first block, and the most of any.
constexpr int FirstBlockLinks = 16;
constexpr int MostBlockLinks = 256;

bool anyNull(const QVariantList &values)
{
    return std::any_of(values.begin(), values.end(), [](const QVariant &v) { return v.isNull(); });
}

// The link field's column type without its collation: "BIGINT", "TEXT".
QString linkArrayType(const SqlDialect &dialect, FieldType type)
{
    return dialect.storageType(type).section(QStringLiteral(" COLLATE"), 0, 0);
}

} // namespace

// The rows of the master's current link values from the block, read now when
// the block does not hold them and the master knows the link values of rows
// ahead; false when the rows are to be read on their own.
bool Table::rowsFromDetailBlock(const SelectionSql &selection, const ReadStamp &now)
{
    DetailBlock &block = detailBlock_;
    block.shown = -1;
    if (!master_ || !dialect().server || now.dataVersion < 0 || !linkValues_ ||
        anyNull(*linkValues_))
        return false;
    const QVariantList beyondLink = selection.where.values.mid(linkValues_->size());
    const bool held = block.stamp == now && block.usedKey == usedKey_ &&
                      block.where == selection.where.sql && block.order == selection.order &&
                      block.beyondLink == beyondLink;
    int link = held ? linkInDetailBlock() : -1;
    if (link < 0) {
        QVector<QVariantList> links = master_->linkValuesAhead(masterFields_);
        if (links.isEmpty())
            return false;
        // A block grows while no write drops it, and shrinks to what was
        // shown of it when one does (a walk writing the detail's rows reads
        // about a link at a time then, as without blocks).
        const bool written = block.stamp != now;
        const int limit = block.links.isEmpty()
                              ? FirstBlockLinks
                              : qBound(2, int(written ? block.shownLinks : block.links.size()) * 2,
                                       MostBlockLinks);
        links.resize(qMin(links.size(), qsizetype(limit - 1)));
        links.prepend(*linkValues_);
        links.removeIf(anyNull);
        block.where = selection.where.sql;
        block.order = selection.order;
        block.beyondLink = beyondLink;
        readDetailBlock(std::move(links), now);
        link = 0;
    }
    showDetailBlockRows(link, now);
    return true;
}

// The place of the current link values in the block, -1 when it does not
// hold them; a walk asks for them in the block's order.
int Table::linkInDetailBlock()
{
    DetailBlock &block = detailBlock_;
    const int count = int(block.links.size());
    for (int tried = 0; tried < count; ++tried) {
        const int link = (block.next + tried) % count;
        if (block.links[link] == *linkValues_)
            return link;
    }
    return -1;
}

// The rows of every link with one statement: the link values as arrays
// numbered by their place, joined to the rows that match them.
void Table::readDetailBlock(QVector<QVariantList> links, const ReadStamp &now)
{
    const SqlDialect &sql = dialect();
    QStringList arrays, names, matches;
    for (int i = 0; i < detailFields_.size(); ++i) {
        const FieldType type = fieldDef(*fieldPosition(detailFields_[i])).type;
        arrays.append(QStringLiteral("CAST(? AS %1[])").arg(linkArrayType(sql, type)));
        names.append(QStringLiteral("velder_link%1").arg(i));
        matches.append(
            QStringLiteral("r.%1 = m.velder_link%2").arg(linkColumn(detailFields_[i])).arg(i));
    }
    const QString used = columnList(true, QStringLiteral("r"));
    const Clause beyond = selectionBeyondLink();
    Statement &statement = detailBlockStatement(
        QStringLiteral("SELECT m.velder_place, r.%1%2 FROM unnest(%3) WITH ORDINALITY AS m(%4, "
                       "velder_place) JOIN %5 AS r ON %6 WHERE %7 ORDER BY m.velder_place, %8")
            .arg(sql.rowId, used.isEmpty() ? QString() : QStringLiteral(", ") + used,
                 arrays.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")),
                 qualifiedName(), matches.join(QStringLiteral(" AND ")), beyond.sql,
                 detailBlock_.order));
    int parameter = 0;
    for (int i = 0; i < detailFields_.size(); ++i) {
        QVariantList values;
        for (const QVariantList &link : std::as_const(links))
            values.append(link[i]);
        statement.bind(++parameter, serverArrayText(values));
    }
    for (const QVariant &value : beyond.values)
        statement.bind(++parameter, value);

    DetailBlock &block = detailBlock_;
    block.stamp = now;
    block.usedKey = usedKey_;
    block.links = std::move(links);
    block.next = 0;
    block.shownLinks = 0;
    block.starts.resize(block.links.size() + 1);
    block.rowIds.clear();
    block.values.clear();
    const int fields = int(usedFields_.size());
    int started = 0; // the links whose first row is known
    while (statement.step()) {
        const int link = int(statement.integerColumn(0)) - 1;
        while (started <= link)
            block.starts[started++] = int(block.rowIds.size());
        block.rowIds.append(statement.integerColumn(1));
        for (int column = 0; column < fields; ++column)
            statement.readColumn(column + 2, block.values.emplace_back());
    }
    statement.reset();
    while (started < block.starts.size())
        block.starts[started++] = int(block.rowIds.size());
}

// The view shows the rows of one link of the block, their used fields held
// as a read ahead of them.
void Table::showDetailBlockRows(int link, const ReadStamp &now)
{
    DetailBlock &block = detailBlock_;
    const int first = block.starts[link];
    const int count = block.starts[link + 1] - first;
    rowIds_ = block.rowIds.mid(first, count);
    positions_.clear();
    readAhead_ = {};
    const qsizetype fields = usedFields_.size();
    if (fields > 0) {
        readAhead_.restart(usedKey_, now, 0, count, fields);
        std::copy_n(rowIds_.constData(), count, readAhead_.rowIds.data());
        std::copy_n(block.values.begin() + qsizetype(first) * fields, qsizetype(count) * fields,
                    readAhead_.values.begin());
    }
    block.shown = link;
    ++block.shownLinks;
    block.next = link + 1;
    stale_ = false;
    listed_ = true;
    unlistedRowId_ = -1;
}

// The values of `fields` of this view's rows after the current one, as far as
// what it read ahead holds them: the rest of a walk's block, or the rest of
// the detail block it shows a link of.  Nothing when neither holds them.
QVector<QVariantList> Table::linkValuesAhead(const QStringList &fields)
{
    QVector<int> columns; // of each field among the used fields
    for (const QString &name : fields) {
        const auto position = fieldPosition(name);
        const qsizetype column = position ? usedFields_.indexOf(*position) : -1;
        if (column < 0)
            return {};
        columns.append(int(column));
    }
    const qsizetype width = usedFields_.size();
    const auto valuesOf = [&](const std::vector<QVariant> &values, qsizetype row) {
        QVariantList link;
        for (const int column : std::as_const(columns))
            link.append(values[size_t(row * width + column)]);
        return link;
    };
    QVector<QVariantList> ahead;
    if (!listed_ || position_ < 0)
        return ahead;
    const ReadStamp now = stampNow(-1);
    const int slot = position_ - readAhead_.first;
    const DetailBlock &block = detailBlock_;
    if (block.shown >= 0 && block.stamp == now && block.usedKey == usedKey_) {
        for (qsizetype row = block.starts[block.shown] + position_ + 1; row < block.rowIds.size();
             ++row)
            ahead.append(valuesOf(block.values, row));
    } else if (slot >= 0 && slot < readAhead_.rowIds.size() && readAhead_.stamp == now &&
               readAhead_.usedKey == usedKey_) {
        for (qsizetype row = slot + 1; row < readAhead_.rowIds.size(); ++row)
            if (readAhead_.rowIds[row] >= 0)
                ahead.append(valuesOf(readAhead_.values, row));
    }
    return ahead;
}

Statement &Table::detailBlockStatement(const QString &sql)
{
    return keep(kept_->detailBlocks[sql], databases_.connection(), [&] { return sql; });
}

} // namespace velder
