// Program entry: the working directory is the data root, the folder of the
// program file is the program folder; start-up runs on them and the message
// loop lasts as long as the main window.  A program folder whose database
// cannot be opened, or a database server where the login may not work, ends
// the run with exit code 1.
#include "core/servers/database_server.h"
#include "data/table_catalogue.h"
#include "platform/db/databases.h"
#include "platform/error.h"
#include "platform/prompt/dialog_prompt_gui.h"
#include "platform/secrets/keychain_secret_store_gui.h"
#include "shell/mainwindow/program_database.h"
#include "shell/mainwindow/program_run_gui.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    velder::DialogPrompt prompt;
    const QString programFolder = QCoreApplication::applicationDirPath();
    velder::KeychainSecretStore secrets;
    std::optional<velder::ServerAddress> server;
    try {
        server = velder::databaseServer(programFolder, secrets);
    } catch (const velder::Error &error) {
        prompt.error(error.message());
    }
    const auto databases = velder::openProgramDatabases(prompt, programFolder,
                                                        velder::tableCatalogue(), server, secrets);
    if (!databases)
        return 1;
    velder::ProgramRun run(prompt, *databases, secrets);
    if (!run.start(QCoreApplication::arguments().mid(1), QDir::currentPath()))
        return 0;
    return application.exec();
}
