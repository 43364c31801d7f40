// Road-written line descriptions given back to the accounts' names.
#include "data/paysheet/line_descriptions.h"

#include "core/minimums/act_lines.h"
#include "core/scoped_open.h"
#include "data/data_module.h"

namespace velder {

// Settles what a line's description says, by its own text or by the name of the account that bears
// the line's number. The names are read once into a hash, so many lines can be settled without
// searching the accounts again.
QHash<int, QString> accountNames(DataModule &data)
{
    QHash<int, QString> names;
    const ScopedOpen open(data.accounts);
    for (const QVariantList &account : data.accounts.valuesOfRows({"No", "Beskrywing"}))
        names.insert(account[0].toInt(), account[1].toString().trimmed());
    return names;
}

QString lineDescriptionOf(int line, const QString &description,
                          const QHash<int, QString> &accountNames)
{
    const QString own = description.trimmed();
    // An account missing from the hash gives an empty string.
    return own.isEmpty() ? accountNames.value(line) : own;
}

void giveBackAccountName(const Field &description, const QString &accountName)
{
    // Text that is not a road's word stays untouched.
    if (isRoadsLineDescription(description.asString()))
        description.setString(accountName);
}

} // namespace velder
