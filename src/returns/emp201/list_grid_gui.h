// A read-only grid over one of the EMP201 history's lists (the annual report
// and the two summaries), with a navigator that moves its current row (first,
// prior, next, last).  Amounts stand right-aligned.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QTableWidget;

namespace velder {

class NavigatorWidget;

class ListGrid : public QWidget {
public:
    // `firstAmountColumn`: the columns from it on hold amounts.
    ListGrid(const QStringList &captions, int firstAmountColumn, QWidget *parent = nullptr);

    QTableWidget *grid;
    NavigatorWidget *navigator;

    // Shows the rows in place of the earlier ones, on the first row.
    void setRows(const QList<QStringList> &rows);

private:
    void moveTo(int row);

    int firstAmountColumn_;
};

} // namespace velder
