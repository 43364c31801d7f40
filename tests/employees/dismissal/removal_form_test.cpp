// The removal window offscreen: its texts and ticked groups, "Verwyder"
// removing the current employee after the question, and the blinking warning.
#include "employees/dismissal/removal_form.h"

#include "employees/employee_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

class RemovalFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int number : {1, 2})
            addEmployeeRows(fixture, number);
        fixture.data->employees.open();
        fixture.data->employees.locate({QStringLiteral("Nommer")}, {2});
    }

    PayrollFixture fixture;
};

TEST_F(RemovalFormTest, ShowsTheEmployeeAndEveryGroupTickedAndLocked)
{
    const struct {
        bool eng;
        const char *caption;
        const char *remove;
        const char *cancel;
        const char *firstGroup;
        const char *warning;
    } cases[] = {
        {false, "Werknemer uitwis", "Verwyder", "Kanselleer", "Personeellêer", "WAARSKUWING"},
        {true, "Remove employees", "Remove", "Cancel", "Personal file", "WARNING"},
    };
    for (const auto &each : cases) {
        fixture.session->english = each.eng;
        RemovalForm form(*fixture.session, *fixture.data);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(each.caption));
        EXPECT_EQ(form.okButton->text(), QString::fromUtf8(each.remove));
        EXPECT_EQ(form.cancelButton->text(), QString::fromUtf8(each.cancel));
        EXPECT_EQ(form.warningPanel->text(), QString::fromUtf8(each.warning));
        EXPECT_EQ(form.naamEdit->text(), "Botha P");
        EXPECT_EQ(form.nommerEdit->text(), "2");
        EXPECT_FALSE(form.list->isEnabled());
        ASSERT_EQ(form.list->topLevelItemCount(), 8);
        EXPECT_EQ(form.list->topLevelItem(0)->text(0), QString::fromUtf8(each.firstGroup));
        for (int item = 0; item < 8; ++item)
            EXPECT_EQ(form.list->topLevelItem(item)->checkState(0), Qt::Checked);
        EXPECT_EQ(form.blinkTimer->interval(), 400);
    }
}

TEST_F(RemovalFormTest, VerwyderRemovesHimAfterYesAndNoKeepsHim)
{
    const QMap<QString, int> before = rowsOf(fixture, 2);
    RemovalForm form(*fixture.session, *fixture.data);
    const QColor first = form.warningPanel->palette().color(QPalette::Window);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form.warningPanel->palette().color(QPalette::Window) != first; }, 2000));

    fixture.prompt.queueAnswer(Answer::No);
    form.okButton->click();
    EXPECT_EQ(rowsOf(fixture, 2), before);
    EXPECT_NE(form.result(), QDialog::Accepted);

    fixture.prompt.queueAnswer(Answer::Yes);
    form.okButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Verwyder persoon permanent - is u seker? ",
                                                   "Verwyder persoon permanent - is u seker? "}));
    EXPECT_EQ(rowsOf(fixture, 2), keptOf(before, removedTables()));
    EXPECT_FALSE(rowsOf(fixture, 1).isEmpty());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
} // namespace velder
