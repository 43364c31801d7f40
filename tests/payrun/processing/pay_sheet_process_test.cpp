// The pay sheet's entries into the pay run's forms: Process shows the wizard
// over the pay sheet, the skills levy its settings once the printer is chosen.
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payrun/processing/process_command.h"
#include "payrun/processing/skills_form.h"
#include "payrun/processingwizard/processing_wizard_form.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PaySheetProcessTest : public testing::Test {
protected:
    PaySheetProcessTest()
    {
        form = std::make_unique<PaySheetForm>(session, data, hooks, "Toetsplaas");
        form->show();
    }

    QAction *action(const QString &text)
    {
        for (QAction *each : form->findChildren<QAction *>())
            if (each->text() == text)
                return each;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    PaySheetHooks hooks;
    std::unique_ptr<PaySheetForm> form;
};

TEST_F(PaySheetProcessTest, EveryProcessEntryShowsTheWizardOverTheVisiblePaySheet)
{
    const std::function<void()> entries[] = {
        [this] { form->processButton->click(); },
        [this] { action("VERWERK/PROCESS")->trigger(); },
        [this] { action("Verwerk en druk opsommings")->trigger(); },
        [this] { action("Process and print summary")->trigger(); },
    };
    int shown = 0;
    for (const auto &entry : entries) {
        // The overtime question's answer reaches the run the wizard makes.
        const bool overtimeRates = shown % 2 == 1;
        prompt.queueAnswer(overtimeRates ? Answer::Yes : Answer::No);
        QTimer::singleShot(0, [&] {
            auto *wizard = dynamic_cast<ProcessingWizardForm *>(QApplication::activeModalWidget());
            ASSERT_NE(wizard, nullptr);
            EXPECT_EQ(wizard->runOptions().overtimeRates, overtimeRates);
            EXPECT_EQ(wizard->parentWidget(), form.get());
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(wizard->payrollNameForReports.stelselNaam(), "Toetsplaas");
            ++shown;
            wizard->reject();
        });
        entry();
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(prompt.texts().count(OvertimeQuestion), 4);
}

TEST_F(PaySheetProcessTest, SkillsLevyOpensItsSettingsOnceThePrinterIsChosen)
{
    bool skillsShown = false;
    QTimer::singleShot(0, [&] {
        QWidget *printDialog = QApplication::activeModalWidget();
        ASSERT_NE(printDialog, nullptr);
        QTimer::singleShot(0, [&] {
            auto *skills = dynamic_cast<SkillsForm *>(QApplication::activeModalWidget());
            ASSERT_NE(skills, nullptr);
            EXPECT_EQ(skills->windowTitle(), "Vaardigheidsontwikkeling Heffing");
            skillsShown = true;
            skills->acceptButton->click();
        });
        qobject_cast<QDialog *>(printDialog)->accept();
    });
    action("Vaardigheidsheffing")->trigger();
    EXPECT_TRUE(skillsShown);
}

} // namespace
} // namespace velder
