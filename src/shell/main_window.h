// The main window of the program; its menus and buttons come with the shell.
#pragma once

#include <QMainWindow>

namespace velder {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
};

} // namespace velder
