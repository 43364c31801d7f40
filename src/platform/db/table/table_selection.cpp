// How a table view becomes SQL: its order, its master link, its range and
// its filter.  Field names are checked against the table's own fields and
// quoted; every value is bound as a parameter.
#include "platform/db/table/table.h"

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/table/table_statements.h"
#include "platform/error.h"

namespace velder {

namespace {

// Builds a view's WHERE and ORDER BY texts, each WHERE paired with its parameter values in the
// order of its question marks. selectionSql() is the way in: it keeps the result in selection_ and
// rebuilds it when marked outdated, joining the master link's terms from selection() to the range
// and filter terms from selectionBeyondLink(). selectionChanged() sets that mark, while
// linkValuesChanged() tries to put new link values into the kept clause first. Kept statements
// last as long as the SQL text stays the same.
QString comparison(Filter::Op op)
{
    switch (op) {
    case Filter::Equal:
        return QStringLiteral("=");
    case Filter::NotEqual:
        return QStringLiteral("<>");
    case Filter::Less:
        return QStringLiteral("<");
    case Filter::LessOrEqual:
        return QStringLiteral("<=");
    case Filter::Greater:
        return QStringLiteral(">");
    case Filter::GreaterOrEqual:
        return QStringLiteral(">=");
    default:
        // IsNull, NotNull and StartsWith have no operator here; filterClause() writes their terms
        // itself.
        return QString();
    }
}

QString likePattern(const QString &prefix)
{
    QString escaped = prefix;
    // The backslash has to be doubled first, or the ones added for % and _ would be doubled too.
    // So 5%_a becomes 5\%\_a, and the closing % then matches what follows the prefix. The pattern
    // needs a LIKE whose escape character is the backslash.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return escaped + u'%';
}

} // namespace

const SqlDialect &Table::dialect() const
{
    return databases_.connection().dialect();
}

// The field must be one of the table's stored fields, as its index is used without a test.
QString Table::noCaseFor(const QString &fieldName) const
{
    return dialect().noCaseFor(definition_.fields[*definition_.fieldIndex(fieldName)].type);
}

// Replaces every "rowid" in the text, so callers pass the bare template and put table and column
// names in afterwards; a column with rowid in its name would otherwise be changed.
QString Table::withRowId(QString sql) const
{
    const SqlDialect &backend = dialect();
    if (backend.server)
        sql.replace(QStringLiteral("rowid"), backend.rowId);
    return sql;
}

// Throws for an unknown field and also for a calculated one, which has no column to name in SQL.
QString Table::column(const QString &fieldName) const
{
    const auto position = fieldPosition(fieldName);
    if (!position || isCalculatedField(*position))
        throw fieldNotFound(name_, fieldName);
    return quotedColumn(*position);
}

QStringList Table::orderFields() const
{
    if (!indexFields_.isEmpty())
        return indexFields_;
    if (!indexName_.isEmpty())
        return definition_.index(indexName_)->fields;
    return definition_.primaryKey;
}

bool Table::orderIsCaseInsensitive() const
{
    return !indexName_.isEmpty() && definition_.index(indexName_)->caseInsensitive;
}

bool Table::orderDescends(int field) const
{
    if (indexName_.isEmpty())
        return false;
    const QList<bool> &descending = definition_.index(indexName_)->descending;
    // The list of directions may be shorter than the index's fields; a field beyond its end sorts
    // ascending.
    return field < descending.size() && descending[field];
}

QString Table::orderBy() const
{
    QStringList terms;
    const QStringList fields = orderFields();
    const bool noCase = orderIsCaseInsensitive();
    for (int i = 0; i < fields.size(); ++i) {
        QString term = column(fields[i]);
        if (noCase)
            term += noCaseFor(fields[i]);
        if (orderDescends(i))
            term += QStringLiteral(" DESC");
        terms.append(term);
    }
    // The row id settles ties between rows equal in all order fields, so the order is total.
    // Without order fields it is the whole order.
    terms.append(dialect().rowId);
    return terms.join(QStringLiteral(", "));
}

// Whether the row `a` comes before the row `b` in the order orderBy() gives:
// the same fields, collation and directions, NULL lowest, the row id last.
// Comparing two rows this way needs no sort (a sort makes SQLite set up a
// temporary b-tree on every call).
QString Table::comesBefore() const
{
    const QStringList fields = orderFields();
    const SqlDialect &sql = dialect();
    QString result = withRowId(QStringLiteral("a.rowid < b.rowid"));
    // Built from the last field outwards, so that the first field ends up in the outermost CASE.
    // For fields x and y: if x is the same in both rows, look at y; if y is the same too, compare
    // row ids; otherwise the first differing field decides.
    for (int i = int(fields.size()) - 1; i >= 0; --i) {
        const QString collate = orderIsCaseInsensitive() ? noCaseFor(fields[i]) : QString();
        const QString a = QStringLiteral("a.") + column(fields[i]);
        const QString b = QStringLiteral("b.") + column(fields[i]);
        // Reached only when the two values differ, so at most one is NULL. Ascending, a NULL in a
        // puts it first; descending, a NULL in b does. The remaining NULL case makes the
        // comparison NULL, which coalesce turns into a plain no.
        const QString first =
            (orderDescends(i) ? QStringLiteral("%2 IS NULL OR coalesce(%1 > %2%3, %4)")
                              : QStringLiteral("%1 IS NULL OR coalesce(%1 < %2%3, %4)"))
                .arg(a, b, collate, sql.never);
        result = QStringLiteral("CASE WHEN %1 %2 %3%4 THEN %5 ELSE %6 END")
                     .arg(a, sql.same, b, collate, result, first);
    }
    return result;
}

// Conditions are joined by AND, and each group adds one parenthesised OR of filters built by
// recursion. With a = 1 and a group of b = 2 or c = 3, the text is a = ? AND ((b = ?) OR (c = ?))
// with values 1, 2, 3. Values must be appended in the order their marks appear.
Table::Clause Table::filterClause(const Filter &filter) const
{
    Clause clause;
    QStringList parts;
    for (const Filter::Condition &condition : filter.conditions()) {
        // Comes before the index lookup below, since it throws for a field the table does not
        // have.
        const QString target = column(condition.field);
        const FieldDef &def = definition_.fields[*definition_.fieldIndex(condition.field)];
        const QString collate =
            condition.caseInsensitive ? dialect().noCaseFor(def.type) : QString();
        switch (condition.op) {
        case Filter::IsNull:
            parts.append(target + QStringLiteral(" IS NULL"));
            break;
        case Filter::NotNull:
            parts.append(target + QStringLiteral(" IS NOT NULL"));
            break;
        case Filter::StartsWith:
            // The server's LIKE is never case-insensitive by collation: ILIKE is.
            parts.append(dialect().likePrefix.arg(target) +
                         (dialect().server ? QString() : collate));
            clause.values.append(likePattern(condition.value.toString()));
            break;
        default:
            parts.append(
                QStringLiteral("%1 %2 ?%3").arg(target, comparison(condition.op), collate));
            clause.values.append(toStoredValue(def, condition.value));
            break;
        }
    }
    for (const QList<Filter> &group : filter.groups()) {
        QStringList alternatives;
        for (const Filter &alternative : group) {
            const Clause inner = filterClause(alternative);
            alternatives.append(u'(' + inner.sql + u')');
            clause.values.append(inner.values);
        }
        parts.append(u'(' + alternatives.join(QStringLiteral(" OR ")) + u')');
    }
    clause.sql = parts.isEmpty() ? dialect().always : parts.join(QStringLiteral(" AND "));
    return clause;
}

// A link field as its equality names it.  A number compares the same under
// any collation, so under a case-insensitive order it takes the order's
// collation: only then can SQLite seek the detail's rows in that index
// instead of reading the whole index for every move of the master.
QString Table::linkColumn(const QString &field) const
{
    const FieldType type = definition_.fields[*definition_.fieldIndex(field)].type;
    const bool number = storageType(type) != QLatin1String("TEXT");
    // A text field gets no added collation, as that would change which rows equal the master's
    // value.
    return column(field) + (number && orderIsCaseInsensitive() ? noCaseFor(field) : QString());
}

// The rows this view shows: master link, range and filter together.
Table::Clause Table::selection() const
{
    Clause clause;
    QStringList parts;
    if (linkValues_) {
        for (int i = 0; i < detailFields_.size(); ++i) {
            const QVariant &value = linkValues_->at(i);
            // In SQL an equality with NULL is not true for any row, so an empty link value needs
            // its own test, which takes no parameter.
            if (value.isNull()) {
                parts.append(column(detailFields_[i]) + QStringLiteral(" IS NULL"));
            } else {
                parts.append(linkColumn(detailFields_[i]) + QStringLiteral(" = ?"));
                // Bound as it stands, without the toStoredValue() conversion that range and filter
                // values go through.
                clause.values.append(value);
            }
        }
    }
    const Clause beyond = selectionBeyondLink();
    // A condition that holds for every row is left out, so a view with just a link has only the
    // link terms.
    if (beyond.sql != dialect().always) {
        parts.append(beyond.sql);
        clause.values.append(beyond.values);
    }
    clause.sql = parts.isEmpty() ? dialect().always : parts.join(QStringLiteral(" AND "));
    return clause;
}

// The rows this view shows whatever its master's link values: range and filter.
Table::Clause Table::selectionBeyondLink() const
{
    Clause clause;
    QStringList parts;
    if (hasRange_) {
        const QStringList fields = orderFields();
        // Compares as a row value, field by field from the left: a start of (5, 2) admits (5, 3)
        // and (6, 0) but not (5, 1). A bound with fewer values than order fields compares the
        // leading ones alone, so start and end both (5) take every row whose first field is 5. An
        // empty bound adds no term.
        const auto bound = [&](const QVariantList &values, const QString &op) {
            QStringList columns;
            QStringList marks;
            for (int i = 0; i < values.size() && i < fields.size(); ++i) {
                columns.append(column(fields[i]) +
                               (orderIsCaseInsensitive() ? noCaseFor(fields[i]) : QString()));
                marks.append(QStringLiteral("?"));
                clause.values.append(toStoredValue(
                    definition_.fields[*definition_.fieldIndex(fields[i])], values[i]));
            }
            if (!columns.isEmpty())
                parts.append(
                    QStringLiteral("(%1) %2 (%3)").arg(columns.join(u','), op, marks.join(u',')));
        };
        bound(rangeStart_, QStringLiteral(">="));
        bound(rangeEnd_, QStringLiteral("<="));
    }
    if (filtered_ && !filter_.isEmpty()) {
        const Clause filter = filterClause(filter_);
        parts.append(u'(' + filter.sql + u')');
        clause.values.append(filter.values);
    }
    clause.sql = parts.isEmpty() ? dialect().always : parts.join(QStringLiteral(" AND "));
    return clause;
}

Table::SelectionSql &Table::selectionSql()
{
    SelectionSql &current = *selection_;
    if (!current.outdated)
        return current;
    Clause where = selection();
    QString order = orderBy();
    // Only the texts are compared, not the values: moving a range from 5 to 7 keeps the prepared
    // statements, which then need the new values bound. A changed text drops them, along with
    // lastInserted_.
    if (where.sql != current.where.sql || order != current.order) {
        current.rowIds.reset();
        current.firstRowId.reset();
        current.shows.reset();
        current.sortsBefore.reset();
        lastInserted_ = {};
        current.locates.clear();
        current.rowsWithFields.clear();
        current.order = std::move(order);
    }
    current.where = std::move(where);
    current.nullLinks.clear();
    if (linkValues_)
        for (const QVariant &value : *linkValues_)
            current.nullLinks.append(value.isNull());
    // Cleared last, so that when an unknown field makes the building throw, the next call builds
    // again.
    current.outdated = false;
    return current;
}

void Table::selectionChanged()
{
    if (selection_)
        selection_->outdated = true;
}

// The link values come first among the selection's values, one for each link
// not tested for IS NULL.
void Table::linkValuesChanged()
{
    // An outdated selection is rebuilt from the current link values anyway.
    if (!selection_ || selection_->outdated)
        return;
    SelectionSql &current = *selection_;
    const QVariantList &values = *linkValues_;
    // The sizes are compared first because std::equal reads as many entries of nullLinks as there
    // are values.
    const bool sameNulls =
        values.size() == current.nullLinks.size() &&
        std::equal(values.begin(), values.end(), current.nullLinks.begin(),
                   [](const QVariant &value, bool null) { return value.isNull() == null; });
    if (!sameNulls) {
        current.outdated = true;
        return;
    }
    // Counts only the values that have a question mark: links 7, NULL, 9 put 7 in place 0 and 9 in
    // place 1. The range and filter values behind them stay untouched.
    int parameter = 0;
    for (const QVariant &value : *linkValues_)
        if (!value.isNull())
            current.where.values[parameter++] = value;
}

} // namespace velder
