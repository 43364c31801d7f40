// The reconciliation's forms offscreen: the journal dialog's "Rekonsiliasie"
// opens ReconciliationForm with its figures and both progress bars; the form's
// checks, print and export; and the posting dialog under the company's tax
// year.
#include "platform/forms/editors/year_picker_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "recon_rows.h"
#include "returns/certificates/certificate_process_widget.h"
#include "returns/recon/recon_post_dialog.h"
#include "returns/recon/reconciliation_form.h"
#include "support/uif_dialog_harness.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ReconFormTest : public ::testing::Test, protected UifDialogHarness {
protected:
    ReconFormTest() { fixture.session->payrollName = QStringLiteral("Plaas"); }

    ReconRows rows{fixture};
};

TEST_F(ReconFormTest, RekonsiliasieShowsTheFiguresOverTheJournalDialog)
{
    rows.history({1, 1, 11, "4102", "100.00"});
    rows.history({1, 1, 12, "4141", "10.00"});
    rows.history({2, 9, 11, "4102", "5.00"}); // no longer on the pay sheet
    rows.history({2, 1, 21, "4142", "3.00"});
    for (const auto &[code, amount] : {std::pair{"4101", "40.00"}, std::pair{"4102", "60.00"},
                                       std::pair{"4141", "20.00"}, std::pair{"4142", "3.00"}})
        rows.certificate(1, code, amount);
    open(&JournalDialog::showIrp5Pages);
    QProgressBar *journalBar = dialog->processPage->progressBar;

    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto *form = dynamic_cast<ReconciliationForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        shown = true;
        EXPECT_EQ(form->windowTitle(), "IRP5 Rekonsiliasie");
        EXPECT_EQ(form->payrollNameLabel->text(), "Plaas");
        // 2 x 12 months + 2 x 2 pay sheets + 4 history rows of the four accounts
        EXPECT_FALSE(journalBar->isHidden()); // its page is not the one in front
        EXPECT_EQ(journalBar->maximum(), 32);
        EXPECT_EQ(journalBar->value(), 24 + 4 + 1);
        EXPECT_EQ(form->progressBar->maximum(), 32 + 12);
        EXPECT_FALSE(form->progressBar->isVisible());

        const std::pair<const char *, const char *> boxes[] = {
            {"account11Edit", "        105.00"},       {"coded4101Edit", "        105.00"},
            {"certificatePayeEdit", "        100.00"}, {"certificatesEdit", "             2"},
            {"account21Edit", "          3.00"},       {"coded4142Edit", "          3.00"},
            {"certificateSdlEdit", "          3.00"},  {"account12Edit", "         10.00"},
            {"coded4141Edit", "         10.00"},       {"certificateUifEdit", "         20.00"},
            {"account24Edit", "          0.00"},       {"coded4118Edit", "          0.00"},
            {"certificateEtiEdit", "          0.00"}};
        ASSERT_EQ(form->edits.size(), qsizetype(std::size(boxes)));
        for (int box = 0; box < form->edits.size(); ++box) {
            const auto &[name, text] = boxes[box];
            EXPECT_EQ(form->edits[box], form->findChild<QLineEdit *>(name)) << name;
            EXPECT_EQ(form->edits[box]->text(), text) << name;
        }

        const QAbstractItemModel *grid = form->monthsGrid->model();
        QStringList titles;
        for (int column = 0; column < 5; ++column)
            titles.append(grid->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        EXPECT_EQ(titles,
                  (QStringList{"Maand", "Begin periode", "Eind periode", "Rek11 Tot", "Tot4101"}));
        EXPECT_EQ(grid->index(0, 3).data().toString(), "100.00");
        EXPECT_EQ(grid->index(1, 3).data().toString(), "5.00");
        form->monthsGrid->setCurrentIndex(grid->index(1, 0)); // April, periods 2 to 3
        EXPECT_EQ(form->startPeriodComboBox->currentText().section(u' ', 0, 0), "2");
        EXPECT_EQ(form->endPeriodComboBox->currentText().section(u' ', 0, 0), "3");

        EXPECT_TRUE(form->notReflectedMemo->isHidden());
        EXPECT_TRUE(form->notReflectedMemo->toPlainText().contains("\n9 = R          5.00\n"));
        form->notReflectedButton->click();
        EXPECT_TRUE(form->notReflectedMemo->isVisible());
        EXPECT_EQ(form->notReflectedMemo->size(), QSize(425, 500));
        form->exitButton->click();
    });
    dialog->processPage->reconciliationButton->click();

    EXPECT_TRUE(shown);
    EXPECT_TRUE(journalBar->isHidden());
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Done"});
}

TEST_F(ReconFormTest, ChecksPrintAndExport)
{
    rows.setMonths({{1, 4}, {5, 8}, {10, 12}});
    rows.history({3, 2, 12, "", "5.00"});
    ReconciliationForm form(*fixture.session, *fixture.data, opener, nullptr);
    QWidget *printed = nullptr;
    form.printForm = [&printed](QWidget &window) { printed = &window; };
    form.show();
    ScriptedPrompt &prompt = fixture.prompt;

    form.periodSequenceButton->click();
    EXPECT_TRUE(form.checkPanel->isVisible());
    EXPECT_EQ(form.checkMemo->toPlainText(),
              "Error at row 3:\nThe Period Numbers are not in the correct order.\n"
              "Make sure each row's StartPeriod is exactly one greater\n"
              "than the previous row's EndPeriod.\n"
              "Also check that EndPeriod is not smaller than StartPeriod.");
    form.checkOkayButton->click();
    EXPECT_FALSE(form.checkPanel->isVisible());
    EXPECT_TRUE(form.checkMemo->toPlainText().isEmpty());
    form.missingPeriodsButton->click();
    EXPECT_EQ(prompt.texts().last(), "No missing period numbers");
    form.uncodedAccountsButton->click();
    EXPECT_TRUE(form.checkPanel->isVisible());
    EXPECT_TRUE(form.checkMemo->toPlainText().endsWith("\n3,2,12"));

    form.printButton->click();
    EXPECT_EQ(prompt.texts().last(), "Please set printer to print this report in LANDSCAPE!");
    EXPECT_EQ(printed, &form);

    const QString path = QDir(fixture.payrollFolder).filePath("Rekonsiliasie.csv");
    prompt.queueFile(path);
    form.exportButton->click();
    EXPECT_EQ(opener.opened, QStringList{path});
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readLine().startsWith("Begin Periode,1,Eind Periode,4"));
    prompt.queueFile(path);
    form.gridMenu->findChild<QAction *>("exportToExcelAction")->trigger();
    EXPECT_EQ(prompt.texts().last(), "File already exists. Cannot overwrite.");
    EXPECT_EQ(opener.opened, QStringList{path});
}

// A reconciliation that fails leaves no figures to post: zeros would pass
// every test and post a return of nothing.
TEST_F(ReconFormTest, AFailedReconciliationCannotBePosted)
{
    rows.history({1, 1, 12, "4141", "10.00"});
    Query drop(*fixture.databases);
    drop.setDatabaseFolder(fixture.payrollFolder);
    drop.setSql(QStringLiteral("DROP TABLE {db}.ETIMaand"));
    drop.execute();
    ReconciliationForm form(*fixture.session, *fixture.data, opener, nullptr);
    form.show();

    ASSERT_EQ(fixture.prompt.texts().size(), 1);
    EXPECT_TRUE(fixture.prompt.texts()[0].contains("ETIMaand"))
        << fixture.prompt.texts()[0].toStdString();
    EXPECT_FALSE(form.reconPostButton->isEnabled());
}

// The year comes from the company's tax year as a number, whatever the
// computer's date format.
TEST_F(ReconFormTest, PostDialogWritesTheFourRowsUnderTheTaxYear)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto company = fixture.openTable("FIRMA");
    company->edit();
    company->field("Belastingjaar").setInteger(2026);
    company->post();
    rows.history({1, 1, 12, "4141", "10.00"});
    ReconciliationForm form(*fixture.session, *fixture.data, opener, nullptr);
    form.show();

    bool shown = false;
    fixture.prompt.queueAnswer(Answer::Ok);
    QTimer::singleShot(0, [&] {
        auto *post = dynamic_cast<ReconPostDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(post, nullptr);
        shown = true;
        EXPECT_EQ(post->windowTitle(), "Options");
        EXPECT_EQ(post->finYearPicker->text(), "2026");
        post->postButton->click();
        EXPECT_EQ(fixture.prompt.texts().last(), "Please select a Return First.");
        EXPECT_TRUE(post->isVisible());
        post->returnComboBox->setCurrentText("FEB");
        post->postButton->click();
        EXPECT_FALSE(post->isVisible());
    });
    form.reconPostButton->click();
    QLocale::setDefault(before);

    EXPECT_TRUE(shown);
    EXPECT_EQ(reconDetailRows(fixture),
              (QStringList{"2026|FEB|UIF|10.00|0.00|Plaas", "2026|FEB|SDL|0.00|0.00|Plaas",
                           "2026|FEB|ETI|0.00|0.00|Plaas", "2026|FEB|PAYE|0.00|0.00|Plaas"}));
    EXPECT_EQ(
        fixture.prompt.texts().mid(1),
        (QStringList{"Must Reconcile before posting.", "Please select a Return First.", "Done"}));
}

} // namespace
} // namespace velder
