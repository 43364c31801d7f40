// Copying a row from one table to another field by field, by name: what a
// table of the same kind in another folder (an older or a newer one) holds
// goes where the target keeps a field of that name.
#pragma once

#include <QStringList>

namespace velder {

class Table;

// Writes into `to`'s record (being appended or edited) every stored field of
// `from`'s current record that `to` stores under the same name, as stored;
// numbered (auto-increment) fields and the fields named in `except` are left
// as they are.
void copyFieldsByName(Table &from, Table &to, const QStringList &except = {});

} // namespace velder
