// Showing the company's current period in a window that stores into it.
#include "setup/periods/current_period_strip_gui.h"

#include "platform/db/table/table.h"
#include "platform/forms/show_errors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace velder {

// Builds a row of captions and display fields over the company record and refreshes them from it.
// Showing the widget and activating its window both lead to showCurrent(), which goes to the first
// company row before the fields read it. While the company view is not active, the fields keep
// what they last showed.
CurrentPeriodStrip::CurrentPeriodStrip(Table &company, Prompt &prompt, QWidget *parent)
    : QWidget(parent), company_(company), prompt_(prompt), fields_(company, prompt)
{
    setObjectName(QStringLiteral("currentPeriodStrip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, const char *> shown[] = {
        {"Period number", "Periode"}, {"from", "BPerDatum"}, {"to", "EPerDatum"}};
    for (const auto &[caption, field] : shown) {
        row->addWidget(new QLabel(QString::fromLatin1(caption), this));
        row->addWidget(fields_.display(QString::fromLatin1(field), this));
    }
    row->addStretch(1);
}

void CurrentPeriodStrip::showCurrent()
{
    showingErrors(prompt_, [this] {
        if (!company_.isActive())
            return;
        company_.first();
        fields_.read();
    });
}

void CurrentPeriodStrip::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showCurrent();
}

// The window passes its activation on to the widgets it shows.
bool CurrentPeriodStrip::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        showCurrent();
    // The base class must still get each event, activation included, because it is what dispatches
    // to handlers such as showEvent().
    return QWidget::event(event);
}

} // namespace velder
