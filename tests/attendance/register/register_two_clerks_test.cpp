// The attendance register while another computer, in a process of its own,
// moves the period or types into the week template: "Dra oor na betaalstate"
// carries nothing into a period the clerk did not see, and carries a week
// template as it is stored when it runs; a row refused while it moves the
// period is stored when the clerk closes the window.
#include "attendance/register/register_form.h"
#include "attendance/register/register_rows.h"
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "platform/db/db_errors.h"
#include "support/period_moved_elsewhere.h"
#include "support/scripted_prompt.h"
#include "support/typing_gui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

const std::string MarchShown = "Huidige periode : 1 - 2025/03/01 tot 2025/03/31";
const std::string AprilShown = "Huidige periode : 2 - 2025/04/01 tot 2025/04/30";

class RegisterTwoClerksTest : public testing::Test {
protected:
    // The week template: 08:00 - 16:00 on the weekdays named (Qt weekday).
    void setWeekTemplate(std::initializer_list<int> weekdays)
    {
        auto week = fixture.openTable(QStringLiteral("RegWeek"));
        week->emptyTable();
        writeWeekTemplate(*week, weekdays);
    }

    static void writeWeekTemplate(Table &week, std::initializer_list<int> weekdays)
    {
        for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
            week.append();
            week.field(QStringLiteral("Dag")).setString(registerDayName(weekday));
            if (std::find(weekdays.begin(), weekdays.end(), weekday) != weekdays.end()) {
                week.field(QStringLiteral("Begin1")).setTime(QTime(8, 0));
                week.field(QStringLiteral("Eind1")).setTime(QTime(16, 0));
            }
            week.post();
        }
    }

    // The window open on the register, its help page there to show nothing.
    std::unique_ptr<RegisterForm> openForm()
    {
        QFile help(QDir(fixture.programFolder).filePath(QStringLiteral("Register.hlp")));
        EXPECT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("Hulp");
        help.close();
        auto form = std::make_unique<RegisterForm>(*fixture.session, *fixture.data);
        form->show();
        QApplication::setActiveWindow(form.get());
        form->urePerDagEdit->setText(QStringLiteral("8"));
        return form;
    }

    // "Voer huidige periode in" and "Skep register ..." for the period shown.
    void createRegister(RegisterForm &form)
    {
        for (int answer = 0; answer < 3; ++answer)
            fixture.prompt.queueAnswer(Answer::Yes);
        form.voerInButton->click();
        form.skepButton->click();
    }

    void carry(RegisterForm &form)
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        form.draOorButton->click();
    }

    std::string lineOneOfEmployeeOne()
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        return paySheet->field(QStringLiteral("Hoev1")).asString().toStdString();
    }

    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    PeriodMovedElsewhere another{fixture};
};

// March's register carried after another computer set or updated the period
// to April: refused, naming April, which the caption then shows; March's rows
// are then refused as days of another period, and April's register carries.
TEST_F(RegisterTwoClerksTest, TheCarryIsRefusedOnceThePeriodMovedAndCarriesOnlyItsOwnDays)
{
    setWeekTemplate({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday});
    const struct {
        const char *name;
        std::function<int()> moveToApril;
        const char *happened;
    } cases[] = {
        {"Set Current Period", [this] { return another.setPeriodTwo(); },
         "the current period was set to 2 meanwhile"},
        {"the update",
         [this] {
             const pid_t update = another.heldUpdateToPeriodTwo();
             EXPECT_TRUE(another.heldNow());
             EXPECT_TRUE(another.letGoOn());
             return PeriodMovedElsewhere::exitCode(update);
         },
         "the period was updated meanwhile and the pay sheet now holds period 2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype told = errorsTold(fixture.prompt).size();
        setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), 1);
        const auto form = openForm();
        createRegister(*form);
        const std::string before = lineOneOfEmployeeOne();
        ASSERT_EQ(c.moveToApril(), 0) << "the other computer's step failed";

        carry(*form);
        EXPECT_EQ(lineOneOfEmployeeOne(), before);
        EXPECT_EQ(form->periodPanel->text().toStdString(), AprilShown);
        carry(*form);
        EXPECT_EQ(lineOneOfEmployeeOne(), before);
        EXPECT_EQ(errorsTold(fixture.prompt).mid(told),
                  (QStringList{QStringLiteral("Dra oor na betaalstate: %1; nothing was stored. "
                                              "Run it again to enter it in period 2.")
                                   .arg(QLatin1String(c.happened)),
                               "Die register hou 2025/03/01, 'n dag buite die huidige periode 2 "
                               "(2025/04/01 - 2025/04/30): voer die huidige periode in en skep "
                               "die register weer. Niks is oorgedra nie."}));

        createRegister(*form);
        carry(*form);
        EXPECT_EQ(lineOneOfEmployeeOne(), "176"); // 22 weekdays of April, holidays paid
        EXPECT_EQ(errorsTold(fixture.prompt).size(), told + 2);
    }
}

// Friday 21 March 2025 is Human Rights Day.  Another computer adds Friday to
// the week template while the window is open; after a tab change the clerk
// sets up the period and carries: the holiday is a day he works and is paid
// unworked (s 18(2)(a)), 21 weekdays of 8 hours.
TEST_F(RegisterTwoClerksTest, TheCarryReadsTheWeekTemplateAsStoredWhenItRuns)
{
    setWeekTemplate({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday});
    const auto form = openForm();
    EXPECT_EQ(form->periodPanel->text().toStdString(), MarchShown);
    ASSERT_EQ(PeriodMovedElsewhere::exitCode(another.start([this](Databases &own) {
                  Table week(own, QStringLiteral("RegWeek"));
                  week.setDatabaseFolder(fixture.payrollFolder);
                  week.open();
                  Transaction writing(own);
                  week.emptyTable();
                  writeWeekTemplate(
                      week, {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday});
                  writing.commit();
              })),
              0);
    form->tabPages->setCurrentIndex(3);
    form->tabPages->setCurrentIndex(1);
    createRegister(*form);
    carry(*form);
    EXPECT_EQ(errorsTold(fixture.prompt).join(u'\n').toStdString(), "");
    EXPECT_EQ(lineOneOfEmployeeOne(), "168");
}

// Typed while another computer's update holds the payroll: each way the
// clerk closes the window stores the row first, refused while the update
// runs and once more after it, naming the period, the window staying open
// with the typing shown each time; the third time it is stored, and closes.
TEST_F(RegisterTwoClerksTest, AWindowClosedOnTypingARefusalKeptStoresItFirst)
{
    setWeekTemplate({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday});
    const std::function<void(RegisterForm &)> closings[] = {
        [](RegisterForm &form) { QTest::mouseClick(form.voltooiButton, Qt::LeftButton); },
        [](RegisterForm &form) { QTest::keyClick(&form, Qt::Key_Escape); },
        [](RegisterForm &form) { form.windowHandle()->close(); }, // the close box
    };
    const int tuesday = 3; // 2025/03/04
    const auto storedRow = [this] {
        auto rows = fixture.openTable(QStringLiteral("RegInlees"));
        EXPECT_TRUE(
            rows->locate({QStringLiteral("No"), QStringLiteral("Datum")}, {1, QDate(2025, 3, 4)}));
        return rows;
    };
    for (const auto &close : closings) {
        setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), 1);
        const auto form = openForm();
        createRegister(*form);
        typeIntoCell(form->registerGrid, tuesday, QStringLiteral("Begin1"),
                     QStringLiteral("07:00"));
        const TypedCell cell{
            [&form] {
                return form->registerGrid->model()
                    ->index(tuesday, columnTitled(form->registerGrid, QStringLiteral("Begin1")))
                    .data()
                    .toString();
            },
            [&storedRow] {
                return storedRow()
                    ->field(QStringLiteral("Begin1"))
                    .asTime()
                    .toString(QStringLiteral("HH:mm"));
            }};
        const QString row = QStringLiteral("RegInlees ") + storedRow()->field("Nr").asString();
        EXPECT_EQ(closeOnTypingTheUpdateHeld(
                      another, fixture.prompt, *form, [&] { close(*form); }, cell,
                      QStringLiteral("08:00"), QStringLiteral("07:00")),
                  (QStringList{postingRunning().message(), periodUpdatedToTwo(row)}));
    }
}

} // namespace
} // namespace velder
