// The main window of the program; its menus and buttons come with the shell.
#pragma once

#include <QMainWindow>

namespace velder {

struct Session;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Session &session, QWidget *parent = nullptr);

private:
    Session &session_;
};

} // namespace velder
