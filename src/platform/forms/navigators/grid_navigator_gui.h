// A navigator over a grid of a GridModel, as under a table's grid: first,
// prior, next and last choose the row, insert appends a blank row, delete
// removes the current row, post and cancel write or drop the edited row, and
// moving to another row writes the row left.  A refused step is shown
// through the prompt.
#pragma once

#include "platform/forms/navigators/navigator_widget.h"

class QTableView;

namespace velder {

class GridModel;
class Prompt;

NavigatorWidget *gridNavigator(GridModel *model, QTableView *grid, Prompt &prompt,
                               const QList<NavigatorButton> &buttons, QWidget *parent);

} // namespace velder
