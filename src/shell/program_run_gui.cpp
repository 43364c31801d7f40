// Start-up in its fixed order, and the shut-down that follows the main window.
#include "shell/program_run_gui.h"

#include "data/formdata.h"
#include "employees/age_analysis_form.h"
#include "incentives/eti_form.h"
#include "payrun/skuld_dialog.h"
#include "platform/db/databases.h"
#include "shell/login_hooks_gui.h"
#include "shell/main_window.h"
#include "shell/splash_form.h"
#include "shell/startup.h"
#include "shell/upgrade_status_form.h"
#include "shell/wage_run_form.h"

#include <QApplication>

namespace velder {

ProgramRun::ProgramRun(Prompt &prompt, Databases &databases) : session(prompt, databases) {}

ProgramRun::~ProgramRun() = default;

bool ProgramRun::start(const QStringList &arguments, const QString &workingDirectory)
{
    session.DataRoot = dataRootFromWorkingDirectory(workingDirectory);
    session.ProgramFolder = session.databases.programFolder();
    session.Eng = englishRequested(arguments);

    auto splash = std::make_unique<TLaai>(session.Eng);
    splash->show();
    splash->repaint();
    QApplication::setApplicationName(ProgramName);
    QApplication::setApplicationDisplayName(ProgramName);

    // The main window's making starts with the guard.
    marker_.emplace(session.ProgramFolder);
    if (!marker_->claim(session.prompt))
        return false;
    mainForm = std::make_unique<TMainForm>(session);
    QObject::connect(mainForm.get(), &TMainForm::closed, mainForm.get(), [this] { shutDown(); });
    data = std::make_unique<TFormdata>(session);
    mainForm->setDataModule(*data);
    installLoginHooks(session, *data, *mainForm);
    ageAnalysis = std::make_unique<TFormAgeAnalysis>();
    splash->AdvanceSplashGauge();
    upgradeStatus = std::make_unique<TFormUpgradeStatus>();
    eti = std::make_unique<TFormETI>();
    wageRun = std::make_unique<TFormWageRun>();
    splash->AdvanceSplashGauge();
    skuldDialog = std::make_unique<TTabbedSkuldDlg>();
    splash->AdvanceSplashGauge();
    splash.reset();

    mainForm->show();
    return true;
}

void ProgramRun::shutDown()
{
    data->Tablewagwd.close();
    data->Tabletoegangd.close();
    marker_->release();
}

} // namespace velder
