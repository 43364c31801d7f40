// The hours window `WeekHoursForm` "Ure", under the current period's strip: a
// week's hours and leave per employee ("Tydwerk", "Afwesig") over the week
// setup ("Opstel"), with the steps of week_hours.h behind its buttons;
// "Verwerk" splits the week of the period the week box shows.  A step for a
// week is refused, writing nothing, once another computer moved the period
// after the box showed its weeks; the box then shows the new period's weeks,
// as it does whenever the window is active again.  Closed however (Voltooi,
// Escape, the close box), it stores what its grids hold first, and stays open
// with the typing shown where that is refused.  Opened modally from the pay
// sheet and from the main window.
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/navigators/navigator_widget.h"

#include <QDialog>
#include <QList>
#include <QVariant>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velder {

class GridModel;
struct Session;
class DataModule;
class Table;
struct WeekPosting;

class WeekHoursForm : public QDialog {
public:
    WeekHoursForm(Session &session, DataModule &data, QWidget *parent = nullptr);
    ~WeekHoursForm() override;

    QTabWidget *tabPages;
    QPushButton *resetButton;
    QPushButton *verwerkButton;
    QComboBox *weekBox; // the week of the period the hours were worked in, its dates shown
    QTableView *tydwerkGrid;
    NavigatorWidget *tydwerkNavigator;
    QTableView *afwesigGrid;
    NavigatorWidget *afwesigNavigator;
    QPushButton *postReplaceButton;
    QPushButton *postAddButton;
    QList<QPushButton *> weekButtons; // weeks 1 to 5
    QPushButton *speedLeaveButton;    // "Maak spoedverlof onaktief", hidden
    QTableView *opstelGrid;
    QCheckBox *vakansieBox; // sits in the focused `Vakansie` cell, hidden elsewhere
    NavigatorWidget *opstelNavigator;
    QPushButton *voltooiButton;

    Table &hours() { return *hours_; }
    Table &setup() { return *setup_; }

    // However the window is left; not before what its grids hold is stored.
    void done(int result) override;

protected:
    bool event(QEvent *event) override;

private:
    QWidget *buildTimeWorkPage();
    QWidget *buildAbsentPage();
    QWidget *buildSetupPage();
    QTableView *gridOver(GridModel *model);
    NavigatorWidget *navigatorOver(QTableView *grid, GridModel *model,
                                   const QList<NavigatorButton> &buttons, QWidget *parent);
    // Posts what the grids hold, runs `step` and shows every grid afresh.
    void run(const std::function<void()> &step);
    void post(const WeekPosting &posting);
    // Fills the week box with the current period's weeks, the week chosen kept.
    void showPeriodWeeks();
    // Raises, naming the period now current and showing its weeks, where the
    // period was moved since the box showed its weeks; `week` is the one the
    // step is for.
    void requireWeeksShownCurrent(int week);
    // Raises where "Verwerk" split the totals here by the weeks of a period
    // moved on from since.
    void requireTotalsSplitByTheWeeksShown();
    void toggleHoliday(int row);
    void placeHolidayBox();

    Session &session_;
    DataModule &data_;
    std::unique_ptr<Table> hours_;
    std::unique_ptr<Table> setup_;
    std::unique_ptr<ScopedOpen> paySheetOpen_;
    std::unique_ptr<ScopedOpen> companyOpen_; // for the period strip
    GridModel *timeWork_;
    GridModel *absent_;
    GridModel *setupModel_;
    QVariant weeksStamp_;                // the pay sheets' stamp as the box's weeks were read
    std::optional<QVariant> splitStamp_; // the same as "Verwerk" last split a week here
};

void runWeekHoursForm(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
