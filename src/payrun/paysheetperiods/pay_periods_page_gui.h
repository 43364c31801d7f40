// The pay sheet's "Periodes" page (under "Opstelling"): the payroll's pay
// periods in a read-only grid that may hold several rows selected, a
// post/cancel navigator, the current-period look-up and the pay-frequency
// list, the buttons that add the next period and remove one, and the grid's
// pop-up menu with the tools that date the current row from today and
// change its posted status.
//
// "Redigeer" opens the page for changes: the two date pickers, the removal
// button, the grid's start and end columns and the two lists; leaving the
// page locks it again and puts the periods back on the current period.
// "Wysig syfers reeds gepos" opens every figure of the grid for as long as
// the page lives, which is the pay sheet's life: leaving does not lock them.
// Leaving the grid on the current period gives the company its dates.
#pragma once

#include "payrun/paysheet/pay_sheet_hooks.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QMenu;
class QPushButton;

namespace velder {

class GridModel;
class NavigatorWidget;
class RecordGridWidget;
class DataModule;
class TypedDateEdit;
struct Session;

class PayPeriodsPage : public QWidget {
public:
    // `empPost` opens the EMP Post dialog; empty, "EMP Post" is not available yet.
    PayPeriodsPage(Session &session, DataModule &data, PeriodsHook empPost,
                   QWidget *parent = nullptr);

    RecordGridWidget *periodsGrid;
    NavigatorWidget *navigator;
    QComboBox *currentPeriod;        // the company's `Periode`
    QComboBox *payFrequency;         // the company's `BetaalPeriode`
    QPushButton *addPeriodButton;    // "Voeg volgende periode by"
    QPushButton *deletePeriodButton; // "Verwyder 'n periode"
    QPushButton *redigeer;
    TypedDateEdit *startDate; // "Begin datum verandering"
    TypedDateEdit *endDate;   // "Einddatum verandering"
    QMenu *gridMenu;

    GridModel *model() const { return model_; }

    void addNextPeriod();
    void deletePeriod();
    void startToday();
    void endToday();
    void changeStatus();
    void postToEmp201();
    void unlockPostedFigures();
    // The numbers of the highlighted periods, in the order they were chosen.
    QList<int> highlightedPeriods() const;
    void editDates();
    // Shows the periods and the company's choices afresh.
    void showCurrent();
    // The page is left: locked again, the periods on the current period.
    void leave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildChoices();
    void buildGridMenu();
    void setEditing(bool editing);
    void setGridEditable(bool editable);
    void fillCurrentPeriods();
    void run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    GridModel *model_;
    PeriodsHook empPost_;
    bool figuresUnlocked_ = false;
};

} // namespace velder
