// A grid of a table's rows (a GridModel) whose current row and the table's
// current record follow each other: choosing another row calls the form's
// `rowChosen` (which moves the table), and showCurrent() shows the rows afresh
// on the table's record.  A cell its model lets be typed into is edited as in
// any grid: double-click, F2 or typing; a check box by click or space.  A row
// whose typing a refusal kept is stored before another row is chosen, and
// stays current, its typing shown, where it is refused again.
#pragma once

#include <QTableView>
#include <functional>

namespace velder {

class Table;
class GridModel;

class RecordGridWidget : public QTableView {
public:
    RecordGridWidget(GridModel *model, Table &table, std::function<void(int row)> rowChosen,
                     QWidget *parent = nullptr);

    void showCurrent();

private:
    GridModel *model_;
    Table &table_;
    std::function<void(int row)> rowChosen_;
    bool showing_ = false;
};

} // namespace velder
