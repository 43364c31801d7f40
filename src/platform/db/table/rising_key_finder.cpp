/*
 * Answers lookups by one forward walk while keys do not fall, and by findKey from the first
 * falling key on.
 */
#include "platform/db/table/rising_key_finder.h"

#include "platform/db/table/table.h"

namespace velder {

RisingKeyFinder::RisingKeyFinder(Table &view, const QString &keyField)
    : view_(view), key_(view.field(keyField))
{}

bool RisingKeyFinder::find(qint64 key)
{
    // After 5, another 5 stays on the same row and 9 walks on; a 7 then ends the walking for good.
    if (key < lastKey_)
        rising_ = false;
    lastKey_ = key;
    if (!rising_)
        return view_.findKey({key});
    if (!started_) {
        view_.first();
        started_ = true;
    }
    while (!view_.eof() && holdsKeyBelow(key))
        view_.next();
    return !view_.eof() && !key_.isNull() && key_.asInteger() == key;
}

// A row without a key sorts first and matches none.
bool RisingKeyFinder::holdsKeyBelow(qint64 key) const
{
    return key_.isNull() || key_.asInteger() < key;
}

} // namespace velder
