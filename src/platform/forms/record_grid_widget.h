// A read-only grid of a table's rows (a GridModel) whose current row and
// the table's current record follow each other: choosing another row calls
// the form's `rowChosen` (which moves the table), and showCurrent() shows the
// rows afresh on the table's record.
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
