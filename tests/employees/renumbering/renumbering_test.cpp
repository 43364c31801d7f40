// Renumbering the current employee: every employee-keyed row follows him, in
// the steps the form names, and a number that is not whole, out of range or
// still holding rows is refused before anything moves.
#include "employees/renumbering/renumbering.h"

#include "employees/employee_rows.h"
#include "employees/employee_tables.h"
#include "keyed_rows_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString RenumberQuestion = QStringLiteral(
    "Verander die nommer van die huidige persoon ? Indien oor klokkaartstelsel beskik word "
    "weergawe 1.2 aanbeveel anders sal die magneetnommers oor ingelees moet word.");

class RenumberCurrentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.addEmployee({15, QStringLiteral("Nel B"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("200.00")});
        for (int number : {1, 15})
            addEmployeeRows(fixture, number);
        fixture.data->employees.open();
        ASSERT_TRUE(fixture.data->employees.locate({QStringLiteral("Nommer")}, {15}));
    }

    void renumberTo(const QString &typed)
    {
        fixture.prompt.queueInput(TechnicianCode);
        fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueInput(typed);
        run();
    }

    void run()
    {
        renumberCurrentEmployee(*fixture.data,
                                {[this](const QString &employee, const QString &step) {
                                     captions.append(employee + u':' + step);
                                 },
                                 {},
                                 {}});
    }

    PayrollFixture fixture;
    QStringList captions;
};

TEST_F(RenumberCurrentTest, EveryKeyedRowMovesToTheNewNumberInTheFormsSteps)
{
    const QMap<QString, int> his = rowsOf(fixture, 15);
    const QMap<QString, int> another = rowsOf(fixture, 1);
    renumberTo(QStringLiteral("8"));

    QStringList tables;
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables())
        tables.append(keyed.table);
    std::sort(tables.begin(), tables.end());
    EXPECT_EQ(rowsOf(fixture, 8).keys(), tables);
    EXPECT_EQ(rowsOf(fixture, 8), his);
    EXPECT_TRUE(rowsOf(fixture, 15).isEmpty());
    EXPECT_EQ(rowsOf(fixture, 1), another);
    EXPECT_EQ(captions, QStringList({"15:Verlof", "15:Briewe", "15:Benutting", "15:Kursusse",
                                     "15:Bevorderings", "15:Datum indiens/ontslag",
                                     "15:Waarskuwings", "15:Rekeninge", "15:Evaluerings",
                                     "15:Betaalgeskiedenis", "15:Betaalstaat",
                                     "15:Vorige Betaalstate", QStringLiteral("15:Personeellêer")}));
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Enter Password", RenumberQuestion,
                                                   "Lees die nuwe verlangde nommer in ."}));
    EXPECT_TRUE(fixture.prompt.shown()[0].masked);
    EXPECT_EQ(fixture.data->employees.indexName(), BrowsingIndex);
    EXPECT_EQ(fixture.data->employees.field("Nommer").asInteger(), 8);
}

TEST_F(RenumberCurrentTest, RefusalsChangeNothing)
{
    // 9 holds only a leave row left by a removed employee, 11 a weekly hours sheet.
    addKeyedRow(fixture, QStringLiteral("LEAVE"), QStringLiteral("KlokNr"), 9);
    addKeyedRow(fixture, QStringLiteral("Name2"), QStringLiteral("No"), 11);
    const struct {
        const char *code;
        std::optional<Answer> answer; // nothing: the question is not reached
        std::optional<QString> typed; // nothing: the number is not asked for
        bool eng;
        QString shown; // the last text shown
    } cases[] = {
        {"1357", Answer::Yes, QStringLiteral("abc"), false, "Ongeldige nommer!"},
        {"1357", Answer::Yes, QStringLiteral("abc"), true, "Invalid number!"},
        {"1357", Answer::Yes, QStringLiteral("12.5"), false, "Ongeldige nommer!"},
        {"1357", Answer::Yes, QStringLiteral("2"), false, "Die nommer bestaan reeds!"},
        {"1357", Answer::Yes, QStringLiteral("2"), true, "This number already exists"},
        {"1357", Answer::Yes, QStringLiteral("15"), false, "Die nommer bestaan reeds!"},
        {"1357", Answer::Yes, QStringLiteral("9"), false, "Die nommer bestaan reeds!"},
        {"1357", Answer::Yes, QStringLiteral("11"), false, "Die nommer bestaan reeds!"},
        {"1357", Answer::Yes, QStringLiteral("40000"), false,
         "Number 40000 is not between 1 and 32767"},
        {"1357", Answer::Yes, QStringLiteral("0"), false, "Number 0 is not between 1 and 32767"},
        {"1357", Answer::Yes, std::nullopt, false, "NOMMER VERANDERING"},
        {"1357", Answer::No, std::nullopt, false, RenumberQuestion},
        {"1358", std::nullopt, std::nullopt, false,
         "Invalid Password please call VelderLone Support"},
    };
    const auto before = everyKeyedRow(fixture);
    for (const auto &each : cases) {
        fixture.session->english = each.eng;
        fixture.prompt.queueInput(QString::fromLatin1(each.code));
        if (each.answer)
            fixture.prompt.queueAnswer(*each.answer);
        const bool numberAsked = each.answer == Answer::Yes;
        if (numberAsked)
            fixture.prompt.queueInput(each.typed);
        run();
        const Shown &last = fixture.prompt.shown().back();
        EXPECT_EQ((numberAsked && !each.typed ? last.caption : last.text).toStdString(),
                  each.shown.toStdString());
        EXPECT_EQ(everyKeyedRow(fixture), before) << each.shown.toStdString();
        EXPECT_EQ(fixture.data->employees.field("Nommer").asInteger(), 15);
    }
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    EXPECT_TRUE(captions.isEmpty());
}

} // namespace
} // namespace velder
