// The one way the setup forms edit a reference table: rows are added from a
// panel of plain inputs in one append, edited in place with "Post" and
// "Cancel", and deleted after a Yes/No question that names the row.
//
// Texts come and go one per field of the table's description, in its order;
// a number is read as a clerk types an amount ("45,50", "1 234,50").
#pragma once

#include "setup/reference/reference_tables.h"

#include <QStringList>

namespace velder {

class Prompt;
class Table;

class ReferenceEditor {
public:
    // `table` is open while the editor is used.
    ReferenceEditor(Prompt &prompt, Table &table, const ReferenceTable &description);

    const ReferenceTable &description() const { return description_; }

    // Appends a row holding the texts; when a number field's text is no
    // number, names the field, shows the description's message and stores
    // nothing.
    bool add(const QStringList &texts);
    // Starts editing the current row (a new one in an empty table) and
    // returns its texts.
    QStringList edit();
    // Writes the texts into the row being edited and posts it; a text that is
    // no number shows the message and leaves the row in edit.
    bool post(const QStringList &texts);
    void cancel();
    // Asks the description's question with the row's first field in capitals;
    // Yes deletes the current row.
    bool deleteCurrent();

private:
    bool numbersValid(const QStringList &texts) const;
    void write(const QStringList &texts);

    Prompt &prompt_;
    Table &table_;
    const ReferenceTable &description_;
};

} // namespace velder
