// Whose field a declaration writer checks: the names and numbers its findings
// quote and the language they are in.  The calling run fills it from the rows
// it keeps on the employee being written.
#pragma once

#include <QString>

namespace velder {

struct FieldContext {
    QString paySheetName;   // pay sheet BSTAAT: `Naam`
    int paySheetNumber = 0; // pay sheet BSTAAT: `Nommer`
    QString masterName;     // employee master AANSTEL: `Van & voorletters`
    int masterNumber = 0;   // employee master AANSTEL: `Nommer`
    bool eng = false;       // the main window's `english`
};

} // namespace velder
