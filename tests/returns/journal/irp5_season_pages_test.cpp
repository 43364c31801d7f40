// The journal dialog's pages for the IRP5 season, driven offscreen through
// the main window's IRP5 entry: the duplicate payroll for either month end,
// the procedure documents of the data root and the help box on "Creator info".
#include "payrolls/payroll_folders.h"
#include "platform/mail/mail_settings.h"
#include "returns/journal/journal_dialog.h"
#include "returns/journal/journal_documents.h"
#include "shell/mainwindow/journal_entries.h"
#include "support/absent_secret_store.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Goes through the real IRP5 entry: runIrp5Submissions calls back to build the dialog, and a timer
// started just before the modal loop runs the test's action inside it. What the press did comes
// back in a Pressed record, while the fixture's prompt and the opener record messages and
// documents. A duplicate press normally closes the payroll, so a test has to call openPayroll
// again before the next one. Messages are compared from shownBefore onward, which leaves out those
// of earlier presses.
const QString AreYouSure =
    QStringLiteral("Make Duplicate Payroll for the IRP5 Reconciliation - are you sure?");
// These are object names for findChild, not the captions on the buttons.
const char *const AugustButton = "duplicateAugustButton";
const char *const FebruaryButton = "duplicateFebruaryButton";

// What one press of a button in the dialog of the IRP5 entry left behind.
struct Pressed {
    // Stays false when the entry never calls back or the page check fails. A failed ASSERT inside
    // `act` leaves only `act`, so this still becomes true.
    bool shown = false; // the dialog came up and `act` ran
    // Whether `act` itself closed the dialog, read before the helper closes one that is still
    // open.
    bool dialogClosed = false;
    // Counts the calls to the entry's close callback, so a payroll closed twice would show as 2.
    int payrollsClosed = 0;
};

class Irp5SeasonPagesTest : public ::testing::Test {
protected:
    Irp5SeasonPagesTest() : mail(fixture.programFolder, secrets)
    {
        // Without this file the dialog reports a missing help file on opening, which would upset
        // the test that expects no messages at all.
        writeFile(QDir(fixture.programFolder).filePath(QStringLiteral("IRP5.hlp")), "Stap 1");
        // "Wages2026": the fixture's payroll with a folder of PDF payslips.
        const QString wages = inDataRoot(QStringLiteral("Wages2026"));
        // mkpath also creates Wages2026 itself. It must come first, since opening a QFile for
        // writing does not create missing folders.
        QDir().mkpath(QDir(wages).filePath(QStringLiteral("PDF Payslips")));
        fixture.databases->snapshot(fixture.payrollFolder,
                                    QDir(wages).filePath(Databases::FileName));
        // A file one level down, so that the tests can tell whether a copy includes subfolders.
        writeFile(QDir(wages).filePath(QStringLiteral("PDF Payslips/Maart.pdf")), "%PDF-1.4");
        openPayroll(QStringLiteral("Wages2026"));
    }

    QString inDataRoot(const QString &name) const { return QDir(fixture.dataRoot).filePath(name); }

    // ASSERT macros return from the function they stand in, so they need a void function and can't
    // be used directly in the constructor. A failure ends only this helper, not its caller. The
    // file is closed when it goes out of scope.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void openPayroll(const QString &name)
    {
        // The session and the open tables must point at the same folder, so both are moved
        // together.
        fixture.session->payrollName = name;
        fixture.session->payrollFolder = inDataRoot(name);
        fixture.data->pointAtFolder(fixture.session->payrollFolder);
    }

    // The IRP5 entry's dialog, shown modally, with `act` run while it shows;
    // a dialog still open after it is closed as the person would.
    Pressed inIrp5Dialog(const std::function<void(JournalDialog &)> &act)
    {
        Pressed pressed;
        // The first callback stands for closing the payroll and only counts; the second shows the
        // dialog for the pages the entry asks for.
        runIrp5Submissions(
            *fixture.session, [&pressed] { ++pressed.payrollsClosed; },
            [&](JournalPages pages) {
                JournalDialog dialog(*fixture.session, *fixture.data, opener, mail);
                // A mismatch returns from this callback before exec(), so `shown` stays false and
                // the test doesn't hang.
                ASSERT_EQ(pages, JournalPages::Irp5Submissions);
                dialog.showIrp5Pages();
                // The timer can't fire until exec() runs its event loop, so `act` always meets a
                // dialog that is already shown. The references it captures stay valid because
                // exec() returns before they go out of scope.
                QTimer::singleShot(0, &dialog, [&] {
                    act(dialog);
                    pressed.shown = true;
                    // Must be read before reject(), or every dialog would count as closed by the
                    // press.
                    pressed.dialogClosed = !dialog.isVisible();
                    // Without this, exec() would never return for an action that leaves the dialog
                    // open.
                    if (!pressed.dialogClosed)
                        dialog.reject();
                });
                dialog.exec();
            });
        return pressed;
    }

    Pressed pressDuplicate(const char *name, Answer answer)
    {
        // Queued before the dialog opens, because the question comes up during the mouse click and
        // the test can't step in there.
        fixture.prompt.queueAnswer(answer);
        return inIrp5Dialog([this, name](JournalDialog &dialog) {
            dialog.pageTabs->setCurrentIndex(JournalDialog::DuplicatePage);
            auto *duplicate = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
            ASSERT_NE(duplicate, nullptr);
            // Taken after the dialog is up, so messages shown while it opens are not counted as
            // the result of the press.
            shownBefore = fixture.prompt.texts().size();
            QTest::mouseClick(duplicate, Qt::LeftButton);
            // Read while the dialog still exists, directly after the click, to tell whether the
            // press closed the payroll's tables.
            viewsStillOpen = fixture.data->paySheet.isActive();
        });
    }

    // Only meaningful after pressDuplicate, which sets shownBefore.
    QStringList shownByPress() const { return fixture.prompt.texts().mid(shownBefore); }

    // Hidden folders are listed too, so a leftover working folder with a hidden name would also be
    // noticed. Sorting by name makes two listings comparable.
    QStringList dataRootFolders() const
    {
        return QDir(fixture.dataRoot)
            .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // mail is constructed from fixture and secrets, so these two have to be declared before it.
    PayrollFixture fixture;
    AbsentSecretStore secrets;
    MailSettings mail;
    RecordingDocumentOpener opener;
    bool viewsStillOpen = false;
    qsizetype shownBefore = 0;
};

TEST_F(Irp5SeasonPagesTest, AugustCopyClosesThePayrollAndASecondIsRefused)
{
    // The copy's name is the open payroll's name with the month end added, beside the original in
    // the data root.
    const QString copy = inDataRoot(QStringLiteral("Wages2026_IRP5AUG"));
    Pressed pressed = pressDuplicate(AugustButton, Answer::Yes);
    ASSERT_TRUE(pressed.shown);
    EXPECT_EQ(shownByPress(),
              QStringList({AreYouSure, "Close this payroll and open " + copy +
                                           " just created to run the IRP5 reconciliation!"}));
    EXPECT_TRUE(QFile::exists(QDir(copy).filePath(QStringLiteral("PDF Payslips/Maart.pdf"))));
    EXPECT_TRUE(payrollFolders(fixture.dataRoot).contains(QStringLiteral("Wages2026_IRP5AUG")));
    EXPECT_TRUE(fixture.session->exitPayroll);
    EXPECT_TRUE(pressed.dialogClosed);
    EXPECT_EQ(pressed.payrollsClosed, 1);

    // The payroll opened again: the same month end is refused before anything closes.
    openPayroll(QStringLiteral("Wages2026"));
    // The copy from the first press is still there, so the confirmation is followed by an error
    // and not by the closing message.
    pressed = pressDuplicate(AugustButton, Answer::Yes);
    EXPECT_EQ(shownByPress(),
              QStringList({AreYouSure, "The name of the new payroll already exists"}));
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_TRUE(viewsStillOpen);
    // The first press left this true. Creating the second dialog cleared it, and the refused copy
    // did not set it again.
    EXPECT_FALSE(fixture.session->exitPayroll);
    EXPECT_FALSE(pressed.dialogClosed);
    EXPECT_EQ(pressed.payrollsClosed, 0);

    // No: nothing at all.
    const QStringList before = dataRootFolders();
    // Uses the February button, whose folder does not exist yet, so only the answer No can be what
    // prevents the copy.
    pressed = pressDuplicate(FebruaryButton, Answer::No);
    EXPECT_EQ(shownByPress(), QStringList{AreYouSure});
    EXPECT_EQ(dataRootFolders(), before);
    EXPECT_TRUE(viewsStillOpen);
    EXPECT_FALSE(fixture.session->exitPayroll);
    EXPECT_FALSE(pressed.dialogClosed);
    EXPECT_EQ(pressed.payrollsClosed, 0);
}

TEST_F(Irp5SeasonPagesTest, BothMonthEndsStandSideBySideAndACopyIsCopiedAgain)
{
    pressDuplicate(AugustButton, Answer::Yes);
    // The first press closed the payroll; the original is opened again so that the second copy
    // starts from it too.
    openPayroll(QStringLiteral("Wages2026"));
    pressDuplicate(FebruaryButton, Answer::Yes);
    // Opens the copy itself. Its February duplicate gets a second suffix,
    // Wages2026_IRP5AUG_IRP5FEB, and does not clash with the original's Wages2026_IRP5FEB.
    openPayroll(QStringLiteral("Wages2026_IRP5AUG"));
    pressDuplicate(FebruaryButton, Answer::Yes);
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 0);
    const QStringList listed = payrollFolders(fixture.dataRoot);
    for (const char *name :
         {"Wages2026", "Wages2026_IRP5AUG", "Wages2026_IRP5FEB", "Wages2026_IRP5AUG_IRP5FEB"}) {
        EXPECT_TRUE(listed.contains(QString::fromLatin1(name))) << name;
        // The payslip has to reach the copy of the copy too, so each generation must take its
        // subfolders along.
        EXPECT_TRUE(QFile::exists(
            inDataRoot(QString::fromLatin1(name) + QStringLiteral("/PDF Payslips/Maart.pdf"))))
            << name;
    }
}

TEST_F(Irp5SeasonPagesTest, AFailedCopyLeavesNoFolderYetClosesThePayroll)
{
    // missing.txt is never created, so Rapport.txt is a link to nothing and can't be copied. That
    // is the one file the message counts.
    QFile::link(inDataRoot(QStringLiteral("Wages2026/missing.txt")),
                inDataRoot(QStringLiteral("Wages2026/Rapport.txt")));
    const QStringList before = dataRootFolders();
    const Pressed pressed = pressDuplicate(AugustButton, Answer::Yes);
    EXPECT_EQ(fixture.prompt.texts().back(),
              "The duplicate payroll is incomplete: 1 file(s) could not be copied. It has been "
              "removed.");
    EXPECT_FALSE(shownByPress().join(u'\n').contains(QStringLiteral("Close this payroll")));
    // The same listing as before the press shows that the partly filled folder was removed again.
    EXPECT_EQ(dataRootFolders(), before);
    // The payroll was closed for copying, so the failure still ends with the dialog and the
    // payroll closed, though without the message to open the copy.
    EXPECT_TRUE(fixture.session->exitPayroll);
    EXPECT_TRUE(pressed.dialogClosed);
    EXPECT_EQ(pressed.payrollsClosed, 1);
}

TEST_F(Irp5SeasonPagesTest, ProcedureButtonsOpenTheDataRootsDocuments)
{
    // The documents lie only in the payroll and program folders, where no button looks.
    for (const QString &folder : {fixture.session->payrollFolder, fixture.programFolder})
        for (const ProcedureDocument &document : procedureDocuments())
            writeFile(QDir(folder).filePath(QString::fromLatin1(document.file)), "%PDF-1.4");
    // A few seasons by caption; February 2016 and 2017 open their year's August document.
    const struct {
        const char *caption;
        const char *document;
    } seasons[] = {
        {"IRP5 Procedure Aug2015", "IRP5_PROSEDURE_AUG15.pdf"},
        {"IRP5 Procedure Feb2016", "IRP5_PROSEDURE_AUG16.pdf"},
        {"IRP5 Procedure Aug2016", "IRP5_PROSEDURE_AUG16.pdf"},
        {"IRP5 Procedure Feb2017", "IRP5_PROSEDURE_AUG17.pdf"},
        {"IRP5 Procedure Feb2018", "IRP5_PROSEDURE_FEB18.pdf"},
        {"IRP5 Procedure Aug2025", "IRP5_PROSEDURE_AUG25.pdf"},
    };
    const QDir dataRoot(fixture.dataRoot);
    const Pressed pressed = inIrp5Dialog([&](JournalDialog &dialog) {
        dialog.pageTabs->setCurrentIndex(JournalDialog::ProcedurePage);
        QMap<QString, QString> openedBy; // caption -> path
        for (const ProcedureDocument &document : procedureDocuments()) {
            SCOPED_TRACE(document.button);
            auto *open = dialog.findChild<QPushButton *>(QString::fromLatin1(document.button));
            ASSERT_NE(open, nullptr);
            // Cleared before every click so that the size check below speaks for this button
            // alone.
            opener.opened.clear();
            QTest::mouseClick(open, Qt::LeftButton);
            // Has to be an ASSERT because the next line reads element 0.
            ASSERT_EQ(opener.opened.size(), 1);
            EXPECT_EQ(opener.opened[0], dataRoot.filePath(QString::fromLatin1(document.file)));
            openedBy.insert(open->text(), opener.opened[0]);
        }
        // The map holds one entry per caption, so two buttons with the same caption would lower
        // this count.
        EXPECT_EQ(openedBy.keys().filter(QStringLiteral("IRP5 Procedure ")).size(), 18);
        for (const auto &season : seasons)
            EXPECT_EQ(openedBy.value(QString::fromLatin1(season.caption)),
                      dataRoot.filePath(QString::fromLatin1(season.document)))
                << season.caption;
    });
    EXPECT_TRUE(pressed.shown);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty()); // none was there: nothing of the program's own
}

TEST_F(Irp5SeasonPagesTest, InformationButtonShowsAndHidesTheHelpBox)
{
    const Pressed pressed = inIrp5Dialog([](JournalDialog &dialog) {
        // The page must be in front first: isVisible() is false for a widget on a hidden tab,
        // whatever the button does.
        dialog.pageTabs->setCurrentIndex(JournalDialog::CreatorPage);
        auto *information = dialog.findChild<QPushButton *>(QStringLiteral("diplomaticInfoButton"));
        auto *help = dialog.findChild<QPlainTextEdit *>(QStringLiteral("diplomaticHelpMemo"));
        ASSERT_NE(information, nullptr);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(information->toolTip(), "More information on daily worked hours");
        EXPECT_FALSE(help->isVisible());
        QTest::mouseClick(information, Qt::LeftButton);
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(help->isReadOnly());
        // split() keeps empty parts, so the two blank lines of the text are checked as well.
        EXPECT_EQ(help->toPlainText().split(u'\n'),
                  QStringList({"HULP SKERM", "", "", "DIPLOMATIEKE VRYWARING",
                               "Sien werknemersbelasting IRP 10(a)"}));
        QTest::mouseClick(information, Qt::LeftButton);
        EXPECT_FALSE(help->isVisible());
    });
    EXPECT_TRUE(pressed.shown);
}

} // namespace
} // namespace velder
