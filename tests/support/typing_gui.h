// Typing into a field and leaving it as a clerk does, so that what the field
// does on leaving (reading a date, checking an amount) runs without Enter,
// which a dialog would also take as a press of its default button.
#pragma once

#include <QModelIndex>
#include <QString>
#include <QStringList>

class QLineEdit;
class QTableView;

namespace velder {

void typeAndLeave(QLineEdit *field, const QString &text);

// A clerk's F2 on the cell of `row` under the column titled `title`, the
// text and Tab to the next cell; a test fails when the cell opens no editor.
void typeIntoCell(QTableView *grid, int row, const QString &title, const QString &text);

// The window made active, a clerk's F2 on `cell` and `text` typed into its
// editor in place of what it shows (an empty text keeps that), the editor
// left open; a test fails when the cell opens none.
void startTypingInCell(QTableView *grid, const QModelIndex &cell, const QString &text);

// Enter in the open editor: the grid takes its text once the key is handled.
void enterInCell();

// Each of `texts` typed under the column titled `title`, one row after the
// other from the first, then the first row made current again.
void typeRowAfterRow(QTableView *grid, const QString &title, const QStringList &texts);

// The column of `grid` titled `title`; a test fails when there is none.
int columnTitled(QTableView *grid, const QString &title);

} // namespace velder
