// Putting a GridModel into a view: every grid of the program is shown this
// way, so a column is as wide as its definition says.
#pragma once

class QTableView;

namespace velder {

class GridModel;

void showGridModel(QTableView *view, GridModel *model);

} // namespace velder
