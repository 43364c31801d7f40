// Rules shared by several views of the data module.
#pragma once

#include <QString>

namespace velder {

class Table;

// A row whose key field is empty is never stored: the edit is cancelled and
// the post stopped without a word.
void cancelRowWithoutKey(Table &table, const QString &keyField);

} // namespace velder
