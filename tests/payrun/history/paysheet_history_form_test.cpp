// The pay-sheet history form offscreen: its menus run their commands after
// their questions, the rebuild asks in its own code box and shows its
// progress on the form, and closing puts the company's dates back.
#include "payrun/history/paysheet_history_form.h"

#include "payrun/history/password_input_box_gui.h"
#include "platform/db/connection/query.h"
#include "platform/forms/grid/record_grid_widget.h"

#include "platform/report/report.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PaysheetHistoryFormTest : public ::testing::Test {
protected:
    PaysheetHistoryFormTest()
    {
        data.company.open();
        data.periods.open();
        appendPeriod(data.periods, 1, QDate(2026, 3, 1), QDate(2026, 3, 31), "JA");
        appendPeriod(data.periods, 2, QDate(2026, 4, 1), QDate(2026, 4, 30));
        data.company.edit();
        data.company.field("BPerDatum").setDate(QDate(2020, 1, 1));
        data.company.field("Periode").setInteger(2);
        data.company.post();
        auto posted = fixture.openTable("Bstaat1");
        posted->append();
        posted->field("Periode").setInteger(1);
        posted->field("Nommer").setInteger(1);
        posted->field("Naam").setString(QStringLiteral("Adams J"));
        posted->field("Betaal").setString(QStringLiteral("Betaal"));
        posted->field("Bedr1").setMoney(rands("5000.00"));
        posted->field("Totverd").setMoney(rands("5000.00"));
        posted->post();
    }

    void trigger(PaysheetHistoryForm &form, const QString &caption)
    {
        for (QAction *action : form.findChildren<QAction *>())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        FAIL() << "no " << caption.toStdString();
    }

    // From now on answers the code box with `code` whenever it is up, and
    // notes whether the progress panel, whenever it is seen, covers the form
    // and keeps it open against Escape and closing.
    void answerCodeBoxWith(PaysheetHistoryForm &form, const QString &code)
    {
        auto *timer = new QTimer(&form);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [this, &form, code] {
            if (auto *box = dynamic_cast<PasswordInputForm *>(QApplication::activeModalWidget())) {
                codeBoxes.append(
                    box->windowTitle() + u'|' + box->promptLabel->text() + u'|' +
                    (box->edit->echoMode() == QLineEdit::Password ? "masked" : "plain"));
                QTest::keyClicks(box->edit, code);
                box->okButton->click();
            }
            if (form.progressPanel->isVisible()) {
                panelCoveredForm.append(form.progressPanel->geometry() == form.rect());
                // neither Escape nor closing ends the form halfway through the step
                QTest::keyClick(&form, Qt::Key_Escape);
                form.close();
                formStayedOpen.append(form.isVisible());
            }
        });
        timer->start();
    }

    int historyRows()
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(fixture.payrollFolder);
        query.setSql(QStringLiteral("SELECT COUNT(*) AS n FROM {db}.Trsaksie"));
        query.open();
        return query.value(QStringLiteral("n")).toInt();
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    QStringList codeBoxes;
    QList<bool> panelCoveredForm;
    QList<bool> formStayedOpen;
    RecordingDocumentOpener opener;
    QList<Report> reports;
};

TEST_F(PaysheetHistoryFormTest, MenusAskFirstAndClosingRestoresTheCompanysDates)
{
    PaysheetHistoryForm form(data, opener, nullptr,
                             [this](const Report &report) { reports.append(report); });
    EXPECT_EQ(form.windowTitle(), "Paysheet History");
    EXPECT_EQ(data.company.field("BPerDatum").asDate(), QDate(2026, 3, 1));

    fixture.prompt.queueAnswer(Answer::No);
    trigger(form, "Print Report");
    EXPECT_TRUE(reports.isEmpty());
    fixture.prompt.queueAnswer(Answer::Yes);
    trigger(form, "Print Report");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].rows.size(), 1);

    fixture.prompt.queueAnswer(Answer::Yes);
    trigger(form, "Export to Excel");
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].endsWith("/Paysheet_Export.csv"));
    EXPECT_TRUE(QFile::exists(opener.opened[0]));

    answerCodeBoxWith(form, QStringLiteral("0000"));
    trigger(form, "Rebuild History from Paysheets");
    EXPECT_EQ(codeBoxes,
              QStringList{"Authorization Code|Please submit authorization code:|masked"});
    EXPECT_EQ(fixture.prompt.texts().last(), "Invalid code!");
    EXPECT_EQ(historyRows(), 0);

    form.periodLookup->setCurrentIndex(0);
    emit form.periodLookup->activated(0);
    form.periodCheck->click();
    EXPECT_EQ(data.company.field("EPerDatum").asDate(), QDate(2026, 3, 31));
    trigger(form, "Exit");
    EXPECT_FALSE(form.periodCheck->isChecked());
    EXPECT_EQ(data.company.field("BPerDatum").asDate(), QDate(2020, 1, 1));
    EXPECT_EQ(data.periods.field("Periodenr").asInteger(), 2);
    // Only the report's question, asked twice, keeps Yes as its default.
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(),
              QStringList(2, "Report will only show people marked as 'Betaal'. Continue?"));
}

TEST_F(PaysheetHistoryFormTest, RebuildShowsItsProgressAcrossTheForm)
{
    PaysheetHistoryForm form(data, opener, nullptr, [](const Report &) {});
    form.resize(900, 500);
    form.show();
    answerCodeBoxWith(form, QStringLiteral("1357"));
    fixture.prompt.queueAnswer(Answer::Yes);
    trigger(form, "Rebuild History from Paysheets");
    EXPECT_EQ(fixture.prompt.texts().last(), "Update Complete.");
    EXPECT_EQ(historyRows(), 1);
    EXPECT_TRUE(fixture.prompt.progresses().empty()); // not the shared window
    EXPECT_FALSE(panelCoveredForm.isEmpty());
    EXPECT_FALSE(panelCoveredForm.contains(false));
    EXPECT_FALSE(formStayedOpen.contains(false));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.rebuildProgress->maximum(), 1);
    EXPECT_EQ(form.rebuildProgress->value(), 1);
    EXPECT_FALSE(form.progressPanel->isVisible());
    EXPECT_NE(form.progressPanel->geometry(), form.rect());
}

TEST_F(PaysheetHistoryFormTest, BetaalColumnIsYellow)
{
    PaysheetHistoryForm form(data, opener, nullptr, [](const Report &) {});
    form.resize(1400, 400);
    form.show();
    QAbstractItemModel &model = *form.grid->model();
    form.grid->clearSelection(); // the current row is shown in the selection's colour
    const QImage grid = form.grid->viewport()->grab().toImage();
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString field = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        SCOPED_TRACE(field.toStdString());
        const QRect cell = form.grid->visualRect(model.index(0, column));
        if (!grid.rect().contains(cell))
            continue;
        const QColor shown = grid.pixelColor(cell.right() - 2, cell.center().y());
        EXPECT_EQ(shown == QColor(Qt::yellow), field == "Betaal");
    }
}

} // namespace
} // namespace velder
