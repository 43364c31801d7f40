// The raw table editor of the company dialog's page "Tables", for the rare
// fault that needs a hand on a table's rows.
//
// It edits the data module's own views, so every record rule still runs.  It
// unlocks only for a level-5 user who types the table editor's password,
// kept as a salted hash in "Velder.ini" [Logins] TableEditorPassword (the
// hash of "MOLVADE" while the key is missing); the word is compared exactly.
#pragma once

#include <QStringList>

namespace velder {

class DataModule;
class Table;
struct Session;

// The list's entries: "Rekening", "Periodes", "BStaat", "Aanstel", "Firma",
// "Kodes", "Skuld1".
QStringList rawTableCaptions();
// The data module's view of the list's entry `choice`.
Table &rawTable(DataModule &data, int choice);

bool mayEditRawTables(const Session &session);
// Asks for the password ("Password Dialog", "Enter password:") and answers
// whether it unlocks the editor; a wrong word or a cancel says nothing.
bool unlockRawTables(Session &session);

} // namespace velder
