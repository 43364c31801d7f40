// The attendance registers' window driven offscreen: "Begindag.ini" made,
// kept and saved, the registers it hands to the preview, the views it leaves
// as it found them, and "Period" as a workbook read back by another program.
#include "attendance/printed_register_support.h"
#include "attendance/reports/attendance_registers_dialog.h"
#include "attendance/reports/period_register_workbook.h"
#include "platform/ini/ini_file.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Opens the registers' window on a test payroll, works its controls as a clerk would and checks
// what comes out. Reports arrive in shown through a callback, workbooks arrive in opener as paths
// that are read back as JSON cells, and messages and questions go through the fixture's prompt.
// Settings are checked by reading the INI file, apart from the window. The lists of reports,
// opened files and prompts keep growing within a test, so a test with several rounds has to empty
// them or remember where a round began.
class AttendanceRegistersTest : public testing::Test {
protected:
    // The window refers to the fixture's payroll and opener and its callback captures the fixture,
    // so it must not outlive the test. Passing other formats shows how the output depends on the
    // system's date settings.
    std::unique_ptr<AttendanceRegistersDialog>
    openWindow(const SystemFormats &formats = pinnedFormats())
    {
        return std::make_unique<AttendanceRegistersDialog>(
            payroll.session, payroll.data, opener,
            [this](const Report &report) { shown.append(report); }, nullptr, formats);
    }

    static void setDates(AttendanceRegistersDialog &window, const QDate &from, const QDate &to)
    {
        window.alternativeDates->setChecked(true);
        window.dateFrom->setDate(from);
        window.dateTo->setDate(to);
    }

    // Reads the file anew on each call, so it tells what is stored and not what a window shows.
    // DAG1 to DAG7 stand at index 0 to 6, the time worked (AAN) at 7 and the time off (AF) at 8.
    QStringList iniValues()
    {
        const IniFile file(payroll.settingsPath());
        QStringList values;
        for (int day = 1; day <= 7; ++day)
            values.append(
                file.readString(QStringLiteral("WEEKSDAG"), QStringLiteral("DAG%1").arg(day)));
        values += {file.readString(QStringLiteral("TYD"), QStringLiteral("AAN")),
                   file.readString(QStringLiteral("TYD"), QStringLiteral("AF"))};
        return values;
    }

    ScriptedPrompt &prompt() { return payroll.fixture.prompt; }

    // A cell that is not in the workbook gives an undefined value, whose toString() is empty, so a
    // check against expected text fails without a crash.
    static QJsonValue value(const QJsonObject &cells, const QString &address)
    {
        return cells[address].toObject()[u"value"];
    }

    // Also false for a cell the workbook does not hold, so a false result does not prove that the
    // cell exists.
    static bool bordered(const QJsonObject &cells, const QString &address)
    {
        return cells[address].toObject()[u"bordered"].toBool();
    }

    QString exportsFolderPath() const { return exportsFolder(payroll.fixture.payrollFolder); }

    RegisterPayroll payroll;
    RecordingDocumentOpener opener;
    QList<Report> shown;
};

TEST_F(AttendanceRegistersTest, OpeningMakesBegindagIniAndOnlyDoneSavesIt)
{
    // Without this the defaults found later could have come from a file that was there before the
    // window opened.
    ASSERT_FALSE(QFile::exists(payroll.settingsPath()));
    const QStringList defaults{
        "Mon", "Tue", "Wen", "Thu", "Fri", "Sat", "Sun", "07h00 to 17h00", "13h00 to 14h00"};
    {
        // The block destroys the window before the file is read again, so a save made on closing
        // or in the destructor would be noticed as well.
        auto window = openWindow();
        EXPECT_EQ(window->windowTitle(), "Bywoningsregisters");
        EXPECT_EQ(iniValues(), defaults);
        EXPECT_EQ(window->dayEdits[2]->text(), "Wen");
        EXPECT_EQ(window->timeOffEdit->text(), "13h00 to 14h00");
        window->show();
        window->dayEdits[0]->setText(QStringLiteral("Maandag"));
        window->close(); // the title bar's box
    }
    EXPECT_EQ(iniValues(), defaults);
    auto window = openWindow();
    EXPECT_EQ(window->dayEdits[0]->text(), "Mon");
    window->dayEdits[0]->setText(QStringLiteral("Maandag"));
    window->timeWorkedEdit->clear();
    window->doneButton->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    QStringList saved = defaults;
    saved[0] = QStringLiteral("Maandag");
    // Index 7 is the time worked, cleared above: an emptied field is saved empty and does not fall
    // back to "07h00 to 17h00".
    saved[7].clear();
    EXPECT_EQ(iniValues(), saved);
    EXPECT_EQ(openWindow()->dayEdits[0]->text(), "Maandag");
}

TEST_F(AttendanceRegistersTest, PerWorkgroupPrintsTheGroupChosenInTheList)
{
    auto window = openWindow();
    window->workgroupList->setCurrentText(QStringLiteral("Pakhuis"));
    window->workgroupOption->setChecked(true);
    window->nameListButton->click();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(shown[0].rows.size(), 1);
    EXPECT_EQ(shown[0].rows[0].value(1), "Cloete M");
    EXPECT_EQ(shown[0].definition.titleLines.value(1).left, "Workgroup : Pakhuis");
    // Read through a table of its own, this shows that the chosen group was also stored in the
    // company's row, beyond being printed.
    auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
    EXPECT_EQ(company->field("BWspan").asString(), "Pakhuis");
}

TEST_F(AttendanceRegistersTest, AGroupThatIsNoNumberIsSaidAndNothingPrints)
{
    auto window = openWindow();
    window->groupOption->setChecked(true);
    window->groupEdit->setText(QStringLiteral("abc"));
    window->weeklyButton->click();
    EXPECT_TRUE(shown.isEmpty());
    // Exactly one message, quoting the typed text, so the clerk can see which entry was refused.
    ASSERT_EQ(prompt().shown().size(), 1u);
    EXPECT_TRUE(prompt().shown()[0].text.contains(u"'abc'"))
        << prompt().texts().join(u'\n').toStdString();
    window->groupEdit->setText(QStringLiteral("2"));
    // Queued before the click because the window asks its question while the click is still being
    // handled.
    prompt().queueAnswer(Answer::Yes);
    window->weeklyButton->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].definition.landscape);
    EXPECT_EQ(shown[0].rows.size(), 2);
}

TEST_F(AttendanceRegistersTest, TheWindowLeavesTheDataModulesViewsAsItFoundThem)
{
    // The starting state is chosen to show a change: the pay sheet stands on employee 5, and the
    // workgroups table is closed although the window has a workgroup list.
    Table &paySheet = payroll.data.paySheet;
    paySheet.locate({QStringLiteral("Nommer")}, {5});
    payroll.data.workgroups.close();
    {
        // The window is gone before the checks, so views it puts back only on destruction count as
        // restored too.
        auto window = openWindow();
        window->twoWeeklyButton->click();
        setDates(*window, QDate(2026, 3, 1), QDate(2026, 3, 2));
        window->periodButton->click();
    }
    // One report and one workbook prove that both buttons did their work; otherwise untouched
    // views would prove nothing.
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(paySheet.isActive());
    EXPECT_EQ(paySheet.field("Nommer").asInteger(), 5);
    EXPECT_TRUE(payroll.data.company.isActive());
    EXPECT_FALSE(payroll.data.workgroups.isActive());
}

TEST_F(AttendanceRegistersTest, PeriodWritesTheRegisterAsAWorkbook)
{
    auto window = openWindow();
    setDates(*window, QDate(2026, 3, 1), QDate(2026, 3, 7));
    window->periodButton->click();
    ASSERT_EQ(opener.opened.size(), 1) << prompt().texts().join(u'\n').toStdString();
    EXPECT_TRUE(prompt().shown().empty());
    const QJsonObject book = readWorkbook(opener.opened[0]);
    EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray{QStringLiteral("Attendance Register")});
    const QJsonObject cells = book[u"cells"].toObject();
    EXPECT_EQ(value(cells, "A1").toString(), "Attendance Register: 2026/03/01 To 2026/03/07");
    EXPECT_EQ(value(cells, "A2").toString(), "Toetsplaas Boerdery");
    EXPECT_EQ(value(cells, "A3").toString(),
              "Time Worked: 07h00 to 17h00 Time Off: 13h00 to 14h00");
    EXPECT_EQ(
        book[u"merged"].toArray(),
        (QJsonArray{QStringLiteral("A1:L1"), QStringLiteral("A2:L2"), QStringLiteral("A3:L3")}));
    // 1 March 2026 is a Sunday, so the names start there. "Wen" is the spelling of the INI file's
    // default day names.
    const QStringList weekdays{"Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"};
    for (int day = 0; day < 7; ++day) {
        // Column numbers count from 1 and the first two hold number and name, so day 0 gives 3,
        // which is C, and day 6 gives 9, which is I.
        const QString column = ExportWorkbook::columnLetters(3 + day);
        EXPECT_EQ(value(cells, column + "5").toString(), QStringLiteral("0%1").arg(day + 1));
        EXPECT_EQ(value(cells, column + "6").toString(), weekdays[day]);
    }
    EXPECT_EQ(value(cells, "A6").toString(), "Number");
    EXPECT_EQ(value(cells, "B6").toString(), "Name");
    EXPECT_EQ(value(cells, "J6").toString(), "Nr");
    const struct {
        const char *number;
        const char *name;
    } lines[] = {{"1", "Adams J"}, {"2", "Botha P"}, {"5", "Cloete M"}};
    for (int line = 0; line < 3; ++line) {
        const QString row = QString::number(7 + line);
        EXPECT_EQ(value(cells, "A" + row).toString(), lines[line].number);
        EXPECT_EQ(value(cells, "B" + row).toString(), lines[line].name);
        EXPECT_EQ(value(cells, "J" + row).toString(), QString::number(line + 1));
        EXPECT_EQ(cells["J" + row].toObject()[u"type"].toString(), "s");
    }
    // Samples the first, a middle and the last column over both heading rows and the three
    // employee rows, 7 to 9. K6 and A10 below lie just outside that grid.
    for (const char *row : {"5", "6", "7", "8", "9"})
        for (const char *column : {"A", "E", "J"})
            EXPECT_TRUE(bordered(cells, QLatin1String(column) + QLatin1String(row)))
                << column << row;
    EXPECT_FALSE(bordered(cells, "K6"));
    EXPECT_FALSE(bordered(cells, "A10"));
}

TEST_F(AttendanceRegistersTest, PeriodTakesOneTo101DatesAndNeedsDates)
{
    // The day of the month whatever the short date format.
    SystemFormats monthFirst = pinnedFormats();
    // For 4 March this format gives "03/04/2026", so a day taken from the first two characters
    // would read 03 where 04 is expected.
    monthFirst.shortDate = QStringLiteral("MM/dd/yyyy");
    // Both ends of the allowed range. One date fills only C, with "Nr" in D. 1 January to 11 April
    // is 31 + 28 + 31 + 11 = 101 dates, which end in column 2 + 101 = 103, CY, with "Nr" in CZ.
    const struct {
        QDate from;
        QDate to;
        SystemFormats formats;
        const char *lastDay;
        const char *nrCell;
    } taken[] = {{QDate(2026, 3, 4), QDate(2026, 3, 4), monthFirst, "C5", "D6"},
                 {QDate(2026, 1, 1), QDate(2026, 4, 11), pinnedFormats(), "CY5", "CZ6"}};
    for (const auto &item : taken) {
        SCOPED_TRACE(item.nrCell);
        auto window = openWindow(item.formats);
        setDates(*window, item.from, item.to);
        window->periodButton->click();
        ASSERT_EQ(opener.opened.size(), 1);
        // Taking the path out empties the list, so the size check holds in the next round and the
        // refusals below start with nothing opened.
        const QJsonObject cells = readWorkbook(opener.opened.takeFirst())[u"cells"].toObject();
        EXPECT_EQ(value(cells, QLatin1String(item.lastDay)).toString(),
                  item.to.toString(QStringLiteral("dd")));
        EXPECT_EQ(value(cells, QLatin1String(item.nrCell)).toString(), "Nr");
    }
    // The accepted exports made this folder. It is removed so that its absence after each refusal
    // shows that nothing was written, not even the folder.
    ASSERT_TRUE(QDir(exportsFolderPath()).removeRecursively());
    // One day past the limit: 12 April makes 102 dates. Swapped dates get the same message, so
    // their order does not get a range past the count.
    const struct {
        const char *name;
        std::optional<RegisterDates> dates;
        QString message;
    } refused[] = {
        {"102 dates", RegisterDates{QDate(2026, 1, 1), QDate(2026, 4, 12)}, TooManyDatesText},
        {"102 dates backwards", RegisterDates{QDate(2026, 4, 12), QDate(2026, 1, 1)},
         TooManyDatesText},
        {"no dates", std::nullopt, MissingDatesText},
    };
    // Matters to the last case, which never calls setDates: in period 9 the window has no dates to
    // use and says so.
    setCurrentPeriod(*payroll.fixture.openTable(QStringLiteral("FIRMA")), 9);
    for (const auto &item : refused) {
        SCOPED_TRACE(item.name);
        // Messages pile up over the cases, so only those added after this point belong to the
        // current one.
        const qsizetype before = prompt().texts().size();
        auto window = openWindow();
        if (item.dates)
            setDates(*window, item.dates->from, item.dates->to);
        window->periodButton->click();
        EXPECT_EQ(prompt().texts().mid(before), QStringList{item.message});
        EXPECT_TRUE(opener.opened.isEmpty());
        EXPECT_FALSE(QDir(exportsFolderPath()).exists());
    }
}

} // namespace
} // namespace velder
