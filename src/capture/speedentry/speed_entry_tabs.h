// The thirteen tabs of the speed entries, in page order: their captions in
// both languages, their grids and each grid's columns.  Every grid but two
// shows the pay sheet: "Stukwerk Ure" shows the employee master, and the
// register setup tab has the day table beside week 5.
#pragma once

#include "platform/forms/grid/grid_model.h"

#include <QList>
#include <QString>

namespace velder {

class Table;

enum class SpeedGridRows { PaySheet, EmployeeMaster, DayTable };

struct SpeedColumn {
    GridColumn column;
    QString titleFrom; // the pay-sheet field whose text titles the column, if any
};

struct SpeedGrid {
    QString name; // the control's name
    SpeedGridRows rows;
    QList<SpeedColumn> columns;
};

struct SpeedTab {
    QString afrikaans;
    QString english;
    QList<SpeedGrid> grids;
};

inline constexpr int RegisterSetupTab = 2;
inline constexpr int PieceWorkHoursTab = 5;
inline constexpr int QuantitiesTab = 6;
inline constexpr int TariffsTab = 7;
inline constexpr int DeductionsTab = 9;
inline constexpr int SummaryTab = 10;
inline constexpr int LeaveTab = 11;
inline constexpr int MultiDismissalTab = 12;

const QList<SpeedTab> &speedEntryTabs();

// The tab the form opens on for `speedEntryPage`: 1 the deductions, 2 the
// leave, anything else the multi-dismissal.
int firstSpeedEntryTab(int speedEntryPage);

// The grid's columns, those titled by a line description taking the text of
// the pay sheet's current row (the column's own title where it is empty).
QList<GridColumn> titledColumns(const SpeedGrid &grid, Table &paySheet);

} // namespace velder
