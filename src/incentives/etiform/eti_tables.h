// The views the ETI form works on, open for its showing.
//
// The main window's "Monthly ETI" gives the employee master the order
// "SNumeries" without a master link and opens the periods, the master, the
// ETI tables, the pay sheet, the history, the accounts, the company, the
// posted pay sheets and the service periods; at the end the master is back
// in the order "Numeries" and the views are closed but the company's, which
// stays open.
#pragma once

#include "core/scoped_open.h"

#include <deque>

namespace velder {

class DataModule;

class EtiTables {
public:
    explicit EtiTables(DataModule &data);
    ~EtiTables();
    EtiTables(const EtiTables &) = delete;
    EtiTables &operator=(const EtiTables &) = delete;

private:
    DataModule &data_;
    std::deque<ScopedOpen> open_;
};

} // namespace velder
