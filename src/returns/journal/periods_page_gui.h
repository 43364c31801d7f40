// The page "Periods" of the journal dialog's "WVF / UIF": the month map
// (`monthsGrid`, the dialog's envelopeChange) beside the pay periods (`periodsGrid`).
// Both grids are read-only; a month's StartPer or EndPer changes only through
// the period list (`startPeriodList`, `endPeriodList`) that lies over the focused cell
// of that column, F5 giving it the focus, and a choice is stored at once.
// `CheckMonthPeriods` repairs what the choices leave before any use.
#pragma once

#include <QStringList>
#include <QWidget>

class QTableView;

namespace velder {

class GridModel;
class Table;
struct Session;

class PeriodsPage : public QWidget {
public:
    PeriodsPage(Session &session, QWidget *parent);

    // When the dialog shows: the open month map and periods, and the period
    // list every Periodenr in the periods' order.
    void dialogShown(Table &monthMap, Table &periods);
    // Before the dialog closes its tables.
    void dialogClosing();
    // Both grids read afresh (after the map was repaired).
    void showAfresh();

    // Bound to no control.
    void checkMonthEnds();
    void startListClosed();
    void endListClosed();

    QTableView *monthsGrid = nullptr;
    QTableView *periodsGrid = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void monthCellChanged();
    void monthsKeyUp(int key);
    void periodChosen(const QString &field, const QString &text);

    Session &session_;
    Table *monthMap_ = nullptr;
    GridModel *months_ = nullptr;
    GridModel *periods_ = nullptr;
    QStringList periodTexts_;
};

} // namespace velder
