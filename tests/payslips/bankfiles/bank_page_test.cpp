// The bank page on the pay sheet: its menu entry, its sub-pages, the boxes'
// first texts and a writer run from its button.
#include "bank_payroll.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payslips/bankfiles/bank_transfers_widget.h"
#include "payslips/bankfiles/domestic_page_widget.h"
#include "setup/reference/sars_codes.h"
#include "shell/pay_sheet_wiring_gui.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class BankPageTest : public testing::Test {
protected:
    BankPageTest()
    {
        seedSarsCodes(*payroll.fixture.databases, payroll.fixture.programFolder,
                      DatabaseKind::ProgramFolder);
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("BPerDatum").setDate(QDate(2025, 3, 1));
        company->field("EPerDatum").setDate(QDate(2025, 3, 31));
        company->post();
    }

    // The pay sheet with the program's hooks, on its bank page.
    BankTransfersWidget &openBankPage()
    {
        form = std::make_unique<TFormbstaat>(payroll.session, payroll.data,
                                             paySheetHooks(payroll.session, payroll.data),
                                             QStringLiteral("Toetsplaas"));
        form->show();
        QApplication::setActiveWindow(form.get());
        QMenu *procedures =
            payroll.session.Eng ? form->EnglishProcedures : form->AfrikaansProcedures;
        const QString entry = payroll.session.Eng ? QStringLiteral("Electronic bank transfers")
                                                  : QStringLiteral("Elektroniese bank oorplasing");
        for (QAction *action : procedures->actions())
            if (action->text() == entry)
                action->trigger();
        EXPECT_EQ(form->Front->currentWidget(), form->Panel1->parentWidget());
        auto *page = dynamic_cast<BankTransfersWidget *>(form->Panel1->currentWidget());
        if (!page)
            throw std::runtime_error("the bank page is not shown");
        return *page;
    }

    BankPayroll payroll;
    std::unique_ptr<TFormbstaat> form;
};

TEST_F(BankPageTest, TheMenuEntryShowsTheSubPagesWithTheirFirstTexts)
{
    BankTransfersWidget &page = openBankPage();
    EXPECT_EQ(form->Panel1->tabText(form->Panel1->currentIndex()), QStringLiteral("Oorplasings"));
    ASSERT_EQ(page.count(), 14);
    EXPECT_EQ(page.tabText(0), QStringLiteral("Std Bank - CATS / NAMPAY"));
    EXPECT_EQ(page.tabText(1), QStringLiteral("Standard BankDomestic"));
    EXPECT_EQ(page.tabText(2), QStringLiteral("ABSA Bank - Cashfocus"));
    EXPECT_EQ(page.tabText(13), QStringLiteral("Banke"));

    const TransferBoxes &cats = page.CatsPage->Boxes;
    EXPECT_EQ(cats.ActionDate->date(), QDate(2025, 3, 15));
    EXPECT_EQ(cats.BatchDescription->text(), QStringLiteral("January transfers"));
    EXPECT_EQ(cats.EmployeeReference->text(), QStringLiteral("Salary / Wage"));
    EXPECT_EQ(cats.CompanyReference->text(), QString());
    EXPECT_EQ(cats.FileName->text(), QStringLiteral("Cats.txt"));
    EXPECT_EQ(page.CatsPage->PispCode->text(), QStringLiteral("XX"));
    const DomesticBoxes domestic = page.DomesticPage->boxes();
    EXPECT_EQ(domestic.fileName, QStringLiteral("Domestic.txt"));
    EXPECT_EQ(domestic.companyCode, QStringLiteral("ABCD"));
    EXPECT_EQ(domestic.testOrLive, QString());
    EXPECT_EQ(domestic.rtgsIndicator, QStringLiteral(" "));
}

TEST_F(BankPageTest, CreateCatsFileWritesTheFileAndShowsItsFigures)
{
    payroll.session.Eng = true;
    BankTransfersWidget &page = openBankPage();
    EXPECT_EQ(page.tabText(13), QStringLiteral("Bank"));
    CatsPageWidget &cats = *page.CatsPage;
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    cats.BitBtn25->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral(
                  "Filename and/or bankstatement descriptions is not completed. Please complete"));
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Cats.txt"))));

    QTest::keyClicks(cats.Boxes.CompanyReference, QStringLiteral("MARCH SALARIES"));
    form->moveEmployee([this] { payroll.data.Table16.last(); });
    ASSERT_EQ(form->Nommer->text(), QStringLiteral("15"));
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    cats.BitBtn25->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().at(payroll.fixture.prompt.texts().size() - 2),
              QStringLiteral("Create a pay file that can be imported by CATS?. Only bank transfer "
                             "employees marked \"paid\" (Betaal) will be included."));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Cats.txt"))));
    EXPECT_EQ(fileBytes(payroll.file(QStringLiteral("Cats.txt"))).count("\r\n"), 6);
    EXPECT_EQ(cats.Boxes.TransactionCount->text(), QStringLiteral("3"));
    EXPECT_EQ(cats.Boxes.AmountInCents->text(), QStringLiteral("1123457"));
    EXPECT_EQ(form->Nommer->text(), QStringLiteral("11"));
}

TEST_F(BankPageTest, TheDomesticFileWaitsForTestOrLive)
{
    DomesticPageWidget &domestic = *openBankPage().DomesticPage;
    QTest::keyClicks(domestic.Boxes.CompanyReference, QStringLiteral("MARCH SALARIES"));
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    domestic.BitBtn7->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("Die l\u00EAernaam of bankstaat beskrywings is leeg. Stel eers reg."));
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Domestic.txt"))));

    domestic.TestOrLive->setCurrentText(QStringLiteral("TEST"));
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    domestic.BitBtn7->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Domestic.txt"))));
    EXPECT_EQ(domestic.Boxes.TransactionCount->text(), QStringLiteral("3"));
    EXPECT_TRUE(fileBytes(payroll.file(QStringLiteral("Domestic.txt"))).startsWith("*ABCD"));
}

} // namespace
} // namespace velder
