// The "Namibia" and "Namibia Help" tabs driven offscreen: the amounts of the
// current pay-sheet employee in the certificate's column order, a name typed before
// "NAM Verwerk" kept, and the two certificates' previews.
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "returns/namibia/namibia_page_gui.h"
#include "support/money_text.h"
#include "support/uif_dialog_harness.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

class NamibiaPageTest : public ::testing::Test, protected UifDialogHarness {
protected:
    NamibiaPageTest()
    {
        auto creator = fixture.openTable(QStringLiteral("Skepper"));
        creator->edit();
        creator->field("FindatumEerste").setDate(QDate(2026, 3, 1));
        creator->field("FindatumLaaste").setDate(QDate(2027, 2, 28));
        creator->post();
        auto listed = fixture.openTable(QStringLiteral("Kodes"), DatabaseKind::ProgramFolder);
        listed->emptyTable();
        listed->append();
        listed->field("Kode").setString(QStringLiteral("3601"));
        listed->post();
        fixture.addStandardPaySheetRows();
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        history->append();
        history->field("Klok").setInteger(1);
        history->field("Rekening").setInteger(1);
        history->field("Kode").setString(QStringLiteral("3601"));
        history->field("Krediet").setMoney(rands("24000.40"));
        history->post();
    }

    JournalDialog &openOnNamibia()
    {
        JournalDialog &shown = open(&JournalDialog::showIrp5Pages);
        shown.irp5DetailTabs->setCurrentWidget(shown.namibia);
        return shown;
    }
};

TEST_F(NamibiaPageTest, TheRunFillsTheGridAndKeepsTheNameTyped)
{
    JournalDialog &shown = openOnNamibia();
    NamibiaPage &page = *shown.namibia;
    auto *grid = static_cast<GridModel *>(page.amountsGrid->model());
    QStringList titles;
    for (int column = 0; column < grid->columnCount(); ++column)
        titles << grid->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titles, (QStringList{"C3601", "C3606", "C3805", "C3602", "C3603", "C3604", "C3605",
                                   "C3816", "C3701", "C3713", "C3607", "C3810", "T3699", "D4472",
                                   "D4473", "D4475", "D4474", "T4497", "D4101", "D4005"}));
    EXPECT_EQ(grid->rowCount(), 0);

    // a name typed before the employee has a row is kept by the run
    page.fundNames[0]->setText(QStringLiteral("Staatspensioen"));
    fixture.prompt.queueAnswer(Answer::Yes);
    page.processButton->click();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->index(0, 0).data().toString(), "24000.00");
    EXPECT_EQ(grid->index(0, 12).data().toString(), "24000.00");
    EXPECT_EQ(page.fundNames[0]->text(), "Staatspensioen");

    page.fundNumbers[0]->setText(QStringLiteral("12/8/123"));
    fixture.prompt.queueAnswer(Answer::Yes);
    page.processButton->click();
    auto codes = fixture.openTable(QStringLiteral("NamKodes"));
    ASSERT_TRUE(codes->locate({QStringLiteral("Empl")}, {1}));
    EXPECT_EQ(codes->field("N4472").asString(), "Staatspensioen");
    EXPECT_EQ(codes->field("R4472").asString(), "12/8/123");
    EXPECT_EQ(codes->field("C3601").asMoney().toString(2), "24000.00");
    EXPECT_EQ(codes->recordCount(), 1);
    EXPECT_EQ(fixture.prompt.texts(),
              (QStringList{"Generate Namibia IRP5s ?", "Generate Namibia IRP5s ?"}));
}

TEST_F(NamibiaPageTest, EachButtonPreviewsItsCertificateAndTheHelpListsTheCodes)
{
    JournalDialog &shown = openOnNamibia();
    QStringList previewed;
    shown.previewCertificates = [&previewed](const PositionedDocument &document) {
        previewed.append(document.layouts.value(0).title);
    };
    shown.namibia->certificatesButton->click();
    shown.namibia->medicalAidCertificatesButton->click();
    EXPECT_EQ(previewed, (QStringList{"FR_NamIrp5", "FR_NamIrp5MA"}));

    int help = -1;
    for (int tab = 0; tab < shown.irp5DetailTabs->count(); ++tab)
        if (shown.irp5DetailTabs->tabText(tab) == "Namibia Help")
            help = tab;
    ASSERT_GE(help, 0);
    const QString text =
        static_cast<QPlainTextEdit *>(shown.irp5DetailTabs->widget(help))->toPlainText();
    for (const char *line : {"3601 - Salary", "3602 - Hosing Allowance", "3603  - Mortage Subsidie",
                             "4474 - Assurance/ Study Policy", "4005 - Medical Aid Deductions"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
}

} // namespace
} // namespace velder
