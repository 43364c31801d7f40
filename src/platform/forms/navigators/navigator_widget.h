// A record navigator: a row of small buttons (first, prior, next, last,
// insert, delete, post, cancel, edit, refresh) as a form shows them over a
// table or a grid.
// The form chooses which buttons show and what each does; every button is a
// QToolButton named after its role ("First", "Post", ...).
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QToolButton;

namespace velder {

enum class NavigatorButton {
    First,
    Prior,
    Next,
    Last,
    Insert,
    Delete,
    Post,
    Cancel,
    Edit,
    Refresh
};

class NavigatorWidget : public QWidget {
public:
    NavigatorWidget(const QList<NavigatorButton> &buttons, QWidget *parent = nullptr);

    // nullptr for a button the navigator does not show.
    QToolButton *button(NavigatorButton which) const;
    void onPress(NavigatorButton which, std::function<void()> action);
    // Leaves only the buttons that move enabled: a read-only navigator.
    void setEditing(bool editing);

private:
    QList<std::pair<NavigatorButton, QToolButton *>> buttons_;
};

} // namespace velder
