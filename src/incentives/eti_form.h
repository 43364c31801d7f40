// The ETI form, made once at start-up; its pages come with the ETI work.
#pragma once

#include <QDialog>

namespace velder {

class TFormETI : public QDialog {
    Q_OBJECT
public:
    explicit TFormETI(QWidget *parent = nullptr);
};

} // namespace velder
