// Where a row this view has just inserted stands, known from its buffer
// without asking SQLite where that gives the same answer: whole numbers and
// empty values compare alike in memory and in SQL under any collation, while
// text, fractions and mixed types are left to SQL.
#include "platform/db/table/table.h"

#include "platform/db/connection/sql_dialect.h"
#include "platform/db/databases.h"

namespace velder {

namespace {

bool wholeNumber(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int;
}

// Whether both values are empty or whole numbers, as they compare in memory.
bool comparable(const QVariant &value, const QVariant &other)
{
    return (value.isNull() || wholeNumber(value)) && (other.isNull() || wholeNumber(other));
}

// SQL's IS: two empty values are the same.
bool same(const QVariant &value, const QVariant &other)
{
    if (value.isNull() || other.isNull())
        return value.isNull() && other.isNull();
    return value.toLongLong() == other.toLongLong();
}

// Of two values that differ, whether the first comes first: empty lowest.
bool lower(const QVariant &value, const QVariant &other)
{
    return value.isNull() || (!other.isNull() && value.toLongLong() < other.toLongLong());
}

} // namespace

// Whether the new row, stored as buffered, shows: known when the view selects
// by its master link alone and each link value is empty or a whole number.
std::optional<bool> Table::newRowShows() const
{
    if (dialect().server || hasRange_ || (filtered_ && !filter_.isEmpty()) || !linkValues_)
        return std::nullopt;
    for (int i = 0; i < detailFields_.size(); ++i) {
        const QVariant &link = linkValues_->at(i);
        const QVariant &value = buffer_[*fieldPosition(detailFields_[i])];
        if (!comparable(link, value))
            return std::nullopt;
        if (!same(link, value))
            return false; // IS NULL, or an equality that empty never meets
    }
    return true;
}

// Whether the row this view inserted last is still the last row it lists and
// nothing wrote to the table since: then its order values are those stored.
bool Table::lastInsertedHolds()
{
    selectionSql(); // forgets the row when the order changed
    const InsertedRow &last = lastInserted_;
    return last.stamp.dataVersion >= 0 && !rowIds_.isEmpty() &&
           rowIds_.back() == last.stamp.rowId && stampNow(last.stamp.rowId) == last.stamp;
}

// Whether the row this view inserted last sorts before the new row in the
// buffer, as comesBefore() orders them; nothing where SQL must tell.
std::optional<bool> Table::lastInsertedSortsBefore(qint64 rowId)
{
    const InsertedRow &last = lastInserted_;
    const qsizetype fields = last.orderPositions.size();
    for (qsizetype i = 0; i < fields; ++i)
        if (!comparable(last.orderValues[i], buffer_[last.orderPositions[i]]))
            return std::nullopt;
    for (qsizetype i = 0; i < fields; ++i) {
        const QVariant &stored = last.orderValues[i];
        const QVariant &value = buffer_[last.orderPositions[i]];
        if (!same(stored, value))
            return last.descending[i] ? lower(value, stored) : lower(stored, value);
    }
    return last.stamp.rowId < rowId;
}

// Keeps the new row's order values while the buffer holds what was stored.
void Table::rememberInserted(qint64 rowId, bool stored)
{
    InsertedRow &last = lastInserted_;
    last.stamp = {};
    if (!stored || dialect().server)
        return;
    if (!last.orderKnown) {
        const QStringList fields = orderFields();
        for (int i = 0; i < fields.size(); ++i) {
            last.orderPositions.append(*fieldPosition(fields[i]));
            last.descending.append(orderDescends(i));
        }
        last.orderKnown = true;
    }
    last.orderValues.resize(last.orderPositions.size());
    for (qsizetype i = 0; i < last.orderPositions.size(); ++i)
        last.orderValues[i] = buffer_[last.orderPositions[i]];
    last.stamp = stampNow(rowId);
}

} // namespace velder
