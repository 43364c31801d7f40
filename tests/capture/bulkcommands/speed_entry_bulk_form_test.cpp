// The speed-entry form's bulk commands as a clerk starts them: the pay-status
// buttons and the multi-dismissal tab from "LYS" to "MULTI ONTSLAG".
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_form.h"
#include "capture/speedentry/speed_entry_tabs.h"
#include "support/recording_document_opener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the real form over the five-employee payroll by clicking its buttons, with the prompt's
// answers queued before each click because the click runs the command at once. Results are read
// from the stored pay statuses, the employee numbers still shown and the state of the controls.
// The form is declared last, so it is destroyed before the payroll and the opener it was built
// with.
class SpeedEntryBulkForm : public testing::Test {
protected:
    void SetUp() override
    {
        payroll.session.speedEntryPage = 0;
        form = std::make_unique<SpeedEntryForm>(payroll.session, payroll.data, opener);
        form->show();
    }

    QPushButton *button(const char *name)
    {
        // The name must match the widget's object name exactly; findChild gives null otherwise,
        // and the callers use the result directly.
        return form->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    SpeedEntryPayroll payroll;
    RecordingDocumentOpener opener;
    std::unique_ptr<SpeedEntryForm> form;
};

TEST_F(SpeedEntryBulkForm, TheReverseButtonAsksAndReversesEveryStatus)
{
    payroll.prompt.queueAnswer(Answer::Yes);
    button("reverseButton")->click();
    EXPECT_EQ(payroll.prompt.texts(),
              QStringList{"Verander alle werknemers na 'n omgekeerde betaal status ?"});
    // Employees 1, 2 and 4 started as "Betaal" and 3 and 5 as "Betaal nie", so each of the five
    // has swapped.
    EXPECT_EQ(payroll.stored("Betaal"),
              (QList<QString>{"Betaal nie", "Betaal nie", "Betaal", "Betaal nie", "Betaal"}));
}

TEST_F(SpeedEntryBulkForm, ListThenMultiDismissalDismissesTheMarkedAndClearsTheFilter)
{
    form->tabPages->setCurrentIndex(MultiDismissalTab);
    // The dismissal stays disabled until the list has been drawn up, so it cannot run on an
    // unfiltered payroll.
    EXPECT_FALSE(button("multiDismissalButton")->isEnabled());
    button("listMarkedButton")->click(); // "LYS"
    EXPECT_TRUE(button("multiDismissalButton")->isEnabled());
    EXPECT_TRUE(form->payGroupCheck->isChecked());
    EXPECT_EQ(payroll.shownNumbers(), (QList<int>{4, 5}));

    form->diensStatus->setCurrentText("04 = Ontslaan");
    form->equityReason->setCurrentText("Misconduct");
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueAnswer(Answer::Yes);
    button("multiDismissalButton")->click();
    EXPECT_EQ(payroll.prompt.texts().last(), "Done!");
    EXPECT_FALSE(button("multiDismissalButton")->isEnabled());
    EXPECT_FALSE(form->payGroupCheck->isChecked());
    // With the filter gone the dismissed employees 4 and 5 do not come back into view; only 1, 2
    // and 3 remain.
    EXPECT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 3}));
}

} // namespace
} // namespace velder
