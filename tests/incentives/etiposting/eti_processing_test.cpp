// Running the ETI rule sets from the form: what stops a run before any row
// changes, and what a current run leaves; "Calc EMonth" over the master.
#include "incentives/eti_fixture.h"
#include "incentives/etiform/eti_form.h"
#include "incentives/etiposting/eti_processing.h"
#include "support/recording_document_opener.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// April 2024, month 5 of two qualifying employees: employee 1 earns 4500,
// employee 2 4000.
class EtiRunTest : public testing::Test {
protected:
    // Runs before each test. Both employees get the same birth date, hours, start date and month
    // number, so any difference between their results comes from the gross alone.
    void SetUp() override
    {
        for (const auto &[employee, gross] : {std::pair{"1", "4500"}, std::pair{"2", "4000"}}) {
            eti.setEmployee(QString::fromLatin1(employee).toInt(), QStringLiteral("Geboortedatum"),
                            QStringLiteral("2000-01-01"));
            eti.setEmployee(QString::fromLatin1(employee).toInt(), QStringLiteral("Bklere9"),
                            QStringLiteral("True"));
            eti.addRow(QStringLiteral("ETIReport"), {{"No", employee},
                                                     {"Month", "4"},
                                                     {"Gross", gross},
                                                     {"Hrs", "170"},
                                                     {"StartDate", "2020-01-01"},
                                                     {"PerEndDate", "2024-04-30"},
                                                     {"MNo", "5"}});
        }
    }

    // Gives one "No:Gross_m:ETI_m" string per report row, in employee order. The ifnull calls
    // matter because joining a NULL with || makes the whole string NULL, which would hide the
    // other values of a row not yet processed.
    QStringList computed()
    {
        return eti.lines(QStringLiteral("SELECT No || ':' || ifnull(Gross_m, '-') || ':' || "
                                        "ifnull(ETI_m, '-') AS v FROM {db}.ETIReport ORDER BY No"));
    }

    EtiFixture eti;
    RecordingDocumentOpener opener;
};

TEST_F(EtiRunTest, ACurrentRunZeroesBelowTheMinimumWageAndDisablesTheReport)
{
    eti.open();
    EtiForm form(*eti.fixture.session, eti.data, opener);
    form.show();
    form.minimumWageEdit->setText(QStringLiteral("4067.00"));
    // Enabled by hand so that finding it disabled at the end proves the run did it.
    form.generateReportButton->setEnabled(true);
    // The answer has to be queued before the click, because click() runs the handler to its end
    // before returning.
    eti.fixture.prompt.queueAnswer(Answer::Yes);

    form.processTaxYearButton->click();

    // Amounts are stored with four implied decimals, so 45000000 is 4500 and 15000000 is 1500.
    // Employee 2's 4000 is below 4067.00: the remuneration stays, but the incentive becomes 0.
    EXPECT_EQ(computed(), (QStringList{"1:45000000:15000000", "2:40000000:0"}));
    EXPECT_EQ(form.notesMemo->toPlainText(),
              QStringLiteral("2, Botha P's Gross_m was under the minimum wage."));
    EXPECT_FALSE(form.generateReportButton->isEnabled());
    EXPECT_EQ(form.pageTabs->currentWidget(), form.personalSummaryTab);
    EXPECT_EQ(eti.fixture.prompt.texts(), (QStringList{"Determine ETI values ?", "Done"}));
}

TEST_F(EtiRunTest, NoAServiceFaultOrAMinimumWageThatIsNoAmountChangesNoRow)
{
    // On its own this open period is no fault, since it is employee 5's last one. It becomes one
    // when a second period is added further down.
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "5"}, {"Indiensdatum", "2020-01-01"}});
    eti.open();
    EtiForm form(*eti.fixture.session, eti.data, opener);
    form.show();
    const QStringList before = computed();

    form.minimumWageEdit->setText(QStringLiteral("4067.00"));
    eti.fixture.prompt.queueAnswer(Answer::No);
    form.processTaxYearButton->click();
    EXPECT_EQ(computed(), before);

    // Refused before the question is asked.
    form.minimumWageEdit->setText(QStringLiteral("x"));
    // No answer is queued here, as the wage text is rejected before the question would need one.
    form.processFromMarch2022Button->click();
    EXPECT_EQ(computed(), before);
    EXPECT_EQ(eti.fixture.prompt.texts().last(),
              QStringLiteral("'x' is not a valid floating point value"));

    // A valid amount again, so the wage can't be what stops this run. The second period then
    // leaves the first, still without an end date, no longer the last.
    form.minimumWageEdit->setText(QStringLiteral("0"));
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "5"}, {"Indiensdatum", "2021-01-01"}});
    // The row was added after open(), so the dismissals have to be read again before the check can
    // see it.
    eti.data.dismissals.refresh();
    form.processTaxYearButton->click();
    EXPECT_EQ(computed(), before);
    EXPECT_EQ(eti.fixture.prompt.texts().last(),
              QStringLiteral("Missing dismissal date for employee 5"));
}

// Employee 2's closed period runs to 2013-12-31 but counts only from October 2013, giving 3
// months. The open period from 2020 is the latest and is left out. Employees 1 and 5 are given no
// periods here and end at 0. The count lands in Oorpakgrootte.
TEST_F(EtiRunTest, CalcEMonthWritesTheEarlierMonths)
{
    eti.addRow(QStringLiteral("Ontslag"),
               {{"Nommer", "2"}, {"Indiensdatum", "2012-01-01"}, {"Ontslagdatum", "2013-12-31"}});
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "2"}, {"Indiensdatum", "2020-01-01"}});
    eti.open();
    eti.fixture.prompt.queueAnswer(Answer::Yes);

    calculateEMonths(*eti.fixture.session, eti.data);

    EXPECT_EQ(
        eti.lines(QStringLiteral("SELECT Nommer || ':' || Oorpakgrootte AS v FROM {db}.AANSTEL "
                                 "ORDER BY Nommer")),
        (QStringList{"1:0", "2:3", "5:0"}));
}

} // namespace
