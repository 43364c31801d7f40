// The backup wizard's moves from page to page.
#include "payrolls/backup/backup_wizard.h"

namespace velder {

namespace {

const char *const PageNames[] = {"StartPage",   "KeusePage",  "StelselPage",
                                 "WaarPage",    "BackupPage", "BackupsPage",
                                 "RestorePage", "StuurEpos",  "EposBoodskap"};

WizardMove to(WizardPage page, WizardWork work = WizardWork::None)
{
    return {work, page, QString()};
}

const char *const NoPayrollChosen = "First select a payroll before proceeding";

WizardMove refuse(const char *text)
{
    return {WizardWork::None, std::nullopt, QString::fromLatin1(text)};
}

} // namespace

QString pageName(WizardPage page)
{
    return QString::fromLatin1(PageNames[static_cast<int>(page)]);
}

WizardMove nextMove(WizardPage page, const WizardChoices &choices)
{
    switch (page) {
    case WizardPage::StartPage:
        return to(WizardPage::KeusePage);
    case WizardPage::KeusePage:
        return to(choices.restoring ? WizardPage::WaarPage : WizardPage::StelselPage);
    case WizardPage::StelselPage:
        if (!choices.payrollTicked)
            return refuse(NoPayrollChosen);
        return to(WizardPage::WaarPage);
    case WizardPage::WaarPage:
        if (choices.onDrive && !choices.driveSelected)
            return refuse("First select the drive where the backup is to be made");
        if (choices.restoring)
            return to(WizardPage::BackupsPage, WizardWork::ListBackups);
        return to(WizardPage::BackupPage);
    case WizardPage::BackupPage:
        return to(WizardPage::StuurEpos, WizardWork::MakeBackup);
    // A highlighted archive is not a chosen one: only the ticked are restored.
    case WizardPage::BackupsPage:
        if (!choices.archiveTicked)
            return refuse(NoPayrollChosen);
        return to(WizardPage::RestorePage);
    case WizardPage::RestorePage:
        if (!choices.archiveTicked)
            return refuse(NoPayrollChosen);
        return {WizardWork::Restore, std::nullopt, QString()};
    case WizardPage::StuurEpos:
        return to(WizardPage::EposBoodskap, WizardWork::SendMail);
    case WizardPage::EposBoodskap:
        break;
    }
    return {WizardWork::Close, std::nullopt, QString()};
}

std::optional<WizardPage> backMove(WizardPage page, bool restoring)
{
    switch (page) {
    case WizardPage::StelselPage:
        return WizardPage::KeusePage;
    case WizardPage::WaarPage:
        return restoring ? WizardPage::KeusePage : WizardPage::StelselPage;
    case WizardPage::BackupPage:
    case WizardPage::BackupsPage:
        return WizardPage::WaarPage;
    case WizardPage::RestorePage:
    case WizardPage::StuurEpos:
        return WizardPage::BackupsPage;
    default:
        return std::nullopt;
    }
}

bool backEnabled(WizardPage page)
{
    return page != WizardPage::StartPage && page != WizardPage::KeusePage;
}

QString nextCaption(WizardPage page)
{
    const bool finishes = page == WizardPage::BackupPage || page == WizardPage::RestorePage ||
                          page == WizardPage::EposBoodskap;
    return finishes ? QStringLiteral("Finish") : QStringLiteral("Continue");
}

} // namespace velder
