// The SARS source codes ("Kodes"): the list the program ships as the data
// file resources/sars_codes.csv (compiled in as the Qt resource
// ":/sars_codes.csv"), written into a folder's table, and read back for the
// code pickers of the account editors.
#pragma once

#include "platform/db/schema/table_def.h"

#include <QList>
#include <QString>

namespace velder {

class Databases;
class Table;
class DataModule;

inline const QString CodesTable = QStringLiteral("Kodes");

struct SarsCode {
    int group = 0;
    QString code;
    QString description;
    QString groupDescription;
};

// The shipped list, in its file's order.
const QList<SarsCode> &shippedSarsCodes();
// The shipped description of a code; empty when the list lacks it.
QString shippedDescription(const QString &code);

// Puts every shipped code the folder's "Kodes" lacks into it (making the
// table when missing), so that a list from an earlier version learns the
// codes added since; rows already there are kept as they are, since the
// returns maintain them.  All of it lands or none.
void seedSarsCodes(Databases &databases, const QString &folder, DatabaseKind database);

// A code as a picker shows it, the foreign code beside the domestic one.
struct SarsCodeRow {
    QString code;
    QString foreignCode; // empty when the code is not a whole number
    QString description;
    QString group;
    QString groupDescription;
};

// The codes of the data module's `codes`, open, in its order.
QList<SarsCodeRow> readSarsCodes(Table &codes);
// The code list the pickers read: the data module's `codes`, pointed at
// the program folder unless it is open already.
Table &programFolderCodes(DataModule &data);

} // namespace velder
