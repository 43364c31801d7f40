// What the clock form and the older clock window build alike: the controls
// bound to a clock setting, the Detail tab's worker row and status filter,
// and the small steps behind "Fill names", "Reset Counter" and "EditTable".
#pragma once

#include "platform/db/table/table.h"

#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace velder {

class ClockSettings;
class Databases;
class GridModel;
class Prompt;
class TypedTimeEdit;
struct GridColumn;

// A label whose text wraps.
QLabel *caption(const QString &text, QWidget *parent);
// A date picker with its calendar, showing "yyyy/MM/dd".
QDateEdit *datePicker(const QString &name, QWidget *parent);

// `DEELTAL` as Setup > Overtime Calculation saved it, read only: no clock
// window writes it.
QLineEdit *hoursPerDayShown(const QString &payrollFolder, QWidget *parent);

// Each shows the setting's value and writes every change back at once; a
// time typed that is no time is refused through `prompt`.
QLineEdit *settingEdit(ClockSettings &settings, const QString &key, QWidget *parent);
TypedTimeEdit *settingTime(ClockSettings &settings, Prompt &prompt, const QString &key,
                           const QString &timeFormat, QWidget *parent);
QCheckBox *settingTick(ClockSettings &settings, const QString &key, const QString &text,
                       QWidget *parent);

// The worker's number and name ("LabelNumber", "LabelName"), the moves
// "|<", "<", ">", ">|" over the pay sheet, and the boxes "Search Number"
// ("EditSearchNumber") and "Search Name" ("EditSearchName").
// Each change of a search box runs its step.
struct WorkerRow {
    QHBoxLayout *layout;
    QLineEdit *searchNumber;
    QLineEdit *searchName;
};
using PaySheetMove = void (Table::*)();
WorkerRow workerRow(QWidget *page, const std::function<void(PaySheetMove)> &move,
                    const std::function<void()> &numberChanged,
                    const std::function<void()> &nameChanged);

// The clock-detail status list (an empty item, "IN", "OUT", "BI3", "BO2",
// "OO5", "OI4"), "Filtered" and the reminder to untick it; a change of
// either runs `changed`.
struct StatusFilterRow {
    QHBoxLayout *layout;
    QComboBox *status;
    QCheckBox *filtered;
};
StatusFilterRow statusFilterRow(QWidget *page, const std::function<void()> &changed);

// The backup counter "Counter" (read-only; its pop-up item "Reset the
// counter" shows the hidden "Reset Counter", which runs `reset`).
struct CounterControls {
    QLineEdit *counter;
    QPushButton *reset;
};
CounterControls counterControls(QWidget *page, int counter, const std::function<void()> &reset);
// The clock-number range boxes "From Clock num :" ("1") and "to" ("9999").
struct ClockRangeBoxes {
    QLineEdit *from;
    QLineEdit *to;
};
ClockRangeBoxes clockRangeBoxes(QWidget *page);

// The current worker's day cells "1M" .. "5Su", a row a week.
QTableWidget *weekCellsGrid(QWidget *page);
void showWeekCells(QTableWidget *grid, Table &paySheet);
// The clock-detail grid: `No`, `Datum`, `Tyd`, `Clockno`, `Status`.
QList<GridColumn> clockDetailColumns();

// "Fill names": the pay sheet's filter removed, then "Fill in the names?";
// on Yes the punches are named with both grids' screen updates held until it
// is done.
void fillNamesAsked(Prompt &prompt, Databases &databases, Table &punches, Table &paySheet,
                    QWidget *punchGrid, QWidget *paySheetGrid);
// "Reset the backup counter?": true on Yes.
bool counterResetAsked(Prompt &prompt);
// "EditTable": every column of the grid may be typed into.
void editEveryColumn(GridModel &model, Table &table);

} // namespace velder
