// The upgrade progress window, made once at start-up; the table-format
// upgrade fills and shows it.
#pragma once

#include <QWidget>

namespace velder {

class TFormUpgradeStatus : public QWidget {
    Q_OBJECT
public:
    explicit TFormUpgradeStatus(QWidget *parent = nullptr);
};

} // namespace velder
