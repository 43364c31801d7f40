// Master and detail views: the link, the master's link values, and what a
// detail does when its master moves or stores a new record.
#include "platform/db/table/table.h"

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/table/table_statements.h"
#include "platform/error.h"

#include <algorithm>

namespace velder {

void Table::setMasterSource(Table *master, const QStringList &masterFields)
{
    const QStringList leading = orderFields().mid(0, masterFields.size());
    if (leading.size() < masterFields.size())
        throw Error(
            QStringLiteral("%1: the order has too few fields for its master link").arg(name_));
    setMasterSource(master, masterFields, leading);
}

void Table::setMasterSource(Table *master, const QStringList &masterFields,
                            const QStringList &detailFields)
{
    unlinkMaster();
    master_ = master;
    masterFields_ = masterFields;
    detailFields_ = detailFields;
    master_->details_.append(this);
    if (isActive())
        masterMoved();
}

// The view shows its own selection at once, staying on the row it was on, so
// that its row list and what locate searches stay the same rows.
void Table::clearMasterSource()
{
    const bool following = master_ && isActive();
    if (following) {
        catchUp();
        postPending();
    }
    unlinkMaster();
    if (following)
        reread();
}

void Table::unlinkMaster()
{
    if (master_)
        master_->details_.removeAll(this);
    master_ = nullptr;
    masterFields_.clear();
    detailFields_.clear();
    linkValues_.reset();
    selectionChanged();
}

void Table::postDetails()
{
    for (Table *detail : std::as_const(details_))
        if (detail->isActive())
            detail->postPending();
}

void Table::cancelDetails()
{
    for (Table *detail : std::as_const(details_))
        if (detail->isActive())
            detail->cancel();
}

bool Table::masterInserting() const
{
    return master_ && master_->isActive() && master_->state_ == DatasetState::Insert;
}

// A detail whose master moved reads its rows now; a master that is itself a
// detail catches up first.  A view of its own opened since reads its first
// row id.
void Table::catchUpWithMaster()
{
    if (master_)
        master_->catchUp();
    if (!stale_)
        return;
    if (master_)
        readRowIds();
    else
        readFirstRowId();
    moveTo(0);
}

// The master's link fields as they are now; the rows shown follow them until
// the master moves again.
// A master whose record is not read yet stays unread: only its link columns
// are read (with what an edit wrote to them), so that a move does not read
// the master's whole row for its details.  On a server the master's row is
// read instead: a walk's block holds it, where the link columns would take a
// round trip of their own.
void Table::takeLinkValues()
{
    if (!master_ || !master_->isActive()) {
        linkValues_.reset();
        selectionChanged();
        return;
    }
    Table &master = *master_;
    if (master.firstRowUnread())
        master.catchUp(); // its link values are those of its first row
    QVector<int> positions;
    positions.reserve(masterFields_.size());
    for (const QString &field : masterFields_)
        positions.append(*master.fieldPosition(field));
    const bool calculated = std::any_of(positions.begin(), positions.end(), [&](int position) {
        return master.isCalculatedField(position);
    });
    QVariantList values;
    values.reserve(positions.size());
    if (master.loaded_ || calculated || dialect().server) {
        for (const int position : positions)
            values.append(master.readValue(position));
    } else if (!master.takeHeldAhead(positions, values) &&
               !master.readLinksAhead(positions, values)) {
        Statement &statement =
            keep(master.kept_->linkReads[positions], databases_.connection(), [&] {
                QStringList columns;
                for (const int position : positions)
                    columns.append(master.quotedColumn(position));
                return withRowId(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?"))
                    .arg(columns.join(QStringLiteral(", ")), master.qualifiedName());
            });
        statement.bind(1, master.currentRowId());
        const bool found = statement.step();
        for (int i = 0; i < positions.size(); ++i)
            values.append(master.asEdited(positions[i], found ? statement.column(i) : QVariant()));
        statement.reset();
    }
    linkValues_ = values;
    linkValuesChanged();
}

void Table::linkToMaster()
{
    if (!master_ || !master_->isActive())
        return;
    for (int i = 0; i < detailFields_.size(); ++i)
        buffer_[*definition_.fieldIndex(detailFields_[i])] =
            master_->bufferValue(*master_->definition_.fieldIndex(masterFields_[i]));
}

void Table::notifyDetails()
{
    if (detailsHeld_)
        return;
    for (Table *detail : std::as_const(details_))
        detail->masterMoved();
}

void Table::releaseDetails()
{
    detailsHeld_ = false;
    if (isActive())
        notifyDetails();
}

// The rows are read when the view is next used (catchUp), not now.
void Table::masterMoved()
{
    if (!isActive())
        return;
    state_ = DatasetState::Browse;
    takeLinkValues();
    stale_ = true;
}

// The master stored its new record: a row added to it here takes its key and
// stays pending; otherwise the rows of the stored record show.
void Table::masterStored()
{
    if (!isActive())
        return;
    if (state_ != DatasetState::Insert) {
        masterMoved();
        return;
    }
    linkToMaster();
    takeLinkValues();
    readRowIds();
    position_ = qMin(position_, recordCount() - 1);
}

} // namespace velder
