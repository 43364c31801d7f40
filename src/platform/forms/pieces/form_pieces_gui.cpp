// The shared form pieces.
#include "platform/forms/pieces/form_pieces_gui.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>

namespace velder {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

Disabled::Disabled(QWidget &widget) : widget_(widget)
{
    widget_.setEnabled(false);
}

Disabled::~Disabled()
{
    widget_.setEnabled(true);
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

void setListsWritable(const QList<QComboBox *> &lists, bool writable, const QString &lockedColour)
{
    for (QComboBox *list : lists) {
        list->setEnabled(writable);
        list->setStyleSheet(QStringLiteral("QComboBox { background: %1; }")
                                .arg(writable ? QStringLiteral("white") : lockedColour));
    }
}

} // namespace velder
