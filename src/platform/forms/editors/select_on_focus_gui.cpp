// The selection waits for the event loop: a mouse click places the cursor
// after the focus arrives, which would undo a selection made at once.
#include "platform/forms/editors/select_on_focus_gui.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace velder {

namespace {

class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit *edit) : QObject(edit), edit_(edit) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == edit_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, edit_, [edit = edit_] {
                if (edit && edit->hasFocus())
                    edit->selectAll();
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLineEdit> edit_;
};

} // namespace

void selectTextOnFocus(QLineEdit *edit)
{
    edit->installEventFilter(new SelectOnFocus(edit));
}

} // namespace velder
