// The bank page on the pay sheet: its menu entry, its sub-pages, the boxes'
// first texts and a writer run from its button.
#include "bank_payroll.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payslips/bankfiles/absa/cashfocus_file.h"
#include "payslips/bankfiles/absa/cashfocus_page_widget.h"
#include "payslips/bankfiles/bank_transfers_widget.h"
#include "payslips/bankfiles/capitec/capitec_page_widget.h"
#include "payslips/bankfiles/cards/ewallet_page_widget.h"
#include "payslips/bankfiles/cards/procard_page_widget.h"
#include "payslips/bankfiles/cards/smart_card_page_widget.h"
#include "payslips/bankfiles/cats/domestic_page_widget.h"
#include "payslips/bankfiles/fnb/fnb_page_widget.h"
#include "payslips/bankfiles/namibia/epac_xml_page_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/ini/ini_file.h"
#include "setup/reference/sars_codes.h"
#include "shell/modal_steps.h"
#include "shell/payrun/pay_sheet_wiring_gui.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The sub-page of that kind.
template <typename Page> Page *subPage(BankTransfersWidget &page)
{
    // The page is found by its type and not by its tab number, so the tests that use this do not
    // depend on the order of the tabs. The first match is returned.
    for (int index = 0; index < page.count(); ++index)
        if (auto *found = dynamic_cast<Page *>(page.widget(index)))
            return found;
    // Several tests use the result without a check, so a page that is taken away ends them with a
    // null pointer and not with a failed expectation.
    return nullptr;
}

// The pay sheet form is opened in steps so that a test can join in where it needs to.
// makePaySheet() only builds it, showBankPage() goes through the menu of a form that is already
// showing, and openBankPage() does both with the showing in between. A test that opens the form
// twice closes and frees the first one itself.
class BankPageTest : public testing::Test {
protected:
    BankPageTest()
    {
        seedSarsCodes(*payroll.fixture.databases, payroll.fixture.programFolder,
                      DatabaseKind::ProgramFolder);
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        // The period must be posted before a form is built, because the first texts of the boxes
        // come from it: an end on 31 March gives "March transfers".
        company->field("BPerDatum").setDate(QDate(2025, 3, 1));
        company->field("EPerDatum").setDate(QDate(2025, 3, 31));
        company->post();
    }

    void makePaySheet()
    {
        // The new form is built before the assignment deletes an old one. Tests that reopen the
        // pay sheet therefore reset the pointer first, so that two forms never share the payroll's
        // tables.
        form = std::make_unique<PaySheetForm>(
            payroll.session, payroll.data,
            paySheetHooks(payroll.session, payroll.data, payroll.fixture.secrets),
            QStringLiteral("Toetsplaas"));
    }

    // The pay sheet's procedures entry of the bank page, and the page it shows.
    BankTransfersWidget &showBankPage()
    {
        // The language picks both the menu and the entry's text, so a test that wants English has
        // to set it before it opens the page.
        QMenu *procedures =
            payroll.session.english ? form->englishProcedures : form->afrikaansProcedures;
        const QString entry = payroll.session.english
                                  ? QStringLiteral("Electronic bank transfers")
                                  : QStringLiteral("Elektroniese bank oorplasing");
        // If no entry has this text nothing is triggered, and the checks below then report it.
        for (QAction *action : procedures->actions())
            if (action->text() == entry)
                action->trigger();
        // The function panel lies on a page of the front stack, so the stack has to show the
        // panel's parent and not the panel itself.
        EXPECT_EQ(form->front->currentWidget(), form->functionPanel->parentWidget());
        auto *page = dynamic_cast<BankTransfersWidget *>(form->functionPanel->currentWidget());
        // GoogleTest's ASSERT macros return without a value and cannot be used in a function that
        // returns a reference. The exception ends the test as a failure instead.
        if (!page)
            throw std::runtime_error("the bank page is not shown");
        return *page;
    }

    // The pay sheet with the program's hooks, on its bank page.
    BankTransfersWidget &openBankPage()
    {
        makePaySheet();
        form->show();
        // Qt gives the keyboard focus only within the active window, so the form is made active
        // before a test types into it.
        QApplication::setActiveWindow(form.get());
        return showBankPage();
    }

    // Members are destroyed in reverse order. The payroll has to stay above the form, which is
    // built on its session and data and must go first.
    BankPayroll payroll;
    std::unique_ptr<PaySheetForm> form;
};

TEST_F(BankPageTest, TheMenuEntryShowsTheSubPagesWithTheirFirstTexts)
{
    BankTransfersWidget &page = openBankPage();
    EXPECT_EQ(form->functionPanel->tabText(form->functionPanel->currentIndex()),
              QStringLiteral("Oorplasings"));
    // The tab numbers below rely on this count, 13 being the last of 14, so the test stops here if
    // it differs.
    ASSERT_EQ(page.count(), 14);
    EXPECT_EQ(page.tabText(0), QStringLiteral("Std Bank - CATS / NAMPAY"));
    EXPECT_EQ(page.tabText(1), QStringLiteral("Standard BankDomestic"));
    EXPECT_EQ(page.tabText(2), QStringLiteral("ABSA Bank - Cashfocus"));
    EXPECT_EQ(page.tabText(13), QStringLiteral("Banke"));

    const TransferBoxes &cats = page.catsPage->transferBoxes;
    EXPECT_EQ(cats.actionDateEdit->date(), QDate(2025, 3, 15));
    // The period being paid ends on 31 March, whatever today's month.
    EXPECT_EQ(cats.batchDescriptionEdit->text(), QStringLiteral("March transfers"));
    EXPECT_EQ(cats.employeeReferenceEdit->text(), QStringLiteral("Salary / Wage"));
    EXPECT_EQ(cats.companyReferenceEdit->text(), QString());
    EXPECT_EQ(cats.fileNameEdit->text(), QStringLiteral("Cats.txt"));
    EXPECT_EQ(page.catsPage->pispCode->text(), QStringLiteral("XX"));
    const DomesticBoxes domestic = page.domesticPage->boxes();
    EXPECT_EQ(domestic.fileName, QStringLiteral("Domestic.txt"));
    EXPECT_EQ(domestic.companyCode, QStringLiteral("ABCD"));
    // Nothing is chosen at first, and the Domestic file is refused until something is.
    EXPECT_EQ(domestic.testOrLive, QString());
    // A single blank, not an empty text.
    EXPECT_EQ(domestic.rtgsIndicator, QStringLiteral(" "));
}

TEST_F(BankPageTest, TheWalletSetupEditsTheCurrentEmployeeAndTheCardPagesHaveTheirFirstTexts)
{
    BankTransfersWidget &page = openBankPage();
    SmartCardPageWidget *smartCard = subPage<SmartCardPageWidget>(page);
    ASSERT_NE(smartCard, nullptr);
    page.setCurrentWidget(smartCard);
    // The blank after the number matters: without it an employee 110 would pass as well.
    EXPECT_TRUE(smartCard->employee->text().startsWith(QStringLiteral("11 ")));
    QComboBox *line2 = smartCard->wallets[1];
    // One empty item and nine wallets; the empty one at the top lets a line be without a wallet.
    ASSERT_EQ(line2->count(), 10);
    EXPECT_EQ(line2->itemText(0), QString());
    EXPECT_EQ(line2->itemText(9), QStringLiteral("Pension Wallet"));
    line2->setCurrentIndex(2);
    // Qt sends activated only when a person chooses an item, not for setCurrentIndex, so the test
    // sends it itself to have the choice taken up.
    emit line2->activated(2);
    // The choice made for employee 11 must survive the move to 12. It is therefore read back
    // afterwards through a table opened separately, where item 2 of the second list stands in
    // Verw12 as "Fuel Wallet".
    smartCard->navigator->button(NavigatorButton::Next)->click();
    EXPECT_TRUE(smartCard->employee->text().startsWith(QStringLiteral("12 ")));
    auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
    master->locate({QStringLiteral("Nommer")}, {11});
    EXPECT_EQ(master->field("Verw12").asString(), QStringLiteral("Fuel Wallet"));
    EXPECT_EQ(smartCard->fileName->text(), QStringLiteral("SmartCard"));

    const ProcardBoxes procard = subPage<ProcardPageWidget>(page)->boxes();
    EXPECT_EQ(procard.description, QString());
    // This first name does not follow the March period as the CATS batch description does.
    EXPECT_EQ(procard.fileName, QStringLiteral("WagesJul14.csv"));
    const EWalletBoxes eWallet = subPage<EWalletPageWidget>(page)->boxes();
    EXPECT_EQ(eWallet.payToCellphone, QStringLiteral("Y"));
    EXPECT_EQ(eWallet.proFileName, QStringLiteral("ProFile.csv"));
    EXPECT_EQ(eWallet.paymentFileName, QStringLiteral("WagesJul14.csv"));
}

TEST_F(BankPageTest, CreateCatsFileWritesTheFileAndShowsItsFigures)
{
    // Set before the page is opened, because the menu entry and the tab texts depend on it: tab 13
    // now reads "Bank", not "Banke".
    payroll.session.english = true;
    BankTransfersWidget &page = openBankPage();
    EXPECT_EQ(page.tabText(13), QStringLiteral("Bank"));
    CatsPageWidget &cats = *page.catsPage;
    // The first try is made with the company reference still empty, so it must end in the message
    // and leave no file.
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    cats.createCatsFileButton->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral(
                  "Filename and/or bankstatement descriptions is not completed. Please complete"));
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Cats.txt"))));

    QTest::keyClicks(cats.transferBoxes.companyReferenceEdit, QStringLiteral("MARCH SALARIES"));
    // The form is moved to the last employee, 15, so that the final check can tell whether the
    // writer moved it: it ends on 11, the first.
    form->moveEmployee([this] { payroll.data.paySheet.last(); });
    ASSERT_EQ(form->nommer->text(), QStringLiteral("15"));
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    cats.createCatsFileButton->click();
    // The question comes just before the result, so it is the last text but one.
    EXPECT_EQ(payroll.fixture.prompt.texts().at(payroll.fixture.prompt.texts().size() - 2),
              QStringLiteral("Create a pay file that can be imported by CATS?. Only bank transfer "
                             "employees marked \"paid\" (Betaal) will be included."));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("File created successfully\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Cats.txt"))));
    // Three payments give six lines, so the count of transactions shown on the page is not the
    // count of lines.
    EXPECT_EQ(fileBytes(payroll.file(QStringLiteral("Cats.txt"))).count("\r\n"), 6);
    EXPECT_EQ(cats.transferBoxes.transactionCountEdit->text(), QStringLiteral("3"));
    // The total is in cents, so 1123457 stands for 11 234.57.
    EXPECT_EQ(cats.transferBoxes.amountInCentsEdit->text(), QStringLiteral("1123457"));
    EXPECT_EQ(form->nommer->text(), QStringLiteral("11"));
}

TEST_F(BankPageTest, TheSubPagesWriteTheirFilesWhileThePaySheetIsModal)
{
    // The form is built but not shown, because exec() below has to show it as a modal window.
    makePaySheet();
    // A sub-page's button as a person presses it: its tab first.
    const auto press = [](BankTransfersWidget &page, QWidget *subPage, QPushButton *button) {
        page.setCurrentWidget(subPage);
        // A call to click() would run the button even on a hidden tab, which would prove nothing
        // about a modal form. The press goes through the window instead.
        clickThroughWindow(button);
    };
    // exec() does not return until the form closes, so the work on the sub-pages is done in the
    // step that runs meanwhile. The checks after this call see the form already closed.
    const QString title = openAndClose([this] { form->exec(); }, {[&](QWidget *window) {
                                           EXPECT_EQ(window, form.get());
                                           BankTransfersWidget &page = showBankPage();
                                           auto *capitec = subPage<CapitecPageWidget>(page);
                                           payroll.fixture.prompt.queueAnswer(Answer::Yes);
                                           press(page, capitec, capitec->createImportFileButton);
                                           auto *fnb = subPage<FnbPageWidget>(page);
                                           // Each writer asks its own question, so an answer is
                                           // queued before each press.
                                           payroll.fixture.prompt.queueAnswer(Answer::Yes);
                                           press(page, fnb, fnb->pacsFileButton);
                                       }});
    // The title comes from the window that was opened, so an empty one would mean that the step
    // never ran.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(QFile::exists(payroll.file(QStringLiteral("Capitec.txt"))));
    // The FNB dates start empty, so its file waits for them.
    EXPECT_TRUE(payroll.fixture.prompt.texts().last().startsWith(
        QStringLiteral("The creation date \"\" is no date written yymmdd.")));
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("FNB_salaries.txt"))));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(BankPageTest, TheDomesticFileWaitsForTestOrLive)
{
    DomesticPageWidget &domestic = *openBankPage().domesticPage;
    // With the company reference filled in, the choice of test or live is the one thing still
    // lacking.
    QTest::keyClicks(domestic.transferBoxes.companyReferenceEdit, QStringLiteral("MARCH SALARIES"));
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    domestic.createDomesticFileButton->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("Die l\u00EAernaam of bankstaat beskrywings is leeg. Stel eers reg."));
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Domestic.txt"))));

    domestic.testOrLive->setCurrentText(QStringLiteral("TEST"));
    // The refused try had its own answer, so the second one needs another.
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    domestic.createDomesticFileButton->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Domestic.txt"))));
    EXPECT_EQ(domestic.transferBoxes.transactionCountEdit->text(), QStringLiteral("3"));
    // The file opens with a star and the company code, here the box's first text "ABCD".
    EXPECT_TRUE(fileBytes(payroll.file(QStringLiteral("Domestic.txt"))).startsWith("*ABCD"));
}

TEST_F(BankPageTest, TheKeptBoxesAreReadBackWhenThePaySheetOpensAgain)
{
    BankTransfersWidget &first = openBankPage();
    EXPECT_EQ(first.fnbPage->userCode->text(), QStringLiteral("4055"));
    EXPECT_EQ(first.fnbPage->creationDate->text(), QString());
    EXPECT_EQ(first.fnbPage->ownReference->text(), QString());
    // An index of -1 means that no item is chosen, unlike an empty item at index 0.
    EXPECT_EQ(first.fnbPage->typeOfService->currentIndex(), -1);
    EXPECT_EQ(first.cashfocusPage->description->text(), QStringLiteral("Salary/Wage"));
    EXPECT_EQ(first.cashfocusPage->fileName->text(), QStringLiteral("Cashfocus.txt"));
    // Typed keys are added to the text in the box, so without this it would hold "40557788".
    first.fnbPage->userCode->clear();
    QTest::keyClicks(first.fnbPage->userCode, QStringLiteral("7788"));
    first.cashfocusPage->description->setText(QStringLiteral("March wages"));
    first.cashfocusPage->fileName->setText(QStringLiteral("Absa.txt"));
    form->close();
    // The form is freed before the next is built, so the later values can only come from what was
    // kept on disk. The page named first is gone from here on and must not be used again.
    form.reset();

    const IniFile reset(payroll.file(QStringLiteral("RESET.INI")));
    EXPECT_EQ(reset.readString(QStringLiteral("FNBCAPTURE"), QStringLiteral("CLIENTCODE")),
              QStringLiteral("7788"));
    // A new form on the same payroll has to show the kept texts in place of the first ones checked
    // above.
    BankTransfersWidget &again = openBankPage();
    EXPECT_EQ(again.fnbPage->userCode->text(), QStringLiteral("7788"));
    EXPECT_EQ(again.cashfocusPage->description->text(), QStringLiteral("March wages"));
    EXPECT_EQ(again.cashfocusPage->fileName->text(), QStringLiteral("Absa.txt"));
}

TEST_F(BankPageTest, TheBankWindhoekBoxesAreKeptInThePayrollFolder)
{
    EpacXmlPageWidget *first = subPage<EpacXmlPageWidget>(openBankPage());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fileName->text(), QString());
    EXPECT_EQ(first->batchBooking->currentIndex(), 0);
    // Each box is paired with its key in the section "Edit" of the file. The keys are what older
    // files are read by, so they must stay as they are; note that they go from 5 to 7.
    const struct {
        QLineEdit *box;
        const char *key;
        const char *text;
    } typed[] = {{first->fileName, "2", "SalaryAug2019"},
                 {first->sourceReference, "3", "AUG"},
                 {first->bicCode, "4", "BWLINANX"},
                 {first->employeeReference, "5", "Salary"},
                 {first->ownReference, "7", "Toetsplaas"}};
    for (const auto &each : typed)
        QTest::keyClicks(each.box, QString::fromLatin1(each.text));
    first->batchBooking->setCurrentIndex(1);
    // The panel's back button leaves the page while the form stays open, and the boxes must be on
    // disk already at that point.
    form->findChild<QPushButton *>(QStringLiteral("PanelBack"))->click();

    const IniFile kept(payroll.file(QStringLiteral("BankWindhoek.ini")));
    for (const auto &each : typed)
        EXPECT_EQ(kept.readString(QStringLiteral("Edit"), QString::fromLatin1(each.key)),
                  QString::fromLatin1(each.text))
            << each.key;
    // The default of 0 differs from the 1 expected, so a missing key fails the check instead of
    // passing unseen.
    EXPECT_EQ(kept.readInteger(QStringLiteral("Combobox"), QStringLiteral("1"), 0), 1);

    // This change is made after the page was left, so closing the form has to keep the boxes as
    // well.
    first->fileName->setText(QStringLiteral("SalarySep2019"));
    form->close();
    form.reset();
    // The boxes belong in the payroll folder. A copy in the program folder, under the company's
    // name, would mean they were kept in the wrong place.
    EXPECT_FALSE(QFile::exists(QDir(payroll.fixture.programFolder)
                                   .filePath(QStringLiteral("Toetsplaas/BankWindhoek.ini"))));
    EpacXmlPageWidget *again = subPage<EpacXmlPageWidget>(openBankPage());
    EXPECT_EQ(again->fileName->text(), QStringLiteral("SalarySep2019"));
    // The code typed before the back button must still be there after the second saving, which
    // changed the file name alone.
    EXPECT_EQ(again->bicCode->text(), QStringLiteral("BWLINANX"));
    EXPECT_EQ(again->batchBooking->currentIndex(), 1);
}

TEST_F(BankPageTest, TheCapitecFileShowsItsContraInTheCatsCount)
{
    BankTransfersWidget &page = openBankPage();
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    subPage<CapitecPageWidget>(page)->createImportFileButton->click();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Capitec.txt"))));
    // The Capitec file reports its figures in the boxes of the CATS page. The count is the three
    // payments and the contra, 4, while the amount stays that of the payments and is not doubled
    // by the contra.
    EXPECT_EQ(page.catsPage->transferBoxes.transactionCountEdit->text(), QStringLiteral("4"));
    EXPECT_EQ(page.catsPage->transferBoxes.amountInCentsEdit->text(), QStringLiteral("1123457"));
}

TEST_F(BankPageTest, CheckDMarksEveryStepAndCheckAFillsTheBar)
{
    CashfocusPageWidget &absa = *openBankPage().cashfocusPage;
    absa.buttonX->click();
    const QStringList texts = payroll.fixture.prompt.texts();
    // The marks are the last twelve texts shown; taking them from the end leaves out whatever the
    // prompt held before.
    EXPECT_EQ(texts.mid(texts.size() - 12), CheckStepMarks);
    // Six lines, as many as cashfocusCheckCurrent gives: five labelled fields and the record.
    EXPECT_EQ(absa.memo->toPlainText().split(u'\n').size(), 6);

    absa.checkAButton->click();
    // Three lines, one for each record, and not nine: the check replaces what the memo held.
    EXPECT_EQ(absa.memo->toPlainText().split(u'\n').size(), 3);
    // The test never brings this tab to the front, so isVisible() could be false for that reason
    // alone. isHidden() tells whether the bar itself is hidden.
    EXPECT_FALSE(absa.progress->isHidden());
    // The bar ends at 5 although the memo lists three records, so it does not count the records
    // alone.
    EXPECT_EQ(absa.progress->value(), 5);
    EXPECT_EQ(absa.progress->maximum(), 5);
}

} // namespace
} // namespace velder
