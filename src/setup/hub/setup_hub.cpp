// The setup hub's buttons as data.
#include "setup/hub/setup_hub.h"

#include "core/help_links.h"
#include "core/program_settings.h"

namespace velder {

namespace {

const SetupHubButton HubButtons[] = {
    {SetupTarget::GeneralSetup, "General Setup", "General Setup Tutorial", 1},
    {SetupTarget::JobTitles, "Job Titles Setup", "Job Titles Setup Tutorial", 2},
    {SetupTarget::PayPeriods, "Pay Periods Setup", "Pay Periods Setup Tutorial", 3},
    {SetupTarget::OvertimeCalculation, "Overtime Calculation", "Overtime Calculation Tutorial", 4},
    {SetupTarget::MandatorySetup, "Mandatory Setup", "Mandatory Setup Tutorial", 5},
    {SetupTarget::Tutorials, "Setup Tutorials", "Setup", 0},
    {SetupTarget::PieceworkSetup, "Piecework Setup", "Piecework Setup Tutorial", 0},
    {SetupTarget::AccountsSetup, "Accounts Setup", "Accounts Setup Tutorial", 0},
    {SetupTarget::LeaveSetup, "Leave Setup", "Leave Setup Tutorial", 0},
};

} // namespace

std::span<const SetupHubButton> setupHubButtons()
{
    return HubButtons;
}

QString tutorialAddress(const QString &programFolder, const SetupHubButton &button)
{
    return button.tutorialVideo > 0 ? setupTutorialAddress(programFolder, button.tutorialVideo)
                                    : ProgramSettings(programFolder).webAddress();
}

} // namespace velder
