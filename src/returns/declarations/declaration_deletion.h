// Deleting rows of the EMP201 history's tables.  The history opens before any
// login and its tables hold every payroll's rows, so every deletion asks for
// the technician's or the default administrator's password after its
// questions; a wrong or withheld password deletes nothing.
#pragma once

namespace velder {

class Table;
struct Session;

// "Delete Data In Table": the two questions, the password, then every row
// that `rows` shows (all of the table when it is not filtered), all or
// none; then "Done".
void deleteShownDeclarations(Session &session, Table &rows);

// The navigator's delete of the current row: its confirmation, the
// password, then the row.
void deleteCurrentDeclaration(Session &session, Table &rows);

} // namespace velder
