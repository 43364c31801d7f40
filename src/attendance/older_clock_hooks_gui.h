// The older clock window's later commands, plugged in by handler name
// (older_clock_commands.h): each sets `form.hooks[handler]` to its step.
// A step reaches what it works on through the window:
//  - `form.life()`: `Tablekdata`, `Tableregister`, `settings` (ETETEE, MINURE,
//    VOLURE, V_IN1.., STUKW1.. as the controls show them now), `values`
//    (`PeriodBegin`, `PeriodEnd`, `StampDate`, `StampTime`), `Datumtyd()`;
//  - `form.data()`: the pay sheet `Table16`, `Tableklokdetail`, `TableBSUre`,
//    `Table27`, `Table4`; `form.session()` for the prompt and the databases;
//  - the controls: `DateFrom`, `DateTo`, `ComboBox2` ("Weeknr to print"),
//    `CheckBox8` ("Filter workgroup"), `ProgressBar1` (Clock Data tab),
//    `ProgressBar2` (Attendance tab); `form.choosePrinter()` (the printer
//    dialog, false when cancelled); `form.reloadGrids()` shows the result.
#pragma once

class QWidget;

namespace velder {

class DocumentOpener;
class TForm5000B;
class TFormdata;
struct Session;

// Every later command's hook into `form.hooks`.
void addOlderClockHooks(TForm5000B &form);

// The pay sheet's "5000B Biometriese Klok": creates the window over the open
// pay sheet, shows it modally and destroys it.
void runOlderClockWindow(Session &session, TFormdata &data, DocumentOpener &opener, QWidget *parent);

} // namespace velder
