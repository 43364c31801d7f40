// The delete dialog offscreen: its English texts, the delete button that
// waits for a choice, and the payroll's own login that confirms a deletion.
#include "shell/login_support.h"
#include "shell/openpayroll/delete_payroll_dialog.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

// These tests work DeletePayrollDialog against a real payroll folder: a row is chosen, okButton is
// clicked, the queued answer meets the question, and answerLogin then deals with the login.
// Whether the deletion took place is read from the folder on disk, the prompt's texts and the
// dialog's result together. The last test goes through runDeletePayroll instead, to check the
// order of closing the open payroll and showing the dialog.
class UitwisDialogTest : public ::testing::Test {
protected:
    UitwisDialogTest()
    {
        for (const char *file : {"PDFPayslips/1.pdf", "PDFKlokDetail/1.pdf", "Vrae.ini"}) {
            const QString path = QDir(fixture.payrollFolder).filePath(QString::fromLatin1(file));
            // QFile creates no missing folders, so the file's folder has to be there before it is
            // opened.
            QDir().mkpath(QFileInfo(path).path());
            QFile(path).open(QIODevice::WriteOnly);
        }
    }

    void choosePayroll(DeletePayrollDialog &dialog)
    {
        const auto rows =
            dialog.payrollsList->findItems(PayrollFixture::PayrollName, Qt::MatchExactly);
        // Guards rows.front() below, which must not be called on an empty list.
        ASSERT_EQ(rows.size(), 1);
        rows.front()->setSelected(true);
    }

    PayrollFixture fixture;
};

TEST_F(UitwisDialogTest, EnglishTextsAndDeleteWaitsForAChoice)
{
    DeletePayrollDialog dialog(*fixture.session);
    EXPECT_EQ(dialog.windowTitle(), "Select the company to delete");
    EXPECT_EQ(dialog.warningLabel->text(),
              "WARNING:  After the company is deleted, it can no longer be "
              "opened and all data will be lost");
    EXPECT_EQ(dialog.okButton->text(), "Delete");
    EXPECT_EQ(dialog.cancelButton->text(), "Cancel");
    // The panel keeps its Afrikaans word although the other texts are English.
    EXPECT_EQ(dialog.warningPanel->text(), "WAARSKUWING");
    EXPECT_EQ(dialog.blinkTimer->interval(), 400);
    EXPECT_FALSE(dialog.okButton->isEnabled());
    choosePayroll(dialog);
    EXPECT_TRUE(dialog.okButton->isEnabled());
}

TEST_F(UitwisDialogTest, ThePayrollsOwnLoginConfirmsTheDeletion)
{
    DeletePayrollDialog dialog(*fixture.session);
    choosePayroll(dialog);
    // Queued before the click, because the click returns only after the question and the login
    // have been dealt with.
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(answerLogin(PayrollFixture::UserPassword, [&] { dialog.okButton->click(); }));

    EXPECT_FALSE(QFileInfo::exists(fixture.payrollFolder));
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Delete 'Toetsplaas' permanently?",
                                                   "'Toetsplaas' was successfully deleted"}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(UitwisDialogTest, ACancelledLoginKeepsEverything)
{
    DeletePayrollDialog dialog(*fixture.session);
    choosePayroll(dialog);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(answerLogin(std::nullopt, [&] { dialog.okButton->click(); }));

    EXPECT_TRUE(QFileInfo::exists(QDir(fixture.payrollFolder).filePath("PDFPayslips/1.pdf")));
    EXPECT_TRUE(QFileInfo::exists(QDir(fixture.payrollFolder).filePath("Vrae.ini")));
    // The question comes before the login, so it is shown even here; the missing second text shows
    // that no success was reported.
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Delete 'Toetsplaas' permanently?"});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(UitwisDialogTest, TheOpenPayrollIsClosedBeforeTheDialogShows)
{
    int closed = 0;
    // -1 would mean that the dialog was never seen, 0 that it showed before the payroll was
    // closed.
    int closedWhenShown = -1;
    // The test runs no event loop of its own, so this fires only once the dialog's loop is running
    // inside runDeletePayroll.
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<DeletePayrollDialog *>(window);
                dialog && dialog->isVisible()) {
                closedWhenShown = closed;
                // Ends the dialog so that runDeletePayroll can return.
                dialog->cancelButton->click();
            }
        }
    });
    runDeletePayroll(
        *fixture.session, [&] { ++closed; }, nullptr);
    EXPECT_EQ(closedWhenShown, 1);
}

} // namespace
} // namespace velder
