// A window made once at start-up that has no behaviour of its own.
#pragma once

#include <QWidget>

namespace velder {

class WageRunForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

} // namespace velder
