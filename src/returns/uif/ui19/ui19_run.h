// The UI-19 and work-schedule runs of the journal dialog as one logic
// function: for each month of the run and each employee of the range, the
// month's figures from the payment history, the hours from the posted pay
// sheets and the employment record's dates and reason go into a line of
// "UI19_schedule" (emptied first) and back into the employee master; the
// company record takes each month's totals, so after twelve months it holds
// the last month's.
//
// The seven members of the dialog that run it differ only in their settings
// (ui19Settings).  The schedule is emptied before the months are checked;
// everything else a run writes is one transaction, so a run that stops
// leaves the schedule empty and nothing else changed.  A month's period whose
// dates are no period of the pay frequency stops the run before it writes.
#pragma once

#include "returns/uif/ui19/ui19_months.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace velder {

class DataModule;
struct Session;

inline const QString ScheduleTable = QStringLiteral("UI19_schedule");

enum class Ui19Member {
    MonthAllWorkersPortrait,  // "PRINT MONTH UI19 - ALL WORKERS PER PAGE (Portrait)"
    MonthOneWorkerLandscape,  // "PRINT MONTH UI19 - ONE WORKER PER PAGE (Landscape)"
    MonthAllWorkersLandscape, // "PRINT MONTH UI19 - ALL WORKERS PER PAGE (Landscape)"
    Schedule,                 // "PRINT WORKSCHEDULE"
    Schedule2,                // "PRINT WORKSCHEDULE 2"
    AnnualPerWorker,          // "ANNUAL UI19PER WORKER"
    ProcessUifData,           // "Process UIF Data", of a menu on no control
};

// Which progress bars a run moves.
enum class Ui19Bars {
    None,
    Employees,          // the monthly page's bar
    MonthsAndEmployees, // the work schedule page's two bars
};

struct Ui19Settings {
    Ui19MonthChoice months = Ui19MonthChoice::Selected;
    bool employeeRange = true;   // the options' range; otherwise every employee
    bool uifRemuneration = true; // `Renumeration` the UIF remuneration, else the gross
    bool registeredOnly = false; // only employees of UIF status "Geregistreer"
    bool reasonLines = true;     // otherwise every `ReasonCode` is "#"
    Ui19Bars bars = Ui19Bars::Employees;
    bool datesList = false; // the dates of every line (`CDS_Dates`)
};

const Ui19Settings &ui19Settings(Ui19Member member);

// The print options (`CDS_UI19Options`).
struct Ui19Options {
    QString Month; // the chosen month's text; empty for the work schedules
    QString fromEmployee;
    QString toEmployee;
    QString employerId;
    QString employerName;
};

// A row of `CDS_Dates`; an empty date is no date.
struct Ui19Dates {
    int payNumber = 0;
    QDate StartDate;
    QDate endDate;

    bool operator==(const Ui19Dates &) const = default;
};

// The bars a run moves: each is given its maximum, then stepped.
struct Ui19Progress {
    std::function<void(int maximum)> startMonths;
    std::function<void()> monthDone;
    std::function<void(int maximum)> startEmployees;
    std::function<void()> employeeDone;
};

struct Ui19Result {
    bool done = false;      // false: a month check stopped the run
    Money ceiling;          // for the ceiling box
    QList<Ui19Dates> dates; // `CDS_Dates`, when the settings ask for it
};

// Runs over the data module's views (accounts, employees in its current order
// with dismissals, transactions, company) and the dialog's month map.  The
// master is left on its first row, unrestricted as before.
Ui19Result runUi19(Session &session, DataModule &data, Table &monthMap,
                   const Ui19Settings &settings, const Ui19Options &options, bool moreThanOneMonth,
                   const Ui19Progress &progress = {});

} // namespace velder
