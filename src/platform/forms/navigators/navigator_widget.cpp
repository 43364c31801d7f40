// The navigator's buttons, their names, hints and icons.
#include "platform/forms/navigators/navigator_widget.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <iterator>

namespace velder {

namespace {

struct ButtonLook {
    NavigatorButton which;
    const char *name;
    const char *hint;
    QStyle::StandardPixmap icon;
    bool edits;
};

const ButtonLook Looks[] = {
    {NavigatorButton::First, "First", "First record", QStyle::SP_MediaSkipBackward, false},
    {NavigatorButton::Prior, "Prior", "Prior record", QStyle::SP_MediaSeekBackward, false},
    {NavigatorButton::Next, "Next", "Next record", QStyle::SP_MediaSeekForward, false},
    {NavigatorButton::Last, "Last", "Last record", QStyle::SP_MediaSkipForward, false},
    {NavigatorButton::Insert, "Insert", "Insert record", QStyle::SP_FileDialogNewFolder, true},
    {NavigatorButton::Delete, "Delete", "Delete record", QStyle::SP_TrashIcon, true},
    {NavigatorButton::Post, "Post", "Post edit", QStyle::SP_DialogApplyButton, true},
    {NavigatorButton::Cancel, "Cancel", "Cancel edit", QStyle::SP_DialogCancelButton, true},
    {NavigatorButton::Edit, "Edit", "Edit record", QStyle::SP_FileDialogDetailedView, false},
    {NavigatorButton::Refresh, "Refresh", "Refresh data", QStyle::SP_BrowserReload, false},
};

const ButtonLook &lookOf(NavigatorButton which)
{
    return *std::find_if(std::begin(Looks), std::end(Looks),
                         [which](const ButtonLook &look) { return look.which == which; });
}

} // namespace

NavigatorWidget::NavigatorWidget(const QList<NavigatorButton> &buttons, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (NavigatorButton which : buttons) {
        const ButtonLook &look = lookOf(which);
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(look.name));
        button->setToolTip(QString::fromLatin1(look.hint));
        button->setIcon(style()->standardIcon(look.icon));
        row->addWidget(button);
        buttons_.append({which, button});
    }
    row->addStretch();
}

QToolButton *NavigatorWidget::button(NavigatorButton which) const
{
    for (const auto &[role, button] : buttons_)
        if (role == which)
            return button;
    return nullptr;
}

void NavigatorWidget::onPress(NavigatorButton which, std::function<void()> action)
{
    if (QToolButton *pressed = button(which))
        connect(pressed, &QToolButton::clicked, this, std::move(action));
}

void NavigatorWidget::setEditing(bool editing)
{
    for (const auto &[role, button] : buttons_)
        button->setEnabled(editing || !lookOf(role).edits);
}

} // namespace velder
