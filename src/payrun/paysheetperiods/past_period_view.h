// Looking back at the posted pay sheets ("Bstaat1", the data module's
// paymentHistory, a detail of the periods) of earlier periods, one period at a
// time, and forward again to the current pay sheet ("BSTAAT", paySheet).
//
// While a posted period shows, the session's `viewingPastPeriod` is set,
// the pay sheet and the appointments ("AANSTEL") are closed and the periods'
// cursor marks the period shown; outside it the cursor stands on the
// company's current period.  Each step keeps the same employee when the
// period has a row of his, else shows the period's first row.  The form
// shows whichever table `shown()` names, read-only while it is paymentHistory.
#pragma once

namespace velder {

class Table;
class DataModule;
struct Session;

enum class PeriodStep {
    None,        // there was no period to step to: nothing changed
    EnteredPast, // the current pay sheet gave way to a posted period
    MovedInPast, // another posted period shows
    Returned,    // the current pay sheet shows again
};

class PastPeriodView {
public:
    PastPeriodView(Session &session, DataModule &data);

    // "VorigePeriode": one period back.  The caller stores a pending edit first.
    PeriodStep back();
    // "VolgendePeriode": one period forward; nothing outside the past view.
    PeriodStep forward();
    // The pay sheet while the current period shows, else the posted pay sheets.
    Table &shown();

private:
    int currentPeriod();
    int shownNumber();
    void findEmployee(int number);

    Session &session_;
    DataModule &data_;
};

} // namespace velder
