// The program folder's shared database, opened before anything else starts.
//
// A damaged file (one that SQLite cannot open, or whose pages fail SQLite's
// quick check) is named with SQLite's reason and the program ends instead of
// stopping without a word, or failing later without naming the file.  An empty file (zero bytes)
// would silently become a fresh database with empty declaration tables, so the person is asked
// first.
//
// Where "Velder.ini" names a database server (core/servers/database_server.h), the
// payrolls are kept there; a server that cannot be reached (or has no such
// database, or gets no password) is named, and the program goes on with the
// payrolls in this computer's folders.  One that let the program in but where
// it cannot work (a login that is no member of the role owning the database)
// is said in words and the program ends: local files would hide the payrolls
// a clerk makes from the office.
#pragma once

#include "platform/db/connection/server_address.h"

#include <QString>
#include <memory>
#include <optional>

namespace velder {

class Databases;
class Prompt;
class SecretStore;
class SchemaRegistry;

// The databases over the program folder, or nothing when the program must end
// (the file is damaged or cannot be opened, or the person would not have an
// empty one made anew); the reason has then been shown.
std::unique_ptr<Databases> openProgramDatabases(Prompt &prompt, const QString &programFolder,
                                                const SchemaRegistry &registry);
// The same with the payrolls on the server where one is named.  A server that
// refuses the password kept in `secrets` (or asks for one where none is kept)
// has the person type it, once more after a refused one; it is kept only once
// the server took it.  Cancelling goes on as with a server that cannot be
// reached.  Nothing, once said, where the program got into the server's
// database but cannot work there.
std::unique_ptr<Databases> openProgramDatabases(Prompt &prompt, const QString &programFolder,
                                                const SchemaRegistry &registry,
                                                const std::optional<ServerAddress> &server,
                                                SecretStore &secrets);

} // namespace velder
