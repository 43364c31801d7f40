// The pay sheet on screen while another computer, in a process of its own,
// sets the current period, updates it or restores the payroll, on the SQLite
// files and on a database server alike: hours left after it are refused once,
// and nothing of them is stored while the message is open, also where the
// message takes the focus from the next box; stored only when the clerk
// leaves a box again, in the period the refusal named.  The other
// computer's update, its last warning open, keeps no pay sheet shut and
// checks again, once it holds the payroll, what its questions relied on
// (the period, the processing, the payroll a restore replaces); an
// update under way refuses the pay sheet's opening without a word of typing;
// a pay sheet whose typing a restore refused closes.
#include "data/paysheet/pay_sheet_stamp.h"
#include "payrolls/backup/payroll_archive.h"
#include "payrun/pay_sheet_form_support.h"
#include "payrun/posting/two_clerks_support.h"
#include "payrun/posting_support.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/db/transactions/transaction.h"
#include "setup/periods/pay_periods.h"
#include "support/another_computer.h"
#include "support/period_rows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {
namespace {

class TwoClerksPaySheetTest : public PaySheetFormFixture {
protected:
    TwoClerksPaySheetTest()
    {
        auto periods = payroll.fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31), OpenPeriodMark);
        appendPeriod(*periods, 2, QDate(2025, 4, 1), QDate(2025, 4, 30), OpenPeriodMark);
        // as the payroll's opening does
        EXPECT_EQ(PayrollFileLocks::makeHoldFile(payroll.fixture.payrollFolder), QString());
    }

    // The other computer: a process of its own that runs `step` on its own
    // connections.
    pid_t anotherComputer(const std::function<void(Databases &)> &step)
    {
        if (pipe(toParent) != 0 || pipe(toChild) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0) {
            alarm(60);
            int code = 1;
            try {
                step(*payroll.fixture.openDatabases());
                code = 0;
            } catch (...) {
            }
            _exit(code);
        }
        return child;
    }
    static int exitCode(pid_t child)
    {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // In the other computer's step: tells the clerk's process, and waits for
    // its word to go on.
    void tellParent()
    {
        char byte = 'h';
        if (write(toParent[1], &byte, 1) != 1 || read(toChild[0], &byte, 1) != 1)
            _exit(3);
    }

    // "Set Current Period", as the pay periods' window does it.
    void setPeriod(Databases &own, int period)
    {
        Table periods(own, QStringLiteral("PERIODES"));
        Table company(own, QStringLiteral("FIRMA"));
        for (Table *table : {&periods, &company}) {
            table->setDatabaseFolder(payroll.fixture.payrollFolder);
            table->open();
        }
        company.first();
        setCurrentPeriod(own, periods, company, period);
    }

    // What the update writes that a clerk's store meets: the company's period
    // and every pay sheet's stamp, in one transaction.
    void updateToPeriodTwo(Databases &own)
    {
        Table company(own, QStringLiteral("FIRMA"));
        company.setDatabaseFolder(payroll.fixture.payrollFolder);
        company.open();
        Transaction update(own);
        company.first();
        velder::setCurrentPeriod(company, 2);
        stampPaySheets(own, payroll.fixture.payrollFolder, SheetChange::Updated, 2);
        update.commit();
    }

    // Each message, as the real one does, takes the focus from the box the
    // clerk is in; meanwhile the hours stored are read.
    void showMessagesOverTheForm()
    {
        payroll.fixture.prompt.whileShown([this](const Shown &) {
            QWidget message;
            message.show();
            QApplication::setActiveWindow(&message);
            storedWhileShown.append(
                storedValue(payroll.fixture, QStringLiteral("BSTAAT"), 1, "Hoev2"));
        });
    }

    // The clerk presses Tab in the box he is in, the message (if any) closed
    // by then.
    void pressTab()
    {
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    QStringList errors() const
    {
        QStringList texts;
        for (const Shown &shown : payroll.fixture.prompt.shown())
            if (shown.kind == ShownKind::Error)
                texts.append(shown.text);
        return texts;
    }

    // Hours typed into employee 1's quantity of line 2.
    QLineEdit *typeHours(PaySheetForm &shown)
    {
        QLineEdit *hours = shown.entryField({LineColumn::Quantity, 2});
        hours->setFocus();
        QTest::keyClicks(hours, "27");
        return hours;
    }

    QString storedHours()
    {
        return storedValue(payroll.fixture, QStringLiteral("BSTAAT"), 1, "Hoev2");
    }

    // The other computer's update, its last warning open until this process
    // gives the word, every question answered Yes; "updated", or the last
    // message it showed, goes to told().
    pid_t updateAskingItsLastWarning()
    {
        return anotherComputer([this](Databases &) {
            Clerk updater(payroll.fixture, std::make_unique<AskingPrompt>(*this));
            const bool updated = updateKilledPayroll(*updater.data);
            QFile file(toldFile());
            if (!file.open(QIODevice::WriteOnly) ||
                file.write((updated ? QStringLiteral("updated") : updater.prompt.texts().last())
                               .toUtf8()) < 0)
                throw Error(QStringLiteral("not told"));
        });
    }
    // The updater's prompt, which waits at the last warning and says Yes.
    class AskingPrompt : public ScriptedPrompt {
    public:
        explicit AskingPrompt(TwoClerksPaySheetTest &test) : test_(test) {}
        Answer ask(const QString &text, QuestionKind kind, Buttons buttons,
                   const QString &caption = {},
                   std::optional<Answer> defaultAnswer = std::nullopt) override
        {
            if (text.startsWith(u"LAST WARNING"))
                test_.tellParent();
            queueAnswer(Answer::Yes);
            return ScriptedPrompt::ask(text, kind, buttons, caption, defaultAnswer);
        }

    private:
        TwoClerksPaySheetTest &test_;
    };
    QString toldFile() const
    {
        return QDir(payroll.fixture.root.path()).filePath(QStringLiteral("told.txt"));
    }
    QString told() const
    {
        QFile file(toldFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Waits for the other computer's word; false where it ended first.
    bool awaitOtherComputer(pid_t child)
    {
        pollfd word{toParent[0], POLLIN, 0};
        while (poll(&word, 1, 100) == 0)
            if (waitpid(child, nullptr, WNOHANG) == child)
                return false;
        char byte = 0;
        return read(toParent[0], &byte, 1) == 1;
    }
    void letOtherComputerGoOn()
    {
        char byte = 'g';
        ASSERT_EQ(write(toChild[1], &byte, 1), 1);
    }

    // A restore on the other computer refuses the hours the clerk left, which
    // stay in their box also once the window is active again after the
    // message; the way out `close` takes closes the pay sheet.  On the files the restore
    // replaced, the typing is dropped after saying so; on a server it is
    // stored into the restored payroll, as the refusal said.
    void closeAfterAnotherComputersRestore(const std::function<void(PaySheetForm &)> &close)
    {
        const PayrollPlace place{payroll.fixture.dataRoot, PayrollFixture::PayrollName};
        const QString archive = QDir(payroll.fixture.programFolder)
                                    .filePath(PayrollFixture::PayrollName + QStringLiteral(".ZIP"));
        writePayrollArchive(*payroll.fixture.databases, place, archive);
        PaySheetForm &shown = openForm();
        const QLineEdit *hours = typeHours(shown);
        showMessagesOverTheForm();
        const pid_t child =
            anotherComputer([&](Databases &own) { restorePayrollArchive(own, place, archive); });
        ASSERT_GT(child, 0);
        ASSERT_EQ(exitCode(child), 0) << "the other computer's restore failed";
        QWidget elsewhere; // the clerk was in another window meanwhile
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QApplication::setActiveWindow(&shown);
        EXPECT_EQ(hours->text(), "27") << "the typing when the window is active again";
        pressTab();
        ASSERT_FALSE(errors().isEmpty());      // also when the window was left, on the files
        QApplication::setActiveWindow(&shown); // the message closed
        EXPECT_EQ(hours->text(), "27") << "the typing the refusal kept";
        close(shown);
        EXPECT_FALSE(shown.isVisible());
        const auto restored = payroll.fixture.openDatabases();
        Table sheet(*restored, QStringLiteral("BSTAAT"));
        sheet.setDatabaseFolder(payroll.fixture.payrollFolder);
        sheet.open();
        ASSERT_TRUE(sheet.locate({QStringLiteral("Nommer")}, {1}));
        if (payroll.fixture.server.address()) {
            EXPECT_EQ(sheet.field("Hoev2").asString(), "27");
            EXPECT_EQ(errors().size(), 1);
            return;
        }
        EXPECT_EQ(sheet.field("Hoev2").asString(), "");
        EXPECT_EQ(payroll.fixture.prompt.texts().back(),
                  "The payroll was replaced (restored) on another computer since it was opened "
                  "here, so what you typed cannot be stored: it is dropped and the pay sheet "
                  "closes. Close the payroll and open it again.");
    }

    QStringList declaredPaye()
    {
        return tableRows(payroll.fixture, QStringLiteral("EMP_Detail"), QStringLiteral("COUNT(*)"),
                         QStringLiteral("WHERE Code = 'PAYE'"));
    }

    QStringList periodRows()
    {
        return tableRows(payroll.fixture, QStringLiteral("PERIODES"),
                         QStringLiteral("Periodenr, Opdateer"));
    }

    QStringList storedWhileShown;
    int toParent[2] = {-1, -1};
    int toChild[2] = {-1, -1};
};

const QString SetToTwo = QStringLiteral(
    "Employee 1: the current period was set to 2 meanwhile; nothing of this record was stored. "
    "What you typed is still there: store it again to enter it in period 2.");
const QString UpdatedToTwo = QStringLiteral(
    "Employee 1: the period was updated meanwhile and the pay sheet now holds period 2; nothing of "
    "this record was stored. What you typed is still there: store it again to enter it in period "
    "2.");

// "Set Current Period" on the other computer while the clerk types: Tab is
// refused once, nothing stored while the message is open; the next Tab
// stores the hours in period 2.
TEST_F(TwoClerksPaySheetTest, HoursLeftAfterThePeriodWasSetAreStoredOnlyWhenLeftAgain)
{
    PaySheetForm &shown = openForm();
    QLineEdit *hours = typeHours(shown);
    const pid_t child = anotherComputer([this](Databases &own) { setPeriod(own, 2); });
    ASSERT_GT(child, 0);
    ASSERT_EQ(exitCode(child), 0) << "the other computer's step failed";
    showMessagesOverTheForm();
    pressTab();
    EXPECT_EQ(errors(), QStringList{SetToTwo});
    EXPECT_EQ(storedWhileShown, QStringList{""});
    EXPECT_EQ(storedHours(), "");
    EXPECT_EQ(hours->text(), "27");
    pressTab();
    EXPECT_EQ(errors(), QStringList{SetToTwo});
    EXPECT_EQ(storedHours(), "27");
}

// The other computer's update holds the payroll while the clerk leaves his
// hours: refused once as running elsewhere; left again after the update,
// refused once more naming the period they will now go into; left a third
// time, stored there.
TEST_F(TwoClerksPaySheetTest, HoursLeftWhileAnotherUpdatesNameThePeriodOnTheirNextStore)
{
    PaySheetForm &shown = openForm();
    QLineEdit *hours = typeHours(shown);
    const pid_t child = anotherComputer([this](Databases &own) {
        const PayrollHold update(own, payroll.fixture.payrollFolder, HeldFor::Posting);
        tellParent();
        updateToPeriodTwo(own);
    });
    ASSERT_GT(child, 0);
    char byte = 0;
    ASSERT_EQ(read(toParent[0], &byte, 1), 1) << "the other computer did not hold the payroll";
    showMessagesOverTheForm();
    pressTab();
    EXPECT_EQ(errors(), QStringList{postingRunning().message()});
    ASSERT_EQ(write(toChild[1], &byte, 1), 1);
    ASSERT_EQ(exitCode(child), 0) << "the other computer's update failed";
    pressTab();
    EXPECT_EQ(errors(), (QStringList{postingRunning().message(), UpdatedToTwo}));
    EXPECT_EQ(storedWhileShown, (QStringList{"", ""}));
    EXPECT_EQ(storedHours(), "");
    EXPECT_EQ(hours->text(), "27");
    QTest::mouseClick(hours, Qt::LeftButton); // back in his box, from one of no amount
    EXPECT_EQ(storedHours(), "");
    pressTab();
    EXPECT_EQ(errors().size(), 2);
    EXPECT_EQ(storedHours(), "27");
}

const QString ChangedAfterProcessing = QStringLiteral(
    "These pay sheets changed after the last processing: 1 Adams J. Please click on "
    "VERWERK/PROCESS, process every employee and run the reports again, then UPDATE the period.");

// While the other computer's update asks its last warning the clerk opens
// his pay sheet and stores hours on a paid one; the update, answered, finds
// that pay sheet changed since the processing and posts nothing.
TEST_F(TwoClerksPaySheetTest, AnUpdatesOpenLastWarningKeepsNoPaySheetShut)
{
    storeFromAnotherComputer(payroll.fixture, QStringLiteral("BSTAAT"), 1, "Betaal",
                             QStringLiteral("Betaal"));
    recordPaySheetsProcessed(payroll.fixture);
    const pid_t child = updateAskingItsLastWarning();
    ASSERT_GT(child, 0);
    ASSERT_TRUE(awaitOtherComputer(child)) << "the other computer did not ask";
    QString opening;
    try {
        typeHours(openForm());
        pressTab();
    } catch (const Error &error) {
        opening = error.message();
    }
    letOtherComputerGoOn();
    ASSERT_EQ(exitCode(child), 0) << "the other computer's update failed";
    EXPECT_EQ(opening, QString());
    EXPECT_EQ(errors(), QStringList());
    EXPECT_EQ(storedHours(), "27");
    EXPECT_EQ(told(), ChangedAfterProcessing);
    EXPECT_EQ(periodRows(), (QStringList{"1|NEE", "2|NEE"}));
}

// Another computer moves the period on, processes the pay sheets again (25
// hours more for employee 1) or restores a backup made before employee 1's
// hours went from 20 to 23 and were processed, while the update asks its
// last warning: the update, answered, posts and declares nothing and says
// what the other computer did.
TEST_F(TwoClerksPaySheetTest, AnUpdateWhosePayrollMovedOnWhileItAskedPostsNothing)
{
    const PayrollPlace place{payroll.fixture.dataRoot, PayrollFixture::PayrollName};
    const QString archive = QDir(payroll.fixture.programFolder)
                                .filePath(PayrollFixture::PayrollName + QStringLiteral(".ZIP"));
    const auto hoursOfEmployeeOne = [this](const char *hours) {
        storeFromAnotherComputer(payroll.fixture, QStringLiteral("BSTAAT"), 1, "Hoev1",
                                 QString::fromLatin1(hours));
    };
    storeFromAnotherComputer(payroll.fixture, QStringLiteral("BSTAAT"), 1, "Betaal",
                             QStringLiteral("Betaal"));
    hoursOfEmployeeOne("20");
    recordPaySheetsProcessed(payroll.fixture);
    writePayrollArchive(*payroll.fixture.databases, place, archive);
    const QString restored =
        payroll.fixture.server.address()
            ? QStringLiteral("Another computer restored the payroll meanwhile; nothing "
                             "was posted. The pay sheets are now as its backup holds "
                             "them: process them, check the payslips and start the "
                             "update again.")
            : payrollReplaced().message();
    const struct {
        const char *name;
        std::function<void()> before; // this computer's, before the update asks
        std::function<void()> meanwhile;
        QString said;
    } cases[] = {
        {"another processing", [] {},
         [&] {
             hoursOfEmployeeOne("45");
             recordPaySheetsProcessed(payroll.fixture);
         },
         "Another computer processed the pay sheets again meanwhile; nothing was posted. The "
         "figures this update showed are of the processing before: run the reports again, then "
         "UPDATE the period."},
        {"Set Current Period", [] {}, [this] { setPeriod(*payroll.fixture.openDatabases(), 2); },
         "Another computer set the current period to 2 meanwhile; nothing was posted. Start the "
         "update again for the period now current."},
        {"another update", [] {},
         [this] {
             Clerk other(payroll.fixture);
             other.prompt.queueAnswer(Answer::Yes);
             EXPECT_TRUE(updateKilledPayroll(*other.data));
         },
         "Another computer updated the period to 2 meanwhile; nothing was posted. Start the "
         "update again for the period now current."},
        {"a restore",
         [&] {
             hoursOfEmployeeOne("23");
             recordPaySheetsProcessed(payroll.fixture);
         },
         [&] { restorePayrollArchive(*payroll.fixture.openDatabases(), place, archive); },
         restored},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        const pid_t child = updateAskingItsLastWarning();
        ASSERT_GT(child, 0);
        ASSERT_TRUE(awaitOtherComputer(child)) << "the other computer did not ask";
        c.meanwhile();
        // as the payroll stands where the clerk's update would write
        const QStringList periods = periodRows();
        const QStringList declared = declaredPaye();
        letOtherComputerGoOn();
        ASSERT_EQ(exitCode(child), 0) << "the other computer's update failed";
        EXPECT_EQ(told(), c.said);
        EXPECT_EQ(periodRows(), periods);
        EXPECT_EQ(declaredPaye(), declared);
        setPeriod(*payroll.fixture.openDatabases(), 1); // the next case's
    }
}

// An update under way on the other computer: the pay sheet does not open,
// and the refusal speaks of no typing.
TEST_F(TwoClerksPaySheetTest, APaySheetOpenedWhileAnotherUpdatesSaysNothingOfTyping)
{
    const AnotherComputersUpdate update(payroll.fixture);
    ASSERT_TRUE(update.holds());
    QTimer opened; // a pay sheet that opens all the same is closed again
    opened.setSingleShot(true);
    QObject::connect(&opened, &QTimer::timeout, [] {
        if (QWidget *shown = QApplication::activeModalWidget())
            shown->close();
    });
    opened.start(0);
    runPaySheet(session, data, hooks, QStringLiteral("Toetsplaas"), nullptr);
    EXPECT_EQ(errors(), QStringList{postingRunningAtOpening().message()});
}

TEST_F(TwoClerksPaySheetTest, APaySheetARestoreRefusedClosesByItsCloseButton)
{
    closeAfterAnotherComputersRestore(
        [](PaySheetForm &shown) { QTest::mouseClick(shown.closeButton, Qt::LeftButton); });
}

TEST_F(TwoClerksPaySheetTest, APaySheetARestoreRefusedClosesByEscape)
{
    closeAfterAnotherComputersRestore([](PaySheetForm &shown) {
        QApplication::setActiveWindow(&shown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

} // namespace
} // namespace velder
