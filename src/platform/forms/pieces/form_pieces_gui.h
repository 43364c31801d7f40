// Small pieces forms share: the hourglass or a disabled form while
// a step runs, a label whose text wraps, lists that "Redigeer" unlocks, and a
// control given the name tests and the form's code know it by.
#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace velder {

// The hourglass for as long as the object lives, also when the step raises.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The widget disabled for as long as the object lives.
class Disabled {
public:
    explicit Disabled(QWidget &widget);
    ~Disabled();
    Disabled(const Disabled &) = delete;
    Disabled &operator=(const Disabled &) = delete;

private:
    QWidget &widget_;
};

QLabel *wrappedLabel(const QString &text, QWidget *parent);

// Enabled and white, or disabled in `lockedColour`.
void setListsWritable(const QList<QComboBox *> &lists, bool writable, const QString &lockedColour);

template <typename Control> Control *objectNamed(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace velder
