// The "Certificate" page driven offscreen: the first pay-sheet employee's
// lines in the grid, a line typed and posted through the navigator, the
// grid read again after a pass, the export button and the hidden buttons'
// question.
#include "certificate_dialog_fixture.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "returns/certificates/certificate_data_export.h"
#include "returns/certificates/certificate_lines_page_gui.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the certificate lines page through its own widgets and checks the result both in the grid
// and in the tables behind it. The constructor fills the codes, the pay sheet and the tax lines
// first, then opens the dialog and brings the page to the front, so the grid starts on employee 1.
// Tests press navigator buttons or write through the grid model, and read the stored row with a
// separate table object.
class LinesPageTest : public CertificateDialogFixture {
protected:
    LinesPageTest()
    {
        auto codes = fixture.openTable(QStringLiteral("Kodes"), DatabaseKind::ProgramFolder);
        // With the code list cut down to these two codes, the lines that a pass writes for
        // employee 1 can be predicted exactly.
        codes->emptyTable();
        for (const char *code : {"4141", "4142"}) {
            codes->append();
            codes->field("Kode").setString(QString::fromLatin1(code));
            codes->post();
        }
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (int number : {1, 2}) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
            paySheet->post();
        }
        auto tax = fixture.openTable(QStringLiteral("Tax"));
        // Employee 2's line is there to be left out: the grid may show just the two lines of
        // employee 1.
        const std::pair<int, const char *> lines[] = {{1, "3601"}, {1, "3699"}, {2, "3601"}};
        for (const auto &[number, code] : lines) {
            tax->append();
            tax->field("Nommer").setInteger(number);
            tax->field("Kode").setString(QString::fromLatin1(code));
            tax->field("Bedrag").setMoney(Money::fromRands(100));
            tax->post();
        }
        openDialog();
        dialog->irp5DetailTabs->setCurrentWidget(dialog->certificateLines);
    }

    QStringList gridCodes() const
    {
        QStringList codes;
        // Reads the codes from the grid's model, not from "Tax", so a grid that was not refreshed
        // would show up as a difference.
        const GridModel *lines = dialog->certificateLines->lines();
        for (int row = 0; row < lines->rowCount(); ++row)
            codes << lines->index(row, 0).data().toString();
        return codes;
    }

    void press(NavigatorButton which)
    {
        QTest::mouseClick(dialog->certificateLines->linesNavigator->button(which), Qt::LeftButton);
    }
};

TEST_F(LinesPageTest, GridShowsTypesAndRereadsTheCurrentEmployeesLines)
{
    GridModel *lines = dialog->certificateLines->lines();
    EXPECT_EQ(gridCodes(), (QStringList{"3601", "3699"}));
    EXPECT_EQ(lines->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "RF/Clearance");
    EXPECT_EQ(lines->index(0, 1).data().toString(), "100.00");

    press(NavigatorButton::Insert);
    // The two existing lines hold rows 0 and 1, so the inserted one is row 2. Its columns are
    // code, amount and clearance number, stored below as "Kode", "Bedrag" and "IndKlaring".
    ASSERT_TRUE(lines->setData(lines->index(2, 0), QStringLiteral("4141"), Qt::EditRole));
    ASSERT_TRUE(lines->setData(lines->index(2, 1), QStringLiteral("12.34"), Qt::EditRole));
    ASSERT_TRUE(lines->setData(lines->index(2, 2), QStringLiteral("IT-77"), Qt::EditRole));
    press(NavigatorButton::Post);
    auto tax = fixture.openTable(QStringLiteral("Tax"));
    ASSERT_TRUE(tax->locate({QStringLiteral("Kode")}, {QStringLiteral("4141")}));
    EXPECT_EQ(tax->field("Nommer").asInteger(), 1); // the pay sheet's current employee
    EXPECT_EQ(tax->field("Bedrag").asMoney(), *Money::parse(u"12.34"));
    EXPECT_EQ(tax->field("IndKlaring").asString(), "IT-77");

    // one pass rewrites the lines: employee 1 has no history, so only the
    // 4141 and 4142 lines the codes table holds
    fixture.prompt.queueAnswer(Answer::Yes); // not a duplicate: go on
    fixture.prompt.queueAnswer(Answer::Yes); // "Genereer SARS verslae?"
    // The period has to be chosen before the pass is started. findText gives -1 for an entry the
    // box lacks, which would leave no period selected.
    dialog->reconPeriodBox->setCurrentIndex(
        dialog->reconPeriodBox->findText(QStringLiteral("202702")));
    auto *pass = dialog->findChild<QPushButton *>(QStringLiteral("onePassButton"));
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->isHidden());
    // The button is hidden, so it is triggered with click(), which needs no visible widget,
    // instead of a simulated mouse click.
    pass->click();
    EXPECT_EQ(gridCodes(), (QStringList{"4141", "4142"}));
}

TEST_F(LinesPageTest, ExportOpensTheWorkbookAndHiddenButtonsAskFirst)
{
    QTest::mouseClick(dialog->certificateLines->exportDifferencesButton, Qt::LeftButton);
    EXPECT_EQ(opener.opened,
              QStringList{QDir(fixture.payrollFolder).filePath(CertificateDataWorkbook)});

    const struct {
        const char *button;
        const char *question;
    } hidden[] = {{"printCertificatesButton", "Druk IRP5/IT3(a) sertifikate ?"},
                  {"viewCertificatesButton", "Besigtig IRP5/IT3(a) sertifikate ?"}};
    for (const auto &entry : hidden) {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(entry.button));
        ASSERT_NE(button, nullptr) << entry.button;
        EXPECT_TRUE(button->isHidden());
        // Yes lets the action run on past its question. As the check below looks at the last
        // prompt, the accepted action must not raise another one.
        fixture.prompt.queueAnswer(Answer::Yes);
        button->click();
        EXPECT_EQ(fixture.prompt.texts().last(), QString::fromLatin1(entry.question));
    }
}

} // namespace
} // namespace velder
