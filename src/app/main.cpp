// Program entry: the working directory is the data root, the folder of the
// program file is the program folder; the main window opens on them.
#include "data/table_catalogue.h"
#include "platform/db/databases.h"
#include "platform/prompt/dialog_prompt_gui.h"
#include "shell/main_window.h"
#include "shell/session.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    velder::DialogPrompt prompt;
    velder::Databases databases(QCoreApplication::applicationDirPath(), velder::tableCatalogue());
    velder::Session session(prompt, databases);
    session.DataRoot = velder::dataRootFromWorkingDirectory(QDir::currentPath());
    session.ProgramFolder = databases.programFolder();

    velder::TMainForm mainForm(session);
    mainForm.show();
    return application.exec();
}
