// Putting a GridModel into a view: every grid of the program is shown this
// way, so a column is as wide as its definition says.
#pragma once

class QTableView;

namespace velder {

class GridModel;
class Prompt;

void showGridModel(QTableView *view, GridModel *model);

// Moving to another row of a grid whose model waits for post() writes the row
// left, as a table's grid does, so that the next row takes typing; a refusal
// is shown through the prompt and the row keeps its edits.
void postRowWhenLeft(QTableView *view, GridModel *model, Prompt &prompt);

} // namespace velder
