// Driving the program's modal windows as a person does: clicks go through the
// window system (so a window that a modal one blocks ignores them), and each
// window or pop-up menu that opens is closed again by Esc or its own button.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace velder {

using WindowStep = std::function<void(QWidget *window)>;

// A left click at `at` (the widget's centre when not given), delivered to the
// widget's window through the window system.
inline void clickThroughWindow(QWidget *widget, std::optional<QPoint> at = std::nullopt)
{
    QWidget *window = widget->window();
    const QPoint point = widget->mapTo(window, at.value_or(widget->rect().center()));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

// Esc on the window's keyboard focus, through the window system.
inline void pressEsc(QWidget *window)
{
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
}

// The visible button of `window` with this caption (without its '&').
inline QPushButton *buttonCaptioned(QWidget *window, const QString &caption)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->isVisible() && button->text().remove(u'&') == caption)
            return button;
    ADD_FAILURE() << "no button \"" << caption.toStdString() << "\"";
    return nullptr;
}

// Runs `step` and answers the first modal window it opens: each of `inside` on
// a turn of the window's own event loop, as a person's clicks come one at a
// time, then `close` (empty: the last step closes it).  A pop-up menu left
// showing by the step is answered the same way once the step is done.
// Returns the window's title (a menu's object name), or nothing when none
// opened.  A window that goes away before its steps are done is a failure, and
// so is one still showing five seconds after `close`: it is hidden, so that
// the step ends.
inline QString openAndClose(const std::function<void()> &step,
                            const std::vector<WindowStep> &inside = {},
                            const WindowStep &close = pressEsc)
{
    constexpr int PatienceMs = 5000;
    QWidget *const beneath = QApplication::activeModalWidget();
    QString title;
    bool found = false;
    QPointer<QWidget> shown;
    std::size_t done = 0;
    QElapsedTimer sinceClose;
    // One step on the window; false once nothing is left to do.
    const auto nextStep = [&] {
        if (!shown || !shown->isVisible()) {
            if (!sinceClose.isValid() && (done < inside.size() || close))
                ADD_FAILURE() << "\"" << title.toStdString() << "\" went away after " << done
                              << " of its steps";
            return false;
        }
        if (done < inside.size()) {
            inside[done++](shown);
        } else if (!sinceClose.isValid()) {
            if (close)
                close(shown);
            sinceClose.start();
        } else if (sinceClose.elapsed() > PatienceMs) {
            ADD_FAILURE() << "\"" << title.toStdString() << "\" did not close";
            shown->hide();
        }
        return true;
    };
    const auto find = [&](QWidget *window) {
        if (window && window != beneath) {
            found = true;
            shown = window;
            title = qobject_cast<QMenu *>(window) ? window->objectName() : window->windowTitle();
        }
        return found;
    };
    QTimer turn;
    turn.setInterval(1);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (!found && !find(QApplication::activeModalWidget()))
            return;
        turn.stop(); // no second turn while a window opened by this step shows
        if (nextStep())
            turn.start();
    });
    turn.start();
    step();
    turn.stop();
    // A pop-up menu leaves the step at once and has no loop of its own.
    if (!found && find(QApplication::activePopupWidget()))
        while (nextStep() && !sinceClose.isValid())
            ;
    if (found)
        nextStep(); // the window's loop may have ended without its steps
    return title;
}

} // namespace velder
