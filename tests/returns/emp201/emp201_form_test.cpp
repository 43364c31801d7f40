// The EMP201 history form offscreen: its caption, the filter boxes as a
// person clicks them, leaving and closing, the printout and the deletion of
// the shown rows.
#include "platform/forms/editors/year_picker_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/report/report_gui.h"
#include "returns/declaration_fixture.h"
#include "returns/declarations/declaration_page_gui.h"
#include "returns/emp201/emp201_form.h"
#include "returns/emp201/list_grid_gui.h"
#include "support/pdf_reader.h"
#include "support/recording_document_opener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the EMP201 form through its own widgets and checks what the grids show, what is stored
// and what goes out. The constructor puts three companies in the data root before it builds and
// shows the form, on top of the declaration rows of the shared fixture. Clicks then run the form's
// handlers; questions are answered by the fixture's prompt, reports land in printed and workbook
// paths in opener, so no printer or outside program is needed. Replies the form asks for during a
// click have to be queued before that click.
class Emp201FormTest : public ::testing::Test {
protected:
    Emp201FormTest()
    {
        fixture.databases->createTable(
            fixture.dataRoot, *fixture.databases->registry().find(QStringLiteral("FIRMA")));
        const auto company =
            openTableIn(*fixture.databases, fixture.dataRoot, QStringLiteral("FIRMA"));
        for (const char *name : {"Toetsplaas Boerdery", "Tweede", "Derde"}) {
            company->append();
            company->field("FirmaNaam").setString(QString::fromLatin1(name));
            company->post();
        }
        // The last argument takes the place of printing: a report the form prints is kept in
        // printed. The lambda holds this, so the form must not outlive the test object.
        form =
            std::make_unique<Emp201Form>(*fixture.session, *fixture.data, opener,
                                         [this](const Report &report) { printed.append(report); });
        form->resize(1200, 700);
        // isVisible() is false for the children of a hidden window, so the panel checks need the
        // form shown.
        form->show();
    }

    // "payroll year month code" of every row of the grid.
    QStringList gridRows() const
    {
        // Columns 0 to 2 hold year, month and code and column 3 the payroll, which is put first in
        // the text. A row filtered out is absent from the model, so the count follows the filter.
        const QAbstractItemModel *model = form->empDetailGrid->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows.append(QStringLiteral("%1 %2 %3 %4")
                            .arg(model->index(row, 3).data().toString(),
                                 model->index(row, 0).data().toString(),
                                 model->index(row, 1).data().toString(),
                                 model->index(row, 2).data().toString()));
        return rows;
    }

    // The text of a list grid's cell.
    static QString cell(const ListGrid *grid, int row, int column)
    {
        // QTableWidget gives null for a cell never filled; the marker keeps that apart from a cell
        // with empty text, which the carry-over test expects.
        const QTableWidgetItem *item = grid->grid->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    DeclarationFixture declarations;
    PayrollFixture &fixture = declarations.fixture;
    RecordingDocumentOpener opener;
    QList<Report> printed;
    // Declared last so that it is destroyed first, while the session, the tables and the opener it
    // was given still exist.
    std::unique_ptr<Emp201Form> form;
};

TEST_F(Emp201FormTest, OpensOnEveryRowUnderTheOnlyCompanyLeftInTheDataRoot)
{
    EXPECT_EQ(form->windowTitle(), "EMP201  Toetsplaas Boerdery");
    EXPECT_EQ(
        openTableIn(*fixture.databases, fixture.dataRoot, QStringLiteral("FIRMA"))->recordCount(),
        1);
    EXPECT_EQ(gridRows().size(), int(std::size(StandardDeclarations)));
    QStringList pages;
    for (int page = 0; page < form->pages->count(); ++page)
        pages.append(form->pages->tabText(page));
    EXPECT_EQ(pages, QStringList({"EMP Detail", "Annual Report", "Annual Summary", "Recon Detail",
                                  "Recon Summary"}));
}

TEST_F(Emp201FormTest, BoxesFilterWhenClickedAndLeavingThePageShowsEveryRowAgain)
{
    form->empYearEdit->setText(QStringLiteral("2024"));
    form->empYearCheckBox->click();
    form->empCodeCombo->setCurrentText(QStringLiteral("UIF"));
    form->empCodeCheckBox->click();
    EXPECT_EQ(gridRows(), QStringList({"O'Brien 2024 Apr UIF", "Toetsplaas 2024 Mar UIF"}));

    // Typed after the tick: counts only at the next click.
    form->empYearEdit->setText(QStringLiteral("2025"));
    EXPECT_EQ(gridRows().size(), 2);
    // This click unticks the code box, yet it rebuilds the whole filter, so the year typed before,
    // 2025, now counts too; one row of that year is left.
    form->empCodeCheckBox->click();
    EXPECT_EQ(gridRows(), QStringList({"Toetsplaas 2025 Mar UIF"}));

    form->empYearCheckBox->click();
    form->empPayrollEdit->setText(QStringLiteral("O'Brien"));
    form->empPayrollCheckBox->click();
    EXPECT_EQ(gridRows(), QStringList({"O'Brien 2024 Apr ETI", "O'Brien 2024 Apr UIF"}));

    form->pages->setCurrentWidget(form->reconDetailPage);
    form->pages->setCurrentWidget(form->empDetailPage);
    for (QCheckBox *box : {form->empYearCheckBox, form->empMonthCheckBox, form->empCodeCheckBox,
                           form->empPayrollCheckBox})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(gridRows().size(), int(std::size(StandardDeclarations)));
}

TEST_F(Emp201FormTest, PrintAndDeleteTakeTheShownRowsAndClosingClearsBothFilters)
{
    form->empCodeCombo->setCurrentText(QStringLiteral("ETI"));
    form->empCodeCheckBox->click();
    form->printEmpDetailButton->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].definition.title, "EMP Information");
    EXPECT_EQ(printed[0].definition.subtitle, "Toetsplaas Boerdery");
    EXPECT_EQ(printed[0].rows.size(), 2);

    // The deletion asks twice and wants the technician's password, all within the click, so the
    // replies are queued beforehand.
    for (Answer answer : {Answer::Yes, Answer::Yes})
        fixture.prompt.queueAnswer(answer);
    fixture.prompt.queueInput(TechnicianPassword);
    form->deleteShownButton->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "Done");
    EXPECT_EQ(gridRows(), QStringList());
    // The empty grid alone would not tell, as the filter is on ETI: the count of the stored rows
    // shows that the other codes were kept.
    EXPECT_EQ(declarations.storedRows(), 4);

    form->reconYearEdit->setText(QStringLiteral("2024"));
    form->pages->setCurrentWidget(form->reconDetailPage);
    form->reconYearCheckBox->click();
    EXPECT_TRUE(fixture.data->Recon_Detail.filtered());
    // Closing must drop the filter even while its box is still ticked; fixture.data outlives the
    // form, so its tables can be asked afterwards.
    form->close();
    EXPECT_FALSE(fixture.data->EMP_Detail.filtered());
    EXPECT_FALSE(fixture.data->Recon_Detail.filtered());
    form.reset();
    EXPECT_FALSE(fixture.data->EMP_Detail.isActive());
}

TEST_F(Emp201FormTest, ComparePanelShowsOverThePage)
{
    EXPECT_FALSE(form->comparePanel->isVisible());
    form->compareTotalsButton->click();
    EXPECT_TRUE(form->comparePanel->isVisible());
    EXPECT_TRUE(form->rect().contains(form->comparePanel->geometry()));
    form->cancelCompareButton->click();
    EXPECT_FALSE(form->comparePanel->isVisible());
}

// The picker's year, whatever the computer's short date looks like.
TEST_F(Emp201FormTest, AnnualPagesTakeTheYearOfTheirPicker)
{
    const QLocale saved;
    // The US short date ends in two digits of the year, 6/15/24, so a year cut out of date text
    // would go wrong; the picker's date gives 2024 whatever the format.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    form->annualReportYearPicker->setDate(QDate(2024, 6, 15));
    form->generateAnnualReportButton->click();
    ASSERT_EQ(form->annualReportGrid->grid->rowCount(), 12);
    EXPECT_EQ(cell(form->annualReportGrid, 0, 0), "Mar");
    EXPECT_EQ(cell(form->annualReportGrid, 0, 1), "200.00");  // UIF
    EXPECT_EQ(cell(form->annualReportGrid, 1, 2), "250.00");  // UIF_Declared of April
    // April's 300.00 less the 250.00 declared. The compare report takes its difference the other
    // way round, declared less summed.
    EXPECT_EQ(cell(form->annualReportGrid, 1, 3), "50.00");   // UIF_Difference
    EXPECT_EQ(cell(form->annualReportGrid, 1, 17), "250.00"); // TotalPayable
    EXPECT_EQ(cell(form->annualReportGrid, 11, 0), "Feb");
    form->annualReportGrid->navigator->button(NavigatorButton::Last)->click();
    form->annualReportGrid->navigator->button(NavigatorButton::Prior)->click();
    EXPECT_EQ(form->annualReportGrid->grid->currentRow(), 10);

    form->annualSummaryYearPicker->setDate(QDate(2025, 1, 1));
    form->generateAnnualSummaryButton->click();
    EXPECT_EQ(form->annualReportYearPicker->year(), 2025);
    EXPECT_EQ(cell(form->annualSummaryGrid, 0, 0), "UIF");
    EXPECT_EQ(cell(form->annualSummaryGrid, 0, 1), "210.00");
    EXPECT_EQ(cell(form->annualSummaryGrid, 0, 4), "2025");

    // Goes back to 2024, but the annual summary generated for 2025 is left alone, as the year line
    // of its printout shows below.
    form->reconSummaryYearPicker->setDate(QDate(2024, 12, 31));
    form->generateReconSummaryButton->click();
    EXPECT_EQ(cell(form->reconSummaryGrid, 0, 3), "250.00"); // the year's declared UIF
    EXPECT_EQ(cell(form->reconSummaryGrid, 0, 4), "2024");
    // The default locale belongs to the whole process, not to this form.
    QLocale::setDefault(saved);

    form->printAnnualSummaryButton->click();
    form->printReconSummaryButton->click();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].definition.title, "Annual Summary");
    EXPECT_EQ(printed[0].definition.titleLines[0].left, "Financial Year: 2025");
    EXPECT_EQ(printed[1].definition.title, "Recon Summary");
    EXPECT_EQ(printed[1].rows.size(), 4);
}

TEST_F(Emp201FormTest, YearPickersFollowEachOtherAsChosen)
{
    form->annualReportYearPicker->setDate(QDate(2023, 5, 1));
    // The signals are emitted by hand to stand for a person's choice: here the end of typing,
    // further down the closing of the drop-down.
    emit form->annualReportYearPicker->editingFinished();
    EXPECT_EQ(form->annualSummaryYearPicker->year(), 2023);
    form->reconSummaryYearPicker->setDate(QDate(2021, 5, 1));
    emit form->reconSummaryYearPicker->closedUp();
    EXPECT_EQ(form->annualReportYearPicker->year(), 2021);
    // Following goes one step only: recon moves the report's picker to 2021, and that change made
    // by the code does not go on to the summary, still at 2023.
    EXPECT_EQ(form->annualSummaryYearPicker->year(), 2023);
    form->annualSummaryYearPicker->setDate(QDate(2022, 5, 1));
    emit form->annualSummaryYearPicker->editingFinished();
    EXPECT_EQ(form->annualReportYearPicker->year(), 2022);
}

TEST_F(Emp201FormTest, CarryOverThatIsNoAmountIsSaidAndTheSumsStay)
{
    form->annualReportYearPicker->setDate(QDate(2024, 1, 1));
    // The bad text stops only the carry-over: the message is shown, the UIF sums are filled in,
    // and column 13 and March's carry stay empty.
    form->marchCarryOverEdit->setText(QStringLiteral("abc"));
    form->generateAnnualReportButton->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "'abc' is not a valid floating point value");
    EXPECT_EQ(cell(form->annualReportGrid, 0, 1), "200.00");
    EXPECT_EQ(cell(form->annualReportGrid, 0, 13), "");
    EXPECT_FALSE(form->annualReport().first().carry);
}

TEST_F(Emp201FormTest, MonthlyReportPrintsTheChosenMonthsOfTheReportGenerated)
{
    form->annualReportYearPicker->setDate(QDate(2024, 1, 1));
    form->generateAnnualReportButton->click();
    form->monthlyReportButton->click();
    EXPECT_TRUE(form->monthPanel->isVisible());
    form->fromMonthCombo->setCurrentText(QStringLiteral("Apr"));
    form->printMonthsButton->click();
    // One month is not a range: the panel stays open for the second and nothing is printed.
    EXPECT_EQ(fixture.prompt.texts().last(), "Please Select both Months.");
    EXPECT_TRUE(form->monthPanel->isVisible());
    EXPECT_TRUE(printed.isEmpty());

    form->toMonthCombo->setCurrentText(QStringLiteral("Jun"));
    form->printMonthsButton->click();
    EXPECT_FALSE(form->monthPanel->isVisible());
    ASSERT_EQ(printed.size(), 1);
    // April to June, both ends included, gives three groups, and each names its columns once,
    // hence the counts of three in the PDF text.
    EXPECT_EQ(printed[0].groupCaptions.size(), 3);
    const QString path = QDir(fixture.programFolder).filePath("monthly.pdf");
    writeReportPdf(printed[0], path);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Annual Report"));
    EXPECT_TRUE(text.contains("Financial Year: 2024"));
    EXPECT_EQ(text.count("PAYE_Declared"), 3);
    EXPECT_EQ(text.count("TotalPayable"), 3);
    for (const char *month : {"Apr", "May", "Jun"})
        EXPECT_TRUE(text.contains(QLatin1String(month))) << month;
    // Mar and Jul border the range on either side and Feb ends the year, so a slip by one month or
    // a print of the whole year shows here.
    for (const char *month : {"Mar", "Jul", "Feb"})
        EXPECT_FALSE(text.contains(QLatin1String(month))) << month;
    EXPECT_TRUE(text.contains("300.00")); // April's UIF

    // A range that runs backwards is neither turned round nor refused: it prints a report without
    // rows.
    form->monthlyReportButton->click();
    form->fromMonthCombo->setCurrentText(QStringLiteral("Jun"));
    form->toMonthCombo->setCurrentText(QStringLiteral("Apr"));
    form->printMonthsButton->click();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[1].rows.isEmpty());
}

TEST_F(Emp201FormTest, ExportsOpenTheWorkbooksOfTheProgramFolder)
{
    form->annualReportYearPicker->setDate(QDate(2024, 1, 1));
    form->exportAnnualReportButton->click();
    // No generate click came before, so the export has worked out the twelve months itself.
    EXPECT_EQ(form->annualReport().size(), 12);
    form->compareTotalsButton->click();
    form->compareYearPicker->setDate(QDate(2024, 1, 1));
    form->exportCompareButton->click();
    EXPECT_FALSE(form->comparePanel->isVisible());
    const QDir folder(fixture.programFolder);
    EXPECT_EQ(opener.opened, QStringList({folder.filePath("Annual Report.xlsx"),
                                          folder.filePath("Compare Report.xlsx")}));
    EXPECT_TRUE(QFile::exists(folder.filePath("Compare Report.xlsx")));
}

TEST_F(Emp201FormTest, FormWithRowsRendered)
{
    // The images go beside the test program. Only rendering and saving are checked, not the
    // pixels.
    const QDir folder(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(form->grab().save(folder.filePath("emp201_detail.png")));
    form->pages->setCurrentWidget(form->annualReportPage);
    form->annualReportYearPicker->setDate(QDate(2024, 1, 1));
    form->generateAnnualReportButton->click();
    form->monthlyReportButton->click();
    EXPECT_TRUE(form->grab().save(folder.filePath("emp201_annual.png")));
}

} // namespace
} // namespace velder
