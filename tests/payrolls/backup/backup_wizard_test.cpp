// The backup wizard's page flow: every "Next" and "Go Back", and the buttons
// on each page.
#include "payrolls/backup/backup_wizard.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

using P = WizardPage;
using W = WizardWork;

TEST(BackupWizardFlow, NextLeadsOnOrRefuses)
{
    const WizardChoices backingUp{false, true, false, false};
    const WizardChoices restoring{true, false, false, false, true};
    const WizardChoices noArchiveTicked{true, false, false, false, false};
    const struct {
        const char *name;
        P from;
        WizardChoices choices;
        W work;
        std::optional<P> to;
        const char *refusal;
    } cases[] = {
        {"start", P::StartPage, backingUp, W::None, P::KeusePage, ""},
        {"task backup", P::KeusePage, backingUp, W::None, P::StelselPage, ""},
        {"task restore", P::KeusePage, restoring, W::None, P::WaarPage, ""},
        {"no payroll ticked",
         P::StelselPage,
         {false, false, false, false},
         W::None,
         std::nullopt,
         "First select a payroll before proceeding"},
        {"payroll ticked", P::StelselPage, backingUp, W::None, P::WaarPage, ""},
        {"drive without a drive",
         P::WaarPage,
         {false, true, true, false},
         W::None,
         std::nullopt,
         "First select the drive where the backup is to be made"},
        {"restore from a drive without a drive",
         P::WaarPage,
         {true, false, true, false},
         W::None,
         std::nullopt,
         "First select the drive where the backup is to be made"},
        {"backup to the program folder", P::WaarPage, backingUp, W::None, P::BackupPage, ""},
        {"backup to a drive", P::WaarPage, {false, true, true, true}, W::None, P::BackupPage, ""},
        {"restore lists the archives", P::WaarPage, restoring, W::ListBackups, P::BackupsPage, ""},
        {"finish a backup", P::BackupPage, backingUp, W::MakeBackup, P::StuurEpos, ""},
        {"archives chosen", P::BackupsPage, restoring, W::None, P::RestorePage, ""},
        {"no archive ticked", P::BackupsPage, noArchiveTicked, W::None, std::nullopt,
         "First select a payroll before proceeding"},
        {"finish a restore", P::RestorePage, restoring, W::Restore, std::nullopt, ""},
        {"finish a restore without an archive ticked", P::RestorePage, noArchiveTicked, W::None,
         std::nullopt, "First select a payroll before proceeding"},
        {"send the mail", P::StuurEpos, backingUp, W::SendMail, P::EposBoodskap, ""},
        {"mail sent", P::EposBoodskap, backingUp, W::Close, std::nullopt, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WizardMove move = nextMove(c.from, c.choices);
        EXPECT_EQ(move.work, c.work);
        EXPECT_EQ(move.page, c.to);
        EXPECT_EQ(move.refusal, QString::fromLatin1(c.refusal));
    }
}

TEST(BackupWizardFlow, GoBackAndTheButtonsOnEachPage)
{
    const struct {
        P page;
        const char *name;
        std::optional<P> backWhenBackingUp;
        std::optional<P> backWhenRestoring;
        bool backEnabled;
        const char *nextCaption;
    } cases[] = {
        {P::StartPage, "StartPage", std::nullopt, std::nullopt, false, "Continue"},
        {P::KeusePage, "KeusePage", std::nullopt, std::nullopt, false, "Continue"},
        {P::StelselPage, "StelselPage", P::KeusePage, P::KeusePage, true, "Continue"},
        {P::WaarPage, "WaarPage", P::StelselPage, P::KeusePage, true, "Continue"},
        {P::BackupPage, "BackupPage", P::WaarPage, P::WaarPage, true, "Finish"},
        {P::BackupsPage, "BackupsPage", P::WaarPage, P::WaarPage, true, "Continue"},
        {P::RestorePage, "RestorePage", P::BackupsPage, P::BackupsPage, true, "Finish"},
        {P::StuurEpos, "StuurEpos", P::BackupsPage, P::BackupsPage, true, "Continue"},
        {P::EposBoodskap, "EposBoodskap", std::nullopt, std::nullopt, true, "Finish"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageName(c.page), QString::fromLatin1(c.name));
        EXPECT_EQ(backMove(c.page, false), c.backWhenBackingUp);
        EXPECT_EQ(backMove(c.page, true), c.backWhenRestoring);
        EXPECT_EQ(backEnabled(c.page), c.backEnabled);
        EXPECT_EQ(nextCaption(c.page), QString::fromLatin1(c.nextCaption));
    }
}

} // namespace
} // namespace velder
