// Small pieces forms share: the hourglass or a disabled form while
// a step runs, and a label whose text wraps.
#pragma once

#include <QString>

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

} // namespace velder
