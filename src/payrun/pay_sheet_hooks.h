// The pay sheet's entries into forms built elsewhere.  Each gets the pay
// sheet as its parent; an entry left empty tells the person that it is not
// available yet.
#pragma once

#include <functional>

class QWidget;

namespace velder {

using PaySheetHook = std::function<void(QWidget *parent)>;

struct PaySheetHooks {
    PaySheetHook outsideEnvelope;    // the outside-envelope batch TBuiteBondelForm
    PaySheetHook dismissal;          // the dismissal form TFormOntslag
    PaySheetHook employeeFile;       // the employee file TFormIndiens
    PaySheetHook tariffIncrease;     // TVerhoging
    PaySheetHook printOptions;       // TBSOpsies
    PaySheetHook attendanceRegister; // TAboutBox
    PaySheetHook hoursEntry;         // TUreForm
    PaySheetHook attendanceTimes;    // TRegisterForm
    PaySheetHook oldPayslips;        // "Old payslips", with the layout dialog
    PaySheetHook rebuildHistory;     // "Rebuild History from Paysheets"
    PaySheetHook debtAccounts;       // TTabbedSkuldDlg
    PaySheetHook speedEntry;         // "SPOED/SPEED"
    PaySheetHook processing;         // "VERWERK/PROCESS"
};

} // namespace velder
