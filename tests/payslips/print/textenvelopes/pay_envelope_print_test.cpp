// The pay envelopes' entry: the answers that stop it, the rows each text
// format prints, the A6 spacing cycle, the work file with its kept copies and
// the port, and the accounts' descriptions of "2Koeverte op A4".
#include "payslips/print/textenvelopes/pay_envelope_print.h"

#include "payslips/print/payslip_payroll.h"
#include "payslips/print/print_options.h"
#include "payslips/print/textenvelopes/text_envelope_run.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/text/cp1252.h"
#include "support/recording_printer_ports.h"

#include <QFile>

namespace velder {
namespace {

// Runs printPayEnvelopes from the first question to the printed bytes. EnvelopeRun joins the
// payroll fixture, a prompt with queued answers, two callbacks that count their calls and ports
// that record their jobs. A test sets the company's format and the ranges, queues the answers,
// calls run() and then inspects the work file, the port's bytes and the session. Files, jobs,
// prompts and counters stay between the runs of one test, so later checks either compare with an
// earlier state or expect a running total.
class EnvelopeRun : public PayslipPayroll {
public:
    // The run chooses its envelope by this company field, so it has to be set before run().
    void setFormat(const QString &koevert)
    {
        setCompany([&](Table &company) { company.field("Koevert").setString(koevert); });
    }

    void setPrintDirect(bool direct)
    {
        // The settings are read back first so that changing this one leaves the others as they
        // were in the payroll folder.
        TextPrintSettings settings = readTextPrintSettings(fixture.payrollFolder);
        settings.printDirect = direct;
        saveTextPrintSettings(fixture.payrollFolder, settings);
    }

    // The argument is what the printer dialog returns, true for a chosen printer and false for a
    // cancelled dialog. It has no effect on a format that never opens the dialog.
    void run(bool printerChosen = true)
    {
        const PayEnvelopeServices services{[this] { ++optionsShown; },
                                           [this, printerChosen] {
                                               ++printerDialogs;
                                               return printerChosen;
                                           },
                                           ports};
        printPayEnvelopes(*fixture.session, *fixture.data, services);
    }

    // Yes to "Print pay sheets ?" and to the port asked for.
    void answerPort(const QString &port)
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        // LPT1 is offered first: choosing it takes one Yes, choosing LPT2 takes No and then Yes.
        // Unlike the dot-matrix sheets, no balance question follows, so nothing more is queued.
        fixture.prompt.queueAnswer(port == u"LPT1" ? Answer::Yes : Answer::No);
        if (port == u"LPT2")
            fixture.prompt.queueAnswer(Answer::Yes);
    }

    QString path(const QString &name) const { return QDir(fixture.payrollFolder).filePath(name); }
    QString workFile() const { return path(QStringLiteral("TSTAAT.TXT")); }
    // A file that can't be opened gives the same empty result as an empty one, so a test that
    // means "exists but empty" also checks that the file is there.
    QByteArray bytesOf(const QString &file) const
    {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    RecordingPrinterPorts ports;
    int optionsShown = 0;
    int printerDialogs = 0;
};

TEST(PayEnvelopeEntryTest, EveryAnswerThatStopsTheEntryWritesNothing)
{
    struct Case {
        const char *format;
        bool english;
        std::vector<Answer> answers;
        // The prompt's texts must equal this list in full and in order, so an extra question fails
        // the case as surely as a missing one.
        QStringList shown;
        int printerDialogs;
    };
    // The cases stop at the first question, at the second port, and at the printer dialog. The
    // oddly cased "a5 ure KOEVERT" must still reach the port questions as a text format, and "A4
    // Loonstaat" must go to the dialog without asking for a port.
    const Case cases[] = {
        {"A5 Teksstaat", false, {Answer::No}, {QStringLiteral("Druk betaalstate ?")}, 0},
        {"A6 Teksstaat",
         true,
         {Answer::Yes, Answer::No, Answer::No},
         {QStringLiteral("Print pay sheets ?"), QStringLiteral("Print to LPT1 ?"),
          QStringLiteral("Print to LPT2 ?"),
          QStringLiteral("Printing is only allowed on LPT1 and LPT2")},
         0},
        {"a5 ure KOEVERT",
         false,
         {Answer::Yes, Answer::No, Answer::No},
         {QStringLiteral("Druk betaalstate ?"), QStringLiteral("Druk na LPT1 ?"),
          QStringLiteral("Druk na LPT2 ?"),
          QStringLiteral("Daar word slegs vir LPT1 en LPT2 voorsiening gemaak.")},
         0},
        {"A4 Loonstaat", false, {Answer::Yes}, {QStringLiteral("Druk betaalstate ?")}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        EnvelopeRun payroll;
        payroll.addStandardRows();
        payroll.setFormat(QString::fromLatin1(c.format));
        payroll.fixture.session->english = c.english;
        // A port left over from an earlier run, set so that the check below can see it being
        // cleared when both ports are refused.
        payroll.fixture.session->printPort = QStringLiteral("LPT1");
        for (const Answer answer : c.answers)
            payroll.fixture.prompt.queueAnswer(answer);
        payroll.run(false);
        // The options appear even where the first question is answered No, so they come before it.
        EXPECT_EQ(payroll.optionsShown, 1);
        EXPECT_EQ(payroll.printerDialogs, c.printerDialogs);
        EXPECT_EQ(payroll.fixture.prompt.texts(), c.shown);
        // Four texts occur just where both ports were refused. The fourth must be shown as an
        // error, not as a question, and the old port must be gone from the session.
        if (c.shown.size() == 4) {
            EXPECT_EQ(payroll.fixture.prompt.shown().back().kind, ShownKind::Error);
            EXPECT_TRUE(payroll.fixture.session->printPort.isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(payroll.workFile()));
        EXPECT_TRUE(payroll.ports.jobs().empty());
    }
}

TEST(PayEnvelopeEntryTest, AMistypedPayGroupStopsItBeforeItAsks)
{
    EnvelopeRun payroll;
    payroll.addStandardRows();
    payroll.setFormat(QStringLiteral("A5 Teksstaat"));
    IniFile settings(payroll.path(QStringLiteral("VERWERK.INI")));
    // The group limits count only when this switch is on. The faulty lower limit "2a" is paired
    // with a good upper one, so the message can only come from the first.
    settings.writeBool(QStringLiteral("BETAALGROEP"), QStringLiteral("GEBRUIK"), true);
    settings.writeString(QStringLiteral("BETAALGROEP"), QStringLiteral("BEGIN"),
                         QStringLiteral("2a"));
    settings.writeString(QStringLiteral("BETAALGROEP"), QStringLiteral("EIND"),
                         QStringLiteral("3"));
    try {
        payroll.run();
        // Without this line a run that threw nothing would pass the test, since the checks on the
        // error sit in the catch block.
        ADD_FAILURE() << "the run went on";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), u"'2a' is not a valid pay group number");
    }
    // Nothing was queued and nothing may be shown: the limits are checked before the first
    // question.
    EXPECT_TRUE(payroll.fixture.prompt.shown().empty());
    EXPECT_FALSE(QFileInfo::exists(payroll.workFile()));
}

// Whether the work file holds the envelope or sheet of the employee.
bool prints(const QString &file, const char *name)
{
    return file.contains(QString::fromLatin1(name));
}

TEST(PayEnvelopeEntryTest, EachFormatPrintsThePaidRowsInsideTheRanges)
{
    EnvelopeRun payroll;
    payroll.setRanges(QStringLiteral("A"), QStringLiteral("Z"), 1, 10);
    // A to D are paid and inside the name and number ranges, in pay groups 1 to 4. Each later row
    // fails one condition: E is held back, F's "boord" in lower case sorts after "Z", and G's
    // number 12 is above 10.
    const PrintRow rows[] = {
        {1, "Boord", "Betaal", 1, "Werker-A"},    {2, "Boord", "Betaal", 2, "Werker-B"},
        {3, "Pakhuis", "Betaal", 3, "Werker-C"},  {4, "Boord", "Betaal", 4, "Werker-D"},
        {6, "Boord", "Hou terug", 2, "Werker-E"}, {7, "boord", "Betaal", 2, "Werker-F"},
        {12, "Boord", "Betaal", 3, "Werker-G"},
    };
    for (const PrintRow &row : rows)
        payroll.add(row);
    TextPrintSettings settings = readTextPrintSettings(payroll.fixture.payrollFolder);
    // Groups 2 to 3 are switched on for the whole test, so the formats that print A and D as well
    // show that they pass over the group limits.
    settings.payGroupsUsed = true;
    settings.firstPayGroup = QStringLiteral("2");
    settings.lastPayGroup = QStringLiteral("3");
    saveTextPrintSettings(payroll.fixture.payrollFolder, settings);

    struct Case {
        const char *format;
        const char *printed;
        const char *formatMark; // a text only this format writes
    };
    // The second field holds the last letters of the names expected in the file. "A5 Teksstaat"
    // gives B and C, the rows in groups 2 and 3; the other three give A to D.
    const Case cases[] = {{"A5 Teksstaat", "BC", "NETTO BEREKEN"},
                          {"A6 Teksstaat", "ABCD", "  -  Werker-A  -  "},
                          {"A5 Ure Koevert", "ABCD", " Ma/Mon "},
                          {"URB Formaat", "ABCD", "\r\n \r\n \r\n \r\n    Werker-A   "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        payroll.setFormat(QString::fromLatin1(c.format));
        // Each run uses up its answers, so they are queued again for every format.
        payroll.answerPort(QStringLiteral("LPT1"));
        payroll.run();
        const QString file = fromCp1252(payroll.bytesOf(payroll.workFile()));
        EXPECT_TRUE(file.contains(QString::fromLatin1(c.formatMark)));
        // Every name is checked for presence or absence, so a row too many fails as well. Index 7
        // is the letter after "Werker-", which is looked up in the expected letters.
        for (const char *name :
             {"Werker-A", "Werker-B", "Werker-C", "Werker-D", "Werker-E", "Werker-F", "Werker-G"})
            EXPECT_EQ(prints(file, name), QByteArray(c.printed).contains(name[7])) << name;
    }

    // No row inside the ranges: the work file is emptied and nothing printed.
    payroll.setRanges(QStringLiteral("A"), QStringLiteral("Z"), 100, 200);
    // The four formats before this have already sent jobs, so the count is remembered and must
    // stay unchanged.
    const std::size_t jobs = payroll.ports.jobs().size();
    payroll.answerPort(QStringLiteral("LPT1"));
    payroll.run();
    EXPECT_TRUE(QFileInfo::exists(payroll.workFile()));
    // The file still held the last format's envelopes, so an empty one proves that the run cleared
    // it and did not merely skip the writing.
    EXPECT_TRUE(payroll.bytesOf(payroll.workFile()).isEmpty());
    EXPECT_EQ(payroll.ports.jobs().size(), jobs);
    // The total covers all five runs, so the four that printed must not have shown such a message.
    EXPECT_EQ(payroll.fixture.prompt.count(ShownKind::Inform), 1);
}

// The runs of dot lines between the envelopes' other lines.
QList<int> dotRuns(const QStringList &lines)
{
    QList<int> runs;
    bool inRun = false;
    for (const QString &line : lines) {
        if (line == u".") {
            // A dot after another kind of line opens a new count at 0, which the next statement
            // raises to 1. The lines ".", "x", ".", "." give 1 and 2.
            if (!inRun)
                runs.append(0);
            ++runs.last();
        }
        inRun = line == u".";
    }
    return runs;
}

TEST(PayEnvelopeEntryTest, SevenA6EnvelopesSpreadTheSpacingOverCyclesOfFour)
{
    EnvelopeRun payroll;
    payroll.setRanges(QStringLiteral("A"), QStringLiteral("Z"), 1, 99);
    for (int number = 1; number <= 7; ++number)
        payroll.add({number});
    // Over a cycle of four, spacing 6 comes out as 2, 1, 2 and 1 dot lines.
    payroll.setCompany([](Table &company) { company.field("Ryhoogte").setInteger(6); });
    payroll.setFormat(QStringLiteral("A6 Teksstaat"));
    // A leftover counter: the run must begin its own cycle at 1. Had it gone on from 3, the
    // counter would not end at 4.
    payroll.fixture.session->a6EnvelopeCounter = 3;
    payroll.answerPort(QStringLiteral("LPT1"));
    payroll.run();
    // Each envelope starts with one dot line of its own after the last one's
    // 2, 1, 2, 1, 2, 1, 2.
    const QStringList lines = readAnsiLines(payroll.workFile());
    // Dots at the end of one envelope and the start of the next form a single run, so 2 + 1 reads
    // as 3 and 1 + 1 as 2. The first 1 has no envelope before it and the last 2 none after it.
    EXPECT_EQ(dotRuns(lines), QList<int>({1, 3, 2, 3, 2, 3, 2, 2}));
    // Seven envelopes use the counters 1, 2, 3, 4, 1, 2, 3, which leaves 4 for the next.
    EXPECT_EQ(payroll.fixture.session->a6EnvelopeCounter, 4);
}

TEST(PayEnvelopeEntryTest, TheWorkFileGoesToThePortAndIsKeptForTheReprint)
{
    EnvelopeRun payroll;
    payroll.addStandardRows();
    payroll.setFormat(QStringLiteral("A5 Teksstaat"));
    // The copies are named after the date, so the clock is fixed to make the names predictable.
    payroll.fixture.session->clock = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 0)); };
    payroll.answerPort(QStringLiteral("LPT2"));
    payroll.run();
    const QByteArray printed = payroll.bytesOf(payroll.workFile());
    EXPECT_TRUE(printed.startsWith(".\r\n.\r\nBETAALSTAAT    "));
    EXPECT_EQ(payroll.fixture.session->printPort, u"LPT2");
    // The port, the work file and the kept copy must hold identical bytes, since the copy serves
    // to print the same envelopes again.
    EXPECT_EQ(payroll.ports.bytes(QStringLiteral("LPT2")), printed);
    EXPECT_TRUE(payroll.ports.bytes(QStringLiteral("LPT1")).isEmpty());
    EXPECT_EQ(payroll.bytesOf(payroll.path(QStringLiteral("202612141.bbs"))), printed);

    payroll.answerPort(QStringLiteral("LPT2"));
    payroll.run();
    // A second run on the same day takes the next number, 2, and doesn't overwrite the first copy.
    EXPECT_EQ(payroll.bytesOf(payroll.path(QStringLiteral("202612142.bbs"))), printed);

    // Straight to the port: neither the work file nor a copy.
    QFile::remove(payroll.workFile());
    payroll.setPrintDirect(true);
    payroll.answerPort(QStringLiteral("LPT1"));
    payroll.run();
    // LPT1 had received nothing up to here, so its bytes are this run's alone. They must equal
    // those that went by way of the work file.
    EXPECT_EQ(payroll.ports.bytes(QStringLiteral("LPT1")), printed);
    EXPECT_FALSE(QFileInfo::exists(payroll.workFile()));
    // The third number of the day stays unused, which shows that direct printing kept no copy.
    EXPECT_FALSE(QFileInfo::exists(payroll.path(QStringLiteral("202612143.bbs"))));

    // A port that cannot print says so.
    payroll.ports.refuse(QStringLiteral("LPT1"), QStringLiteral("No printer is set up for LPT1"));
    payroll.answerPort(QStringLiteral("LPT1"));
    EXPECT_THROW(payroll.run(), Error);
}

TEST(PayEnvelopeEntryTest, BackupNamesNeedAFolder)
{
    for (const bool english : {false, true}) {
        try {
            // The name can't be built without a folder, and the function throws instead of
            // returning an unusable one.
            envelopeBackupName(QString(), QDate(2026, 12, 14), english);
            ADD_FAILURE() << "a name without a folder";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      english ? QStringLiteral("Error creating backup filename")
                              : QStringLiteral("Daar was 'n fout met die skep van 'n rugsteun "
                                               "l\u00EAernaam"));
        }
    }
}

TEST(PayEnvelopeEntryTest, TwoEnvelopesOnA4TakeTheAccountsDescriptionsAndPrintNothing)
{
    EnvelopeRun payroll;
    payroll.addStandardRows();
    payroll.setFormat(QStringLiteral("2Koeverte op A4"));
    Session &session = *payroll.fixture.session;
    // A known old name, so that the test can tell an untouched account from an updated one.
    session.account(1).name = QStringLiteral("Oud");
    auto accounts = payroll.fixture.openTable(QStringLiteral("REKENING"));
    accounts->first();
    accounts->edit();
    accounts->field("Beskrywing").setString(QStringLiteral("Gewone ure van die tydperk"));
    // The change has to be posted before the run, which takes the description from the table.
    accounts->post();

    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    payroll.run(false);
    // With the printer dialog cancelled, the accounts keep their names although the first question
    // was answered Yes.
    EXPECT_EQ(session.account(1).name, u"Oud");

    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    payroll.run(true);
    // The description is cut to 20 characters, which ends it after the "t" of "tydperk".
    EXPECT_EQ(session.account(1).name, u"Gewone ure van die t");
    EXPECT_EQ(payroll.printerDialogs, 2);
    // One question for each run: this format asks for no port, and nothing reaches the work file
    // or the ports even with a printer chosen.
    EXPECT_EQ(payroll.fixture.prompt.count(ShownKind::Ask), 2);
    EXPECT_FALSE(QFileInfo::exists(payroll.workFile()));
    EXPECT_TRUE(payroll.ports.jobs().empty());
}

} // namespace
} // namespace velder
