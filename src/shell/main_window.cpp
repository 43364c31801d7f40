// The empty main window: title and status bar.
#include "shell/main_window.h"

#include <QStatusBar>

namespace velder {

TMainForm::TMainForm(Session &session, QWidget *parent) : QMainWindow(parent), session_(session)
{
    setWindowTitle(QStringLiteral("Velder Lone"));
    resize(1024, 700);
    statusBar();
}

} // namespace velder
