// The year picker over QDateEdit's calendar pop-up.
#include "platform/forms/editors/year_picker_gui.h"

#include <QCalendarWidget>

namespace velder {

YearPicker::YearPicker(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("yyyy"));
    setCalendarPopup(true);
    // Queued: the edit takes the chosen day first.
    connect(calendarWidget(), &QCalendarWidget::clicked, this, &YearPicker::closedUp,
            Qt::QueuedConnection);
}

} // namespace velder
