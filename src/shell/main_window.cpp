// The empty main window: title and status bar.
#include "shell/main_window.h"

#include <QStatusBar>

namespace velder {

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Velder Lone"));
    resize(1024, 700);
    statusBar();
}

} // namespace velder
