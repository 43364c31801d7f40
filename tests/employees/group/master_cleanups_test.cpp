// The clean-ups of ID numbers and names and the bank panel's branch-code fill.
#include "employees/employee_checks_support.h"
#include "employees/group/branch_code_fill.h"
#include "employees/group/master_cleanups.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(MasterCleanupsTest, IdNumbersAndNamesAreCleanedOnlyAfterEveryQuestionWasAnsweredYes)
{
    using Cleanup = void (*)(Session &, Table &);
    const struct {
        const char *name;
        Cleanup cleanup;
        QList<Answer> answers;
        QList<QuestionKind> kinds;
        const char *field;
        QString expected; // employees 1, 2, 3, 4, 5, 7
    } cases[] = {
        {"clear: No at \"Are you sure?\"",
         clearIdNumbers,
         {Answer::Yes, Answer::No},
         {QuestionKind::Warning, QuestionKind::Warning},
         "ID nommer",
         "8001015009087/8002025009088/8003035009089///"},
        {"clear",
         clearIdNumbers,
         {Answer::Yes, Answer::Yes},
         {QuestionKind::Warning, QuestionKind::Warning},
         "ID nommer",
         "/////"},
        {"clear where a passport is filled",
         clearIdNumbersWithPassport,
         {Answer::Yes},
         {QuestionKind::Confirmation},
         "ID nommer",
         "8001015009087//8003035009089///"},
        {"remove commas",
         removeCommasInNames,
         {Answer::Yes},
         {QuestionKind::Information},
         "Van & voorletters",
         "Smith J/Botha P/Employee 3/Le Roux A B/Cloete M/Employee 7"},
        {"remove commas: No",
         removeCommasInNames,
         {Answer::No},
         {QuestionKind::Information},
         "Van & voorletters",
         "Smith, J/Botha P/Employee 3/Le Roux, A, B/Cloete M/Employee 7"},
    };
    for (const auto &c : cases) {
        CheckedPayroll payroll;
        payroll.set("ID nommer",
                    {{1, "8001015009087"}, {2, "8002025009088"}, {3, "8003035009089"}});
        payroll.set("Paspoortno", {{2, "P1234567"}, {4, "P7654321"}});
        payroll.set("Van & voorletters", {{1, "Smith, J"}, {4, "Le Roux, A, B"}});
        for (Answer answer : c.answers)
            payroll.fixture.prompt.queueAnswer(answer);

        c.cleanup(payroll.session, payroll.employees);

        EXPECT_EQ(payroll.stored(QString::fromLatin1(c.field)), c.expected) << c.name;
        QList<QuestionKind> kinds;
        for (const Shown &question : payroll.fixture.prompt.shown())
            kinds.append(question.question.value());
        EXPECT_EQ(kinds, c.kinds) << c.name;
        EXPECT_EQ(payroll.fixture.prompt.questionsNotDefaultingToNo(), QStringList()) << c.name;
    }
}

// A master row the database refuses to change, as a locked or full disk would.
void refuseUpdatesOf(PayrollFixture &fixture, int number)
{
    Query trigger(*fixture.databases);
    trigger.setDatabaseFolder(fixture.payrollFolder);
    trigger.setSql(QStringLiteral("CREATE TRIGGER {db}.refuse_update BEFORE UPDATE ON AANSTEL "
                                  "WHEN NEW.Nommer = %1 BEGIN SELECT RAISE(ABORT, 'the disk is "
                                  "full'); END")
                       .arg(number));
    trigger.execute();
}

TEST(MasterCleanupsTest, ARowThatCannotBeWrittenLeavesEveryEmployeeAsHeWas)
{
    const struct {
        const char *name;
        std::function<void(CheckedPayroll &)> run;
        const char *field;
        QString expected;
    } cases[] = {
        {"remove commas",
         [](CheckedPayroll &payroll) {
             payroll.fixture.prompt.queueAnswer(Answer::Yes);
             removeCommasInNames(payroll.session, payroll.employees);
         },
         "Van & voorletters", "Smith, J/Botha P/Employee 3/Employee 4/Cloete M/Employee, 7"},
        {"branch fill",
         [](CheckedPayroll &payroll) {
             fillBranchCode(payroll.session, payroll.employees, "Nedbank", "250655");
         },
         "Taknommer", "/////"},
    };
    for (const auto &c : cases) {
        CheckedPayroll payroll;
        payroll.set("Van & voorletters", {{1, "Smith, J"}, {7, "Employee, 7"}});
        payroll.set("Bank", {{1, "Nedbank"}, {7, "Nedbank"}});
        refuseUpdatesOf(payroll.fixture, 7);

        EXPECT_THROW(c.run(payroll), Error) << c.name;

        EXPECT_EQ(payroll.stored(QString::fromLatin1(c.field)), c.expected) << c.name;
    }
}

} // namespace
} // namespace velder
