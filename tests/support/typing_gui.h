// Typing into a field and leaving it as a clerk does, so that what the field
// does on leaving (reading a date, checking an amount) runs without Enter,
// which a dialog would also take as a press of its default button.
#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;
class QTableView;

namespace velder {

void typeAndLeave(QLineEdit *field, const QString &text);

// A clerk's F2 on the cell of `row` under the column titled `title`, the
// text and Tab to the next cell; a test fails when the cell opens no editor.
void typeIntoCell(QTableView *grid, int row, const QString &title, const QString &text);

// Each of `texts` typed under the column titled `title`, one row after the
// other from the first, then the first row made current again.
void typeRowAfterRow(QTableView *grid, const QString &title, const QStringList &texts);

// The column of `grid` titled `title`; a test fails when there is none.
int columnTitled(QTableView *grid, const QString &title);

} // namespace velder
