// The steps back and forward through the posted periods.
#include "payrun/paysheetperiods/past_period_view.h"

#include "core/session.h"
#include "data/data_module.h"

namespace velder {

// Moves the screen between the current pay sheet and the posted ones by stepping the periods'
// cursor and opening or closing the tables that belong to each side. The session's
// viewingPastPeriod tells which side is shown, and shown() and both steps go by it. Each step
// takes the employee's number along and looks it up again in the table that shows afterwards. The
// caller can tell from the returned PeriodStep whether tables were swapped or only the period
// changed.
PastPeriodView::PastPeriodView(Session &session, DataModule &data) : session_(session), data_(data)
{}

Table &PastPeriodView::shown()
{
    return session_.viewingPastPeriod ? data_.paymentHistory : data_.paySheet;
}

int PastPeriodView::currentPeriod()
{
    return int(data_.company.field("Periode").asInteger());
}

int PastPeriodView::shownNumber()
{
    Table &table = shown();
    // 0 stands for no employee, when there is no row to read.
    return table.isEmpty() ? 0 : int(table.field("Nommer").asInteger());
}

PeriodStep PastPeriodView::back()
{
    Table &periods = data_.periods;
    const int current = currentPeriod();
    // The first step back counts from the company's period, wherever the cursor was left; later
    // steps go on from the period shown.
    if (!session_.viewingPastPeriod)
        periods.findKey({current});
    periods.prior();
    if (periods.isEmpty() || periods.field("Periodenr").asInteger() >= current)
        return PeriodStep::None;
    const int number = shownNumber();
    PeriodStep step = PeriodStep::MovedInPast;
    if (!session_.viewingPastPeriod) {
        data_.employeesSecondView.close();
        data_.paySheet.close();
        if (!data_.paymentHistory.isActive())
            data_.paymentHistory.open();
        session_.viewingPastPeriod = true;
        step = PeriodStep::EnteredPast;
    }
    findEmployee(number);
    return step;
}

PeriodStep PastPeriodView::forward()
{
    if (!session_.viewingPastPeriod)
        return PeriodStep::None;
    // Read before next(), because the posted rows are a detail of the periods and change with the
    // cursor.
    const int number = shownNumber();
    Table &periods = data_.periods;
    periods.next();
    // With current period 5, a step from 3 lands on 4 and stays in the past; a step from 4 lands
    // on 5 and brings back the pay sheet.
    if (periods.field("Periodenr").asInteger() < currentPeriod()) {
        findEmployee(number);
        return PeriodStep::MovedInPast;
    }
    data_.paymentHistory.close();
    data_.employeesSecondView.open();
    data_.paySheet.open();
    session_.viewingPastPeriod = false;
    data_.paySheet.findKey({number});
    if (data_.employees.isActive())
        data_.employees.refresh();
    return PeriodStep::Returned;
}

// The employee's row of the period shown (the latest, when the period was
// posted twice), else the period's first row.
void PastPeriodView::findEmployee(int number)
{
    Table &posted = data_.paymentHistory;
    if (posted.isEmpty())
        return;
    for (posted.last();; posted.prior()) {
        if (posted.field("Nommer").asInteger() == number)
            return;
        // Rows count from 0, so the first row has been tested and the search ends.
        if (posted.recNo() == 0)
            break;
    }
    posted.first();
}

} // namespace velder
