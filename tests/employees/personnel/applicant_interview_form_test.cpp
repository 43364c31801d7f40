// The interview form offscreen: the questions following the job title, the
// calculator's figures and what is typed kept when the form closes.
#include "employees/personnel/applicant_interview_form.h"

#include "data/data_module.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "support/payroll_fixture.h"
#include "support/refused_inserts.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class InterviewForm : public ::testing::Test {
protected:
    InterviewForm()
    {
        auto jobs = fixture.openTable(QStringLiteral("POSNAAM"));
        for (const char *job : {"Bestuurder", "Klerk"}) {
            jobs->append();
            jobs->field("Posbenaming").setString(QString::fromLatin1(job));
            jobs->post();
        }
        auto questions = fixture.openTable(QStringLiteral("VRAELYS"));
        for (const auto &[weight, mark] : {std::pair{2.0, 8.0}, {1.0, 5.0}}) {
            questions->append();
            questions->field("Pos").setString(QStringLiteral("Klerk"));
            questions->field("Toetsvraag").setString(QStringLiteral("Question %1").arg(weight));
            questions->field("Gewig").setFloat(weight);
            questions->field("Punt").setFloat(mark);
            questions->post();
        }
        data.company.open();
        form = std::make_unique<ApplicantInterviewForm>(
            *fixture.session, data, [this](const Report &sheet) { printed.append(sheet); });
        form->show();
    }

    void chooseJob(const char *job)
    {
        form->jobTitles.locate({QStringLiteral("Posbenaming")}, {QString::fromLatin1(job)});
        form->findChild<QPushButton *>(QStringLiteral("CalculatorButton"))->click();
    }

    QString stored(const char *field)
    {
        data.company.refresh();
        data.company.first();
        return data.company.field(QString::fromLatin1(field)).asString();
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    QList<Report> printed;
    std::unique_ptr<ApplicantInterviewForm> form;
};

TEST_F(InterviewForm, TheCalculatorShowsThePercentageAndWeightTotalOfTheJobTitle)
{
    chooseJob("Klerk");
    EXPECT_EQ(form->questionGrid->model()->rowCount(), 2);
    EXPECT_EQ(form->aansoekerPunt->text(), "70.00");
    EXPECT_EQ(form->weightTotal->text(), "      3.00");

    chooseJob("Bestuurder");
    EXPECT_EQ(form->questionGrid->model()->rowCount(), 0);
    EXPECT_EQ(form->aansoekerPunt->text(), "0.00");
    EXPECT_EQ(form->weightTotal->text(), "      0.00");

    form->findChild<QPushButton *>(QStringLiteral("PrintButton"))->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].rows.isEmpty());
}

TEST_F(InterviewForm, WhatIsTypedIsKeptWhenTheFormClosesWithoutTheCalculator)
{
    QTest::keyClicks(form->aansoeker, QStringLiteral("Thandi Mokoena"));
    form->reject();
    EXPECT_EQ(stored("Aansoeker"), "Thandi Mokoena");
}

TEST_F(InterviewForm, WhatCannotBeStoredKeepsTheFormOpen)
{
    refuseRowChanges(*fixture.databases, fixture.payrollFolder, QStringLiteral("FIRMA"),
                     QStringLiteral("UPDATE"));
    QTest::keyClicks(form->aansoeker, QStringLiteral("Thandi Mokoena"));
    form->reject();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(fixture.prompt.shown().size(), 1u);
    EXPECT_EQ(form->aansoeker->text(), "Thandi Mokoena");
}

// Leaving a question's row posts it, so the next row takes typing.
TEST_F(InterviewForm, QuestionsTakeTypingOnRowAfterRow)
{
    chooseJob("Klerk");
    ASSERT_EQ(form->questionGrid->model()->rowCount(), 2);
    typeRowAfterRow(form->questionGrid, QStringLiteral("Opmerking"), {"Vinnig", "Netjies"});
    EXPECT_EQ(sortedValuesOf(fixture, QStringLiteral("VRAELYS"), QStringLiteral("Opmerking")),
              (QStringList{"Netjies", "Vinnig"}));
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

} // namespace
} // namespace velder
