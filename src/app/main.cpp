// Program entry: the data root is the working directory; the main window opens.
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    velder::TMainForm mainForm;
    mainForm.show();
    return application.exec();
}
