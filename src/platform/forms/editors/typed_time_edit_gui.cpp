// The time box that takes a time typed whole.
#include "platform/forms/editors/typed_time_edit_gui.h"

#include <QKeyEvent>

namespace velder {

TypedTimeEdit::TypedTimeEdit(const QTime &time, QWidget *parent) : QTimeEdit(time, parent) {}

void TypedTimeEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool digit = text.size() == 1 && text[0].isDigit();
    const bool separator = text.size() == 1 && text[0].isPunct();
    if (separator && movedOn_) {
        movedOn_ = false;
        event->accept();
        return;
    }
    if (digit && currentSection() == HourSection && !typingHour_) {
        setTime(QTime(time().hour(), 0));
        setSelectedSection(HourSection);
    }
    const Section before = currentSection();
    QTimeEdit::keyPressEvent(event);
    movedOn_ = digit && currentSection() != before;
    typingHour_ = digit && currentSection() == HourSection;
}

void TypedTimeEdit::focusInEvent(QFocusEvent *event)
{
    movedOn_ = false;
    typingHour_ = false;
    QTimeEdit::focusInEvent(event);
}

} // namespace velder
