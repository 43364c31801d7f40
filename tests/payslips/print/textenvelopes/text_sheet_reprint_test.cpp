// The reprint of the kept text pay sheets: the listing, the view, the whole
// file or the selection printed on the chosen port, and the refusals.
#include "payslips/print/textenvelopes/text_sheet_reprint_dialog.h"

#include "payslips/print/textenvelopes/text_sheet_reprint.h"
#include "platform/error.h"
#include "support/payroll_fixture.h"
#include "support/recording_printer_ports.h"
#include "support/stand_in_print_command.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Fixture for the reprint dialog and for printSheetFile behind it. Each test gets its own payroll
// folder with three ".bbs" sheets and one other file, a scripted prompt that answers the port
// questions, and ports that record jobs instead of printing. SetUp writes the files before a test
// builds its dialog, so the listing finds them.
class ReprintTest : public ::testing::Test {
protected:
    // The second sheet is written before the first, so the order the listing test expects cannot
    // come from the order of writing.
    void SetUp() override
    {
        write("202612142.bbs", "tweede staat\r\n");
        write("202612141.bbs", "eerste lyn\r\ntweede lyn\r\n");
        write("a&b.bbs", "BETAALSTAAT\r\n");
        write("notes.txt", "nie 'n betaalstaat nie\r\n");
    }

    // Without QIODevice::Text the bytes land on disk as given, so "\r\n" stays two bytes on every
    // platform. A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void write(const char *name, const QByteArray &bytes)
    {
        QFile file(path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path(const QString &name) const { return QDir(fixture.payrollFolder).filePath(name); }
    // The text "(none)" keeps a missing file apart from an empty one, which the check for an empty
    // "temp.bbs" relies on.
    QByteArray bytesOf(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // The answers are used up in the order given, one for each question, so a test queues them
    // just before the click that asks.
    void answer(std::initializer_list<Answer> answers)
    {
        for (const Answer a : answers)
            fixture.prompt.queueAnswer(a);
    }

    PayrollFixture fixture;
    RecordingPrinterPorts ports;
};

TEST_F(ReprintTest, ListsTheKeptSheetsAndPrintsTheSelectionAsTempBbs)
{
    TextSheetReprintDialog form(*fixture.session, ports);
    QStringList listed;
    for (int i = 0; i < form.bsList->count(); ++i)
        listed << form.bsList->itemText(i);
    EXPECT_EQ(listed, QStringList({QStringLiteral("202612141.bbs"), QStringLiteral("202612142.bbs"),
                                   QStringLiteral("a&b.bbs")}));
    EXPECT_EQ(form.view->toPlainText(), u"eerste lyn\ntweede lyn");
    // Choosing another sheet must refill the view by itself; no button is pressed between the two
    // checks.
    form.bsList->setCurrentIndex(1);
    EXPECT_EQ(form.view->toPlainText(), u"tweede staat");
    form.bsList->setCurrentIndex(0);

    // The view holds "\n" between its lines and no last line end, yet the file must have "\r\n"
    // after every line, the last one included.
    form.view->selectAll();
    answer({Answer::Yes});
    form.printSelectedButton->click();
    // Read now, because the next print overwrites "temp.bbs" and the recorded job is compared with
    // these bytes further down.
    const QByteArray selected = bytesOf(QStringLiteral("temp.bbs"));
    EXPECT_EQ(selected, "eerste lyn\r\ntweede lyn\r\n");

    // Nothing selected: an empty "temp.bbs" still goes to the port.
    form.view->moveCursor(QTextCursor::Start);
    // No to LPT1 brings the question for LPT2, so this job goes to the second port.
    answer({Answer::No, Answer::Yes});
    form.printSelectedButton->click();
    EXPECT_EQ(bytesOf(QStringLiteral("temp.bbs")), QByteArray());

    answer({Answer::Yes});
    form.printAllButton->click();
    ASSERT_EQ(ports.jobs().size(), 3u);
    EXPECT_EQ(ports.jobs()[0].port, u"LPT1");
    EXPECT_EQ(ports.jobs()[0].path, path(QStringLiteral("temp.bbs")));
    // By now "temp.bbs" is empty, so this holds only because the bytes of a job are recorded at
    // the time of printing.
    EXPECT_EQ(ports.jobs()[0].bytes, selected);
    EXPECT_EQ(ports.jobs()[1].port, u"LPT2");
    EXPECT_TRUE(ports.jobs()[1].bytes.isEmpty());
    // Printing everything sends the kept sheet itself and makes no copy in "temp.bbs".
    EXPECT_EQ(ports.jobs()[2].path, path(QStringLiteral("202612141.bbs")));
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 0);
}

TEST_F(ReprintTest, NoPortIsAnErrorForTheWholeFileAndAWarningForTheSelection)
{
    // The language is set before the dialog is built, since the window title is checked straight
    // after.
    fixture.session->english = true;
    TextSheetReprintDialog form(*fixture.session, ports);
    EXPECT_EQ(form.windowTitle(), u"Reprint Pay Sheets");
    answer({Answer::No, Answer::No});
    form.printAllButton->click();
    answer({Answer::No, Answer::No});
    form.printSelectedButton->click();
    const std::vector<Shown> &shown = fixture.prompt.shown();
    // Each button gives two questions and one message: entries 0 to 2 belong to the whole file, 3
    // to 5 to the selection.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].text, u"Print to LPT1 ?");
    EXPECT_EQ(shown[2].kind, ShownKind::Error);
    EXPECT_EQ(shown[2].text, u"LPT1 and LPT2 is the only ports that can be used");
    EXPECT_EQ(shown[5].kind, ShownKind::Warn);
    EXPECT_EQ(shown[5].text, shown[2].text);
    EXPECT_TRUE(ports.jobs().empty());
    // The selection is written out only once a port is chosen, so two refusals leave no file
    // behind.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("temp.bbs"))));
}

TEST_F(ReprintTest, TheListedFileItselfReachesThePrintCommandAsOneArgument)
{
    StandInPrintCommand lp;
    // The two names stand for LPT1 and LPT2 in that order. The second is left empty for the
    // message about LPT2 at the end of the test.
    CommandPrinterPorts system({QStringLiteral("kantoor"), QString()}, lp.launcher);
    TextSheetReprintDialog form(*fixture.session, system);
    form.bsList->setCurrentText(QStringLiteral("a&b.bbs"));
    answer({Answer::Yes});
    form.printAllButton->click();
    // The "&" means something to a shell, so the path must arrive whole as the last argument and
    // not as part of a command line.
    EXPECT_EQ(lp.arguments(),
              QStringList({QStringLiteral("-d"), QStringLiteral("kantoor"), QStringLiteral("-o"),
                           QStringLiteral("raw"), path(QStringLiteral("a&b.bbs"))}));
    EXPECT_EQ(lp.input(), "BETAALSTAAT\r\n");

    // A port without a printer is said from the selection's button too.
    answer({Answer::No, Answer::Yes});
    form.printSelectedButton->click();
    EXPECT_EQ(fixture.prompt.texts().last(),
              u"No printer is set up for LPT2 (Velder.ini [Printers] LPT2)");
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
}

TEST_F(ReprintTest, OnlyNamesOfTheListingArePrinted)
{
    // These names fail in different ways: "notes.txt" is in the folder but has another ending,
    // "../payroll.bbs" has the right ending but points outside the folder, and the third is no
    // sheet at all. The dialog offers only listed names, so the function is called directly.
    for (const char *name : {"notes.txt", "../payroll.bbs", "VERWERK.INI"}) {
        // With a Yes waiting, a port question cannot be what stops the print.
        answer({Answer::Yes});
        EXPECT_THROW(printSheetFile(*fixture.session, ports, QString::fromLatin1(name)), Error)
            << name;
    }
    EXPECT_TRUE(ports.jobs().empty());
}

} // namespace
} // namespace velder
