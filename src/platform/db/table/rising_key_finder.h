// Finding the rows of a view, ordered by an integer key, for keys asked in
// rising order (as a walk of another view in the same order asks for them):
// the view walks forward to each key, so that its rows come in the blocks a
// walk reads ahead, not one statement (on a server one round trip) a key.
// Once a key is asked below the one before, every key is sought by findKey,
// so that no order of asking walks the view more than once.
#pragma once

#include "platform/db/table/field.h"

#include <limits>

namespace velder {

class Table;

class RisingKeyFinder {
public:
    // `view` must list its rows in rising order of `keyField` and find by it.
    RisingKeyFinder(Table &view, const QString &keyField);

    // Places the view on the first row holding `key`; false when none does,
    // with the view on some other row.
    bool find(qint64 key);

private:
    bool holdsKeyBelow(qint64 key) const;

    Table &view_;
    Field key_;
    qint64 lastKey_ = std::numeric_limits<qint64>::min();
    bool rising_ = true;
    bool started_ = false;
};

} // namespace velder
