// "Bou UIF lêer" and the file's other controls driven offscreen: the question,
// the report month, the verdict with its hand-over file, a file that cannot
// be written, the preview, the procedure document and the old sender.
#include "platform/text/cp1252.h"
#include "returns/sars/fields/error_log.h"
#include "returns/uif/declaration/uif_declaration_build.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "support/period_rows.h"
#include "support/recording_launcher.h"
#include "support/typing_gui.h"
#include "support/uif_declaration_payroll.h"
#include "support/uif_dialog_harness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

constexpr int MarchItem = 2; // after the two items for more than one month

// Drives the dialog over a payroll with one period. A test calls openForBuild() first and then
// build(), which clicks in the dialog that is already open; the prompts, the files in the payroll
// folder and "SendData.inf" in the program folder show what came of it.
class UifDeclarationBuildTest : public ::testing::Test, protected UifDialogHarness {
protected:
    UifDeclarationBuildTest()
    {
        fillUifDeclarationPayroll(fixture);
        Table &periods = fixture.data->periods;
        periods.open();
        appendPeriod(periods, 1, QDate(2027, 3, 1), QDate(2027, 3, 31));
        periods.close();
        fixture.session->english = true;
    }

    // The dialog with a report month chosen (-1: none) and the build
    // unlocked, as the processing leaves it.
    JournalDialog &openForBuild(int month)
    {
        JournalDialog &shown = open();
        shown.uifDeclaration->reportMonthCombo->setCurrentIndex(month);
        // The index is set without the activated() signal a user's choice would send, and no
        // processing is run, so the button has to be enabled here or the click in build() would do
        // nothing.
        shown.uifDeclaration->buildFileButton->setEnabled(true);
        return shown;
    }

    // The answer must be queued before the click, because the question comes up inside it. A build
    // that goes through shows a second text, the verdict or an error, which needs no queued
    // answer.
    void build(Answer answer)
    {
        fixture.prompt.queueAnswer(answer);
        dialog->uifDeclaration->buildFileButton->click();
    }

    QString inFolder(const QString &folder, const char *name) const
    {
        return QDir(folder).filePath(QString::fromLatin1(name));
    }
    QString sendDataPath() const { return inFolder(fixture.programFolder, "SendData.inf"); }
    // The payroll's own number as eight digits with the suffix "001"; a test that types another
    // number gets another name.
    QString defaultFile() const { return inFolder(fixture.payrollFolder, "98765436.001"); }
};

// One dialog goes through every outcome in turn, and the order counts: the failures come before
// the accepted build, so a missing "SendData.inf" or a locked button shows that the failure
// produced nothing, not that something was cleaned up.
TEST_F(UifDeclarationBuildTest, MessagesFollowTheAnswerTheMonthAndTheVerdict)
{
    JournalDialog &shown = openForBuild(-1);
    // No ends the build at once: the question is the only text.
    build(Answer::No);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Create UIF Declaration report?"});
    // Without a month the writer isn't reached, so there is neither a declaration nor a fault
    // list.
    build(Answer::Yes);
    EXPECT_EQ(fixture.prompt.texts().last(), "First select the month");
    EXPECT_FALSE(QFile::exists(defaultFile()));
    EXPECT_FALSE(QFile::exists(inFolder(fixture.payrollFolder, "FOUTE.TXT")));
    EXPECT_FALSE(shown.previewButton->isEnabled());

    shown.uifDeclaration->reportMonthCombo->setCurrentIndex(MarchItem);
    shown.uifIndicatorBox->setCurrentIndex(-1); // Indikator emptied
    build(Answer::Yes);
    EXPECT_EQ(fixture.prompt.texts().last(),
              "File failed validation and shall be aborted by the UIF Office. See page with "
              "ERRORS.");
    EXPECT_FALSE(QFile::exists(sendDataPath()));
    EXPECT_FALSE(QFile::exists(defaultFile()));
    EXPECT_FALSE(shown.sendMailButton->isEnabled());
    // The Excel export opens up after a rejected build too, while mail and preview wait for an
    // accepted one.
    EXPECT_TRUE(shown.exportToExcelButton->isEnabled());
    EXPECT_FALSE(shown.previewButton->isEnabled());
    EXPECT_EQ(shown.warningsMemo->toPlainText(),
              "Verwerp agv Indikator - Required field is empty or starts with a space/Adams J/0");
    // A rejected build has no file to show, so the text page stays empty while the faults are
    // listed beside it.
    EXPECT_EQ(shown.textFileMemo->toPlainText(), "");

    // a reference the UIF would not know is named, and no file is written
    shown.uifIndicatorBox->setCurrentText(QStringLiteral("TEST"));
    // Each number is set in the edit without leaving it, so the check under test is the one the
    // build makes. Its message takes the place of the general text about a failed validation.
    for (const char *uifNumber : {"123456/7", ""}) {
        shown.uifNumberEdit->setText(QString::fromLatin1(uifNumber));
        build(Answer::Yes);
        // The first character decides which message is expected: "123456/7" has one, the empty
        // number gives the terminating zero.
        EXPECT_EQ(fixture.prompt.texts().last(),
                  *uifNumber ? "The UIF reference number \"123456/7\" is not valid: its check "
                               "digit is wrong."
                             : "The company has no UIF reference number. Enter the number the "
                               "UIF gave, not the SARS U number.");
        EXPECT_EQ(shown.uifFileEdit->text(), "");
        EXPECT_FALSE(QFile::exists(sendDataPath()));
        EXPECT_FALSE(shown.sendMailButton->isEnabled());
    }

    // what is typed on the pages counts without being posted first
    shown.uifNumberEdit->setText(QStringLiteral("1122334/1"));
    build(Answer::Yes);
    // The slash falls away, so "1122334/1" becomes "11223341" and the file isn't the default one.
    const QString accepted = inFolder(fixture.payrollFolder, "11223341.001");
    EXPECT_EQ(fixture.prompt.texts().last(),
              "File validation successful and will be accepted by UIF Office. However see ERROR "
              "page for WARNINGS that must be corrected for the next return.");
    EXPECT_EQ(shown.uifFileEdit->text(), accepted);
    // The indicator was only picked in the box, and it still reaches the first line of the file.
    EXPECT_TRUE(readAnsiLines(accepted).first().contains(QStringLiteral("\"TEST\"")));
    EXPECT_EQ(readAnsiLines(sendDataPath()), QStringList{"UIF" + accepted});
    EXPECT_TRUE(shown.sendMailButton->isEnabled());
    EXPECT_TRUE(shown.previewButton->isEnabled());
    // The faults of the builds before are gone; the page holds the log of the last build only.
    EXPECT_EQ(shown.warningsMemo->toPlainText(), "");
    EXPECT_EQ(shown.textFileMemo->toPlainText(), readAnsiLines(accepted).join(u'\n'));
}

TEST_F(UifDeclarationBuildTest, TheUifNumberIsCheckedWhereItIsTyped)
{
    JournalDialog &shown = open();
    // The edit's page has to be the current tab, as a widget on a hidden page can't take the focus
    // and so can't lose it either.
    shown.uifDeclarationTabs->setCurrentWidget(shown.uifNumberEdit->parentWidget());
    typeAndLeave(shown.uifNumberEdit, QStringLiteral("123456/7"));
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 1);
    EXPECT_EQ(fixture.prompt.texts().last(),
              "The UIF reference number \"123456/7\" is not valid: its check digit is wrong.");
    typeAndLeave(shown.uifNumberEdit, QStringLiteral("123456/8"));
    // Still one: the valid number brings no new error. It has seven digits with its check digit,
    // which is enough.
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 1);
}

// The build's own texts in both languages, over a writer that only reports
// its verdict; the Namibia social security file's build with its own.
TEST(UifDeclarationBuildMessages, EachLanguageShowsItsOwnTexts)
{
    const struct {
        bool eng;
        // An empty month must give NotBuilt before the writer is called.
        const char *payMonth;
        bool rejected;
        // When the writer names a fault in the reference, that text is shown in place of the
        // general one for a rejected file.
        const char *referenceFault;
        UifBuildOutcome outcome;
        // The social security question is English in both languages; in Afrikaans its verdicts are
        // the same texts as the UIF's.
        const char *question;
        const char *shown;
        // Defaults to the UIF build, so only the social security rows name theirs. Both functions
        // must keep the same signature for one pointer type to hold either.
        decltype(&buildUifDeclaration) build = &buildUifDeclaration;
    } cases[] = {
        {false, "", false, "", UifBuildOutcome::NotBuilt, "Genereer WVF Deklarasie verslag?",
         "Kies eers die betrokke maand"},
        {true, "", false, "", UifBuildOutcome::NotBuilt, "Create UIF Declaration report?",
         "First select the month"},
        {false, "202703", true, "", UifBuildOutcome::Rejected, "Genereer WVF Deklarasie verslag?",
         "Lêer onsuksesvol gevalideer en sal deur WVF Kantoor verwerp word. Sien die FOUTE "
         "bladsy."},
        {false, "202703", true, "Die WVF verwysingsnommer ...", UifBuildOutcome::Rejected,
         "Genereer WVF Deklarasie verslag?", "Die WVF verwysingsnommer ..."},
        {false, "202703", false, "", UifBuildOutcome::Accepted, "Genereer WVF Deklarasie verslag?",
         "Lêer suksesvol gevalideer en sal deur WVF Kantoor aanvaar word. Sien egter die FOUTE "
         "bladsy vir waarskuwings wat reggestel moet word vir die volgende opgawe."},
        {true, "202703", true, "", UifBuildOutcome::Rejected,
         "Create the Social Security Submission File?",
         "File failed validation and shall be aborted by the SS Office. See page with ERRORS.",
         &buildSocialSecurityFile},
        {false, "202703", true, "", UifBuildOutcome::Rejected,
         "Create the Social Security Submission File?",
         "Lêer onsuksesvol gevalideer en sal deur WVF Kantoor verwerp word. Sien die FOUTE "
         "bladsy.",
         &buildSocialSecurityFile},
        {true, "202703", false, "", UifBuildOutcome::Accepted,
         "Create the Social Security Submission File?",
         "File validation successful and will be accepted by SS Office. However see ERROR page "
         "for WARNINGS that must be corrected for the next return.",
         &buildSocialSecurityFile},
        {false, "202703", false, "", UifBuildOutcome::Accepted,
         "Create the Social Security Submission File?",
         "Lêer suksesvol gevalideer en sal deur WVF Kantoor aanvaar word. Sien egter die FOUTE "
         "bladsy vir waarskuwings wat reggestel moet word vir die volgende opgawe.",
         &buildSocialSecurityFile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        // New for each row, so the texts and the program folder start empty and "SendData.inf" can
        // only come from this build.
        PayrollFixture fixture;
        fixture.session->english = c.eng;
        // Nothing is ever created at this path. The build takes the writer's word for the verdict
        // and hands over the path as reported.
        const QString path = QDir(fixture.payrollFolder).filePath(QStringLiteral("12345678.001"));
        int written = 0;
        fixture.prompt.queueAnswer(Answer::Yes);
        const UifBuildOutcome outcome =
            c.build(*fixture.session, QString::fromLatin1(c.payMonth), [&] {
                ++written;
                // Filled by position: the path, whether it is rejected, the number of employees
                // and the fault in the reference.
                return UifDeclarationFile{path, c.rejected, 1, QString::fromUtf8(c.referenceFault)};
            });
        EXPECT_EQ(outcome, c.outcome);
        // Exactly two texts, the question and one answer to it, whatever the outcome.
        EXPECT_EQ(fixture.prompt.texts(),
                  (QStringList{QString::fromUtf8(c.question), QString::fromUtf8(c.shown)}));
        // The writer runs once for a month such as "202703" and not at all for an empty one.
        EXPECT_EQ(written, *c.payMonth ? 1 : 0);
        const QString sendData =
            QDir(fixture.programFolder).filePath(QStringLiteral("SendData.inf"));
        EXPECT_EQ(QFile::exists(sendData), c.outcome == UifBuildOutcome::Accepted);
    }
}

TEST_F(UifDeclarationBuildTest, AFileThatCannotBeWrittenShowsTheErrorAndHandsNothingOver)
{
    // A folder with the file's own name makes opening it for writing fail on any platform, without
    // touching permissions.
    ASSERT_TRUE(QDir(fixture.payrollFolder).mkdir(QStringLiteral("98765436.001")));
    const QString copy = inFolder(fixture.payrollFolder, "wvfverslag.csv");
    // Content from an earlier build. It must survive, which shows that the copy isn't overwritten
    // when the declaration itself can't be written.
    writeAnsiLines(copy, {QStringLiteral("earlier")});
    JournalDialog &shown = openForBuild(MarchItem);
    build(Answer::Yes);
    // The error stands in for the verdict: neither the accepted nor the rejected text follows it.
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 1);
    EXPECT_EQ(fixture.prompt.texts().size(), 2); // the question and the error
    EXPECT_FALSE(QFile::exists(sendDataPath()));
    EXPECT_EQ(readAnsiLines(copy), QStringList{"earlier"});
    EXPECT_FALSE(shown.sendMailButton->isEnabled());
    EXPECT_FALSE(shown.previewButton->isEnabled());
}

TEST_F(UifDeclarationBuildTest, PreviewProcedureAndOldSenderOpenTheirOwn)
{
    JournalDialog &shown = openForBuild(MarchItem);
    build(Answer::Yes);
    shown.previewButton->click();
    EXPECT_EQ(shown.uifDeclarationTabs->currentWidget(), shown.uifPreviewTab);
    // The preview shows the file as it is on disk, its lines joined by a single newline because
    // QPlainTextEdit gives its text back that way.
    EXPECT_EQ(shown.uifPreviewMemo->toPlainText(), readAnsiLines(defaultFile()).join(u'\n'));
    EXPECT_EQ(shown.previewFileEdit->text(), defaultFile());

    shown.procedureHelpButton->click();
    EXPECT_EQ(opener.opened, QStringList{inFolder(fixture.dataRoot, "WVFDeklarasie.pdf")});

    // hidden and disabled; started here only to show where it looks
    EXPECT_FALSE(shown.oldSendButton->isVisibleTo(&shown));
    EXPECT_FALSE(shown.oldSendButton->isEnabled());
    // A disabled button ignores click(), so it is enabled for this test alone.
    shown.oldSendButton->setEnabled(true);
    // An empty file of the right name in the data folder. The message that follows says it isn't
    // found, so that folder isn't where the sender looks.
    QFile program(inFolder(fixture.dataRoot, "SendData.exe"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    shown.oldSendButton->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "SendData.exe file not found!");

    auto recording = std::make_unique<RecordingLauncher>();
    recording->provide(QStringLiteral("SendData.exe"));
    // Taken before the launcher is moved into the dialog. The move hands over the pointer and
    // leaves the object where it is, so the reference holds as long as the dialog keeps this
    // launcher.
    const RecordingLauncher &started = *recording;
    shown.launcher = std::move(recording);
    shown.oldSendButton->click();
    ASSERT_EQ(started.calls().size(), 1u);
    EXPECT_EQ(started.calls()[0].program, "SendData.exe");
    // The program is started and left to run; the dialog doesn't wait for it to end.
    EXPECT_FALSE(started.calls()[0].waited);
}

} // namespace
} // namespace velder
