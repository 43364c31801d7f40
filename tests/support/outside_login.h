// A login of the private server that is a member of no role, on one database
// of it: outside the role that owns the database, as a clerk whom the office
// forgot to grant it.  With `tableGrants`, granted every right on the schemas
// and tables the program made there (which lets it read and store rows, but
// not replace tables).  It goes, with what it was granted, with the object.
#pragma once

#include "platform/db/connection/server_address.h"

namespace velder {

class OutsideLogin {
public:
    OutsideLogin(const ServerAddress &database, bool tableGrants);
    ~OutsideLogin();
    OutsideLogin(const OutsideLogin &) = delete;
    OutsideLogin &operator=(const OutsideLogin &) = delete;

    const ServerAddress &address() const { return address_; }

private:
    ServerAddress address_;
    bool tableGrants_;
};

} // namespace velder
