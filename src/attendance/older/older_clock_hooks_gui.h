// The older clock window's commands, plugged in by their value
// (older_clock_commands.h): each sets `form.hooks[command]` to its step.
// A step reaches what it works on through the window:
//  - `form.life()`: `clockDetailsView`, `registerView`, `settings` (ETETEE, MINURE,
//    VOLURE, V_IN1.., STUKW1.. as the controls show them now), `values`
//    (`periodBegin`, `periodEnd`, `stampDate`, `stampTime`), `datumtyd()`;
//  - `form.data()`: the pay sheet `paySheet`, `clockDetails`, `paySheetHours`,
//    `weekOneHours`, `workgroups`; `form.session()` for the prompt and the databases;
//  - the controls: `dateFrom`, `dateTo`, `printWeekBox` ("Weeknr to print"),
//    `workgroupFilterCheck` ("Filter workgroup"), `processingProgress` (Clock Data tab),
//    `attendanceProgress` (Attendance tab); `form.choosePrinter()` (the printer
//    dialog, false when cancelled); `form.reloadGrids()` shows the result.
#pragma once

class QWidget;

namespace velder {

class DocumentOpener;
class OlderClockWindow;
class DataModule;
struct Session;

// Every command's hook into `form.hooks`.
void addOlderClockHooks(OlderClockWindow &form);

// The pay sheet's "5000B Biometriese Klok": creates the window over the open
// pay sheet, shows it modally and destroys it.
void runOlderClockWindow(Session &session, DataModule &data, DocumentOpener &opener,
                         QWidget *parent);

} // namespace velder
