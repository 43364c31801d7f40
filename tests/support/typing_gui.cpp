// The field's window is made active first: focus moves only within an active
// window, also offscreen.
#include "support/typing_gui.h"

#include <QLineEdit>
#include <QTest>

namespace velder {

void typeAndLeave(QLineEdit *field, const QString &text)
{
    QWidget *window = field->window();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("The window of %s did not become active", qPrintable(field->objectName()));
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, text);
    field->clearFocus();
}

} // namespace velder
