// The steps back and forward through the posted periods.
#include "payrun/paysheet/past_period_view.h"

#include "core/session.h"
#include "data/formdata.h"

namespace velder {

PastPeriodView::PastPeriodView(Session &session, TFormdata &data) : session_(session), data_(data)
{}

Table &PastPeriodView::shown()
{
    return session_.ViewingPastPeriod ? data_.Table3 : data_.Table16;
}

int PastPeriodView::currentPeriod()
{
    return int(data_.Tablemagt.field("Periode").asInteger());
}

int PastPeriodView::shownNumber()
{
    Table &table = shown();
    return table.isEmpty() ? 0 : int(table.field("Nommer").asInteger());
}

PeriodStep PastPeriodView::back()
{
    Table &periods = data_.Table6;
    const int current = currentPeriod();
    if (!session_.ViewingPastPeriod)
        periods.findKey({current});
    periods.prior();
    if (periods.isEmpty() || periods.field("Periodenr").asInteger() >= current)
        return PeriodStep::None;
    const int number = shownNumber();
    PeriodStep step = PeriodStep::MovedInPast;
    if (!session_.ViewingPastPeriod) {
        data_.Table36.close();
        data_.Table16.close();
        if (!data_.Table3.isActive())
            data_.Table3.open();
        session_.ViewingPastPeriod = true;
        step = PeriodStep::EnteredPast;
    }
    findEmployee(number);
    return step;
}

PeriodStep PastPeriodView::forward()
{
    if (!session_.ViewingPastPeriod)
        return PeriodStep::None;
    const int number = shownNumber();
    Table &periods = data_.Table6;
    periods.next();
    if (periods.field("Periodenr").asInteger() < currentPeriod()) {
        findEmployee(number);
        return PeriodStep::MovedInPast;
    }
    data_.Table3.close();
    data_.Table36.open();
    data_.Table16.open();
    session_.ViewingPastPeriod = false;
    data_.Table16.findKey({number});
    if (data_.Table12.isActive())
        data_.Table12.refresh();
    return PeriodStep::Returned;
}

// The employee's row of the period shown (the latest, when the period was
// posted twice), else the period's first row.
void PastPeriodView::findEmployee(int number)
{
    Table &posted = data_.Table3;
    if (posted.isEmpty())
        return;
    for (posted.last();; posted.prior()) {
        if (posted.field("Nommer").asInteger() == number)
            return;
        if (posted.recNo() == 0)
            break;
    }
    posted.first();
}

} // namespace velder
