// The employee form with the employee file's own tools behind its entries:
// the removal of inactive employees with its captions, the service periods'
// grid and menu, and the lists, checks and clean-ups.
#include "employees/employee_file_support.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "employees/employeefile/employee_form_wiring_gui.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// The form is built with the hooks from employeeFormHooks, so an entry triggered here runs the
// real tool on the fixture's session and data. Tables and form are already open when a test body
// starts; a row changed through another table handle may therefore need a refresh before the
// form's tools see it. Questions are answered from the fixture's prompt, whose answers must be
// queued before the entry is triggered, and modal windows are closed by timers.
class EmployeeFormWiringTest : public ::testing::Test {
protected:
    EmployeeFormWiringTest()
    {
        tables.emplace(*fixture.data);
        form = std::make_unique<EmployeeForm>(*fixture.session, *fixture.data,
                                              employeeFormHooks(*fixture.session, *fixture.data));
        form->show();
    }

    void trigger(const char *action)
    {
        auto *found = form->findChild<QAction *>(QString::fromLatin1(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }

    // The title of the modal window the entry opens, closed again at once.
    QString openedTitle(const char *action)
    {
        QString title;
        // The timer has to be set before the trigger, which does not return while the modal window
        // is open. If no modal window is up when it fires, the title stays empty and the caller's
        // comparison fails.
        QTimer::singleShot(0, [&title] {
            if (QWidget *window = QApplication::activeModalWidget()) {
                title = window->windowTitle();
                window->close();
            }
        });
        trigger(action);
        return title;
    }

    PayrollFixture fixture;
    std::optional<EmployeeFileTables> tables;
    std::unique_ptr<EmployeeForm> form;
};

TEST_F(EmployeeFormWiringTest, EveryMenuEntryIsNamedInCamelCaseFromItsCaption)
{
    const QRegularExpression camelCase(QStringLiteral("^[a-z][A-Za-z0-9]*$"));
    QList<QAction *> entries;
    // Only menus directly under the form are starting points; the search inside each one is
    // recursive and reaches the submenus. Starting from nested menus as well would list their
    // entries twice.
    for (const QWidget *menu : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<const QMenu *>(menu) || qobject_cast<const QMenuBar *>(menu))
            entries += menu->findChildren<QAction *>();
    // Keeps the loop below from passing merely because few or no entries were found.
    ASSERT_GT(entries.size(), 100);
    for (const QAction *action : entries)
        if (!action->isSeparator() && !action->menu()) {
            // An entry without an object name fails too, because the pattern needs at least one
            // lower-case letter at the start.
            EXPECT_TRUE(camelCase.match(action->objectName()).hasMatch())
                << action->text().toStdString() << " is named \""
                << action->objectName().toStdString() << '"';
        }
    const QList<std::pair<const char *, const char *>> named = {
        {"importIrp5Data", "Import IRP5 data"},
        {"removeInactiveEmployees", "Remove inactive emplo&yees"},
        {"consolidateWorkersWithSameId", "Consolidate workers with same ID"},
    };
    for (const auto &[name, caption] : named) {
        const auto *action = form->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), caption);
    }
}

TEST_F(EmployeeFormWiringTest, RemovingInactiveEmployeesFromTheGroupMenuLeavesNoCaptionShowing)
{
    for (int question = 0; question < 4; ++question)
        fixture.prompt.queueAnswer(Answer::Yes);

    trigger("removeInactiveEmployees");

    // Read through a newly opened table, so the result comes from what was stored and not from the
    // form's own cursor.
    auto employees = fixture.openTable("AANSTEL");
    EXPECT_FALSE(employees->locate({"Nommer"}, {5}));
    EXPECT_TRUE(employees->locate({"Nommer"}, {1}));
    EXPECT_EQ(fixture.prompt.texts().last(), "Voltooi");
    EXPECT_EQ(form->progressEmployeeLabel->text(), "");
    // isVisibleTo asks whether the label itself is hidden within the form, whatever the state of
    // the form's window.
    EXPECT_FALSE(form->progressEmployeeLabel->isVisibleTo(form.get()));
    EXPECT_FALSE(form->progressStepLabel->isVisibleTo(form.get()));
}

TEST_F(EmployeeFormWiringTest, ServiceValidationErrorsAreShownByTheForm)
{
    auto periods = fixture.openTable("Ontslag");
    // Two periods for the same employee, neither given a dismissal date, are expected to produce a
    // single message.
    for (const QDate &engaged : {QDate(2020, 1, 6), QDate(2022, 3, 1)}) {
        periods->append();
        periods->field("Nommer").setInteger(1);
        periods->field("Indiensdatum").setDate(engaged);
        periods->post();
    }

    trigger("serviceDatesValidation");

    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Missing dismissal date for employee 1"}));
}

TEST_F(EmployeeFormWiringTest, ServicePeriodsAreReadOnlyUntilEditTable)
{
    auto *grid = form->findChild<QWidget *>("ServiceGrid");
    ASSERT_NE(grid, nullptr);
    auto *view = grid->findChild<QTableView *>();
    auto *insert = grid->findChild<QToolButton *>("Insert");
    ASSERT_NE(insert, nullptr);
    const int rows = view->model()->rowCount();

    // Before editTable the click must change nothing: the row count stays as it was and the cell
    // cannot be edited.
    insert->click();
    EXPECT_EQ(view->model()->rowCount(), rows);
    EXPECT_FALSE(view->model()->flags(view->model()->index(0, 2)) & Qt::ItemIsEditable);

    trigger("editTable");
    insert->click();
    EXPECT_EQ(view->model()->rowCount(), rows + 1);
    // Rows count from zero, so the old count is the index of the added last row: with 3 rows
    // before, the new one is row 3.
    EXPECT_TRUE(view->model()->flags(view->model()->index(rows, 2)) & Qt::ItemIsEditable);
}

TEST_F(EmployeeFormWiringTest, TheListsChecksAndCleanUpsAnswerFromTheirMenusAndButtons)
{
    {
        auto employee = storedEmployee(fixture, 2);
        employee->edit();
        employee->field("Van & voorletters").setString("Botha, P");
        employee->post();
    }
    // The comma was stored through a separate handle after the form's tables were opened; the
    // refresh brings it into the table the tools work on.
    fixture.data->employees.refresh();
    // Finds a button by its exact caption and clicks the first match. The return leaves the
    // lambda, so FAIL is reached only when no button carries the text.
    const auto click = [this](const QString &text) {
        for (auto *button : form->findChildren<QPushButton *>())
            if (button->text() == text)
                return button->click();
        FAIL() << text.toStdString();
    };
    fixture.prompt.queueAnswer(Answer::Yes);
    trigger("removeCommas");
    trigger("checkIfCurrentEmployeeIsBlacklisted");
    click("Find duplicate IDno's");
    fixture.prompt.queueAnswer(Answer::No);
    QString preview;
    // A repeating timer, unlike the single shot in openedTitle, keeps looking every 10 ms until a
    // modal window appears, so it does not matter how much work comes before the preview. It is
    // stopped right after the click so that it cannot close anything later.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&preview] {
        if (QWidget *window = QApplication::activeModalWidget()) {
            preview = window->windowTitle();
            window->close();
        }
    });
    closer.start(10);
    click("Druk Debiete");
    closer.stop();
    EXPECT_FALSE(preview.isEmpty());
    fixture.prompt.queueAnswer(Answer::No);
    click("Import Taxnumbers of CSV File");

    // The list is compared whole and in order, so the duplicate ID search must ask nothing; its
    // result is the file checked below. The Yes goes to the comma question, and the two No answers
    // to the print and import questions.
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Remove commas in names?", "Persoon is nie gelys nie",
                           "Druk almal uit ?", "Import TaxNo CSV File - are you sure?"}));
    EXPECT_EQ(storedEmployee(fixture, 2)->field("Van & voorletters").asString(), "Botha P");
    EXPECT_TRUE(QFile::exists(QDir(fixture.payrollFolder).filePath("IDCheck.txt")));
}

TEST_F(EmployeeFormWiringTest, ReportEntriesOpenTheirWindows)
{
    EXPECT_EQ(openedTitle("ageAnalysis"), "Age Analysis");
    EXPECT_EQ(openedTitle("customReport"), "Report Designer");
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

} // namespace
} // namespace velder
