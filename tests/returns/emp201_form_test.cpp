// The EMP201 history form offscreen: its caption, the filter boxes as a
// person clicks them, leaving and closing, the printout and the deletion of
// the shown rows.
#include "declaration_fixture.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/record_grid_widget.h"
#include "platform/forms/year_picker_gui.h"
#include "platform/report/report_gui.h"
#include "returns/declaration_page_gui.h"
#include "returns/emp201_form.h"
#include "returns/list_grid_gui.h"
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

// Builds a shown EMP201 form over the sample declarations and a FIRMA table of three companies,
// then lets each test work it through its own widgets. Reports reach the printed list through the
// callback given to the form, opened documents reach the recording opener, and dialogs are
// answered from the queue of the fixture's prompt. Tests read results back from the grids, from
// those recorders and from the data module, so a click's effect is seen both on screen and in the
// tables. The companies are stored before the form is built, since the form works on that table as
// it opens.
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
        // The callback keeps a pointer to the fixture object and appends to printed, so a test
        // counts the reports and looks into each one instead of producing paper.
        form =
            std::make_unique<Emp201Form>(*fixture.session, *fixture.data, opener,
                                          [this](const Report &report) { printed.append(report); });
        form->resize(1200, 700);
        // Qt reports a child widget as visible only while its window is shown, so the panel checks
        // depend on this call.
        form->show();
    }

    // "payroll year month code" of every row of the grid.
    QStringList gridRows() const
    {
        // The model's columns are year, month, code and payroll, and the text moves column 3 to
        // the front: 2024, Apr, UIF, O'Brien reads "O'Brien 2024 Apr UIF". Rows that a filter
        // hides are missing here, which is how the tests see the filters.
        const QAbstractItemModel *model = form->DBGrid1->model();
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
        // A table widget returns null for a cell that never got an item. The marker keeps that
        // apart from a cell that exists with empty text, which one test expects.
        const QTableWidgetItem *item = grid->Grid->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    DeclarationFixture declarations;
    // Refers into declarations, which must therefore stay declared before it.
    PayrollFixture &fixture = declarations.fixture;
    RecordingDocumentOpener opener;
    QList<Report> printed;
    // Declared last so that it is destroyed first, while the session, data, opener and list it was
    // given still exist. The pointer also lets a test destroy the form early.
    std::unique_ptr<Emp201Form> form;
};

TEST_F(Emp201FormTest, OpensOnEveryRowUnderTheOnlyCompanyLeftInTheDataRoot)
{
    EXPECT_EQ(form->windowTitle(), "EMP201  Toetsplaas Boerdery");
    // Three companies were stored and one remains. The table is opened anew here, so the count
    // does not come from the form's own view of it.
    EXPECT_EQ(
        openTableIn(*fixture.databases, fixture.dataRoot, QStringLiteral("FIRMA"))->recordCount(),
        1);
    EXPECT_EQ(gridRows().size(), int(std::size(StandardDeclarations)));
    QStringList pages;
    for (int page = 0; page < form->PageControl1->count(); ++page)
        pages.append(form->PageControl1->tabText(page));
    EXPECT_EQ(pages, QStringList({"EMP Detail", "Annual Report", "Annual Summary", "Recon Detail",
                                  "Recon Summary"}));
}

TEST_F(Emp201FormTest, BoxesFilterWhenClickedAndLeavingThePageShowsEveryRowAgain)
{
    form->Edit1->setText(QStringLiteral("2024"));
    form->CheckBox1->click();
    form->ComboBox2->setCurrentText(QStringLiteral("UIF"));
    form->CheckBox3->click();
    // The two ticked boxes narrow together: a row must have both the year 2024 and the code UIF.
    EXPECT_EQ(gridRows(), QStringList({"O'Brien 2024 Apr UIF", "Toetsplaas 2024 Mar UIF"}));

    // Typed after the tick: counts only at the next click.
    form->Edit1->setText(QStringLiteral("2025"));
    EXPECT_EQ(gridRows().size(), 2);
    // The box was ticked, so this click unticks it and drops the code filter. The same click reads
    // the year box again, which now says 2025, and one row of that year is left.
    form->CheckBox3->click();
    EXPECT_EQ(gridRows(), QStringList({"Toetsplaas 2025 Mar UIF"}));

    // Unticks the year, so the payroll filter that follows stands alone. Both the ETI and the UIF
    // row of O'Brien appearing shows that the code filter is gone as well.
    form->CheckBox1->click();
    form->Edit2->setText(QStringLiteral("O'Brien"));
    form->CheckBox4->click();
    EXPECT_EQ(gridRows(), QStringList({"O'Brien 2024 Apr ETI", "O'Brien 2024 Apr UIF"}));

    form->PageControl1->setCurrentWidget(form->TabSheet4);
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    for (QCheckBox *box : {form->CheckBox1, form->CheckBox2, form->CheckBox3, form->CheckBox4})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // Cleared boxes alone would not prove that the filter itself was lifted, so the rows are
    // counted too.
    EXPECT_EQ(gridRows().size(), int(std::size(StandardDeclarations)));
}

TEST_F(Emp201FormTest, PrintAndDeleteTakeTheShownRowsAndClosingClearsBothFilters)
{
    form->ComboBox2->setCurrentText(QStringLiteral("ETI"));
    form->CheckBox3->click();
    form->SpeedButton1->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].definition.title, "EMP Information");
    EXPECT_EQ(printed[0].definition.subtitle, "Toetsplaas Boerdery");
    EXPECT_EQ(printed[0].rows.size(), 2);

    // The dialogs come up inside the click on SpeedButton12, so both answers and the password must
    // be queued before it.
    for (Answer answer : {Answer::Yes, Answer::Yes})
        fixture.prompt.queueAnswer(answer);
    fixture.prompt.queueInput(TechnicianPassword);
    form->SpeedButton12->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "Done");
    // The ETI filter is still on, so the grid is empty although four rows with other codes remain
    // in the table.
    EXPECT_EQ(gridRows(), QStringList());
    EXPECT_EQ(declarations.storedRows(), 4);

    form->Edit3->setText(QStringLiteral("2024"));
    form->PageControl1->setCurrentWidget(form->TabSheet4);
    form->CheckBox5->click();
    // Proves that the second filter was really on; without this the check after closing could pass
    // for a filter that was never set.
    EXPECT_TRUE(fixture.data->Recon_Detail.filtered());
    form->close();
    EXPECT_FALSE(fixture.data->EMP_Detail.filtered());
    EXPECT_FALSE(fixture.data->Recon_Detail.filtered());
    // Closing the window leaves the object alive. Destroying it is a separate step, after which
    // the table must be closed too; the data module outlives the form and can still be asked.
    form.reset();
    EXPECT_FALSE(fixture.data->EMP_Detail.isActive());
}

TEST_F(Emp201FormTest, ComparePanelShowsOverThePage)
{
    EXPECT_FALSE(form->Panel7->isVisible());
    form->SpeedButton13->click();
    EXPECT_TRUE(form->Panel7->isVisible());
    // A visible widget can still lie outside the window's edges, so its position is checked
    // against the form's area as well.
    EXPECT_TRUE(form->rect().contains(form->Panel7->geometry()));
    form->BitBtn1->click();
    EXPECT_FALSE(form->Panel7->isVisible());
}

// The picker's year, whatever the computer's short date looks like.
TEST_F(Emp201FormTest, AnnualPagesTakeTheYearOfTheirPicker)
{
    // A default-constructed QLocale copies the current default, which applies to the whole process
    // and is put back further down.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    form->DatePicker1->setDate(QDate(2024, 6, 15));
    form->SpeedButton2->click();
    // The cells read below need these rows, so a wrong count stops the test here.
    ASSERT_EQ(form->DBGrid2->Grid->rowCount(), 12);
    EXPECT_EQ(cell(form->DBGrid2, 0, 0), "Mar");
    EXPECT_EQ(cell(form->DBGrid2, 0, 1), "200.00");  // UIF
    // Row 0 is March, so row 1 is April. Its UIF is 300.00 and 250.00 was declared, which leaves
    // the 50.00 in the next column.
    EXPECT_EQ(cell(form->DBGrid2, 1, 2), "250.00");  // UIF_Declared of April
    EXPECT_EQ(cell(form->DBGrid2, 1, 3), "50.00");   // UIF_Difference
    EXPECT_EQ(cell(form->DBGrid2, 1, 17), "250.00"); // TotalPayable
    EXPECT_EQ(cell(form->DBGrid2, 11, 0), "Feb");
    form->DBGrid2->Navigator->button(NavigatorButton::Last)->click();
    form->DBGrid2->Navigator->button(NavigatorButton::Prior)->click();
    // Last goes to row 11 and Prior one back, to row 10.
    EXPECT_EQ(form->DBGrid2->Grid->currentRow(), 10);

    // The first day of January here and the last of December below are the edges of a calendar
    // year; each must still give its own year, though the months listed run from March to
    // February.
    form->DatePicker2->setDate(QDate(2025, 1, 1));
    form->SpeedButton4->click();
    EXPECT_EQ(form->DatePicker1->year(), 2025);
    EXPECT_EQ(cell(form->DBGrid3, 0, 0), "UIF");
    EXPECT_EQ(cell(form->DBGrid3, 0, 1), "210.00");
    EXPECT_EQ(cell(form->DBGrid3, 0, 4), "2025");

    form->DatePicker3->setDate(QDate(2024, 12, 31));
    form->SpeedButton7->click();
    EXPECT_EQ(cell(form->DBGrid5, 0, 3), "250.00"); // the year's declared UIF
    EXPECT_EQ(cell(form->DBGrid5, 0, 4), "2024");
    QLocale::setDefault(saved);

    form->SpeedButton5->click();
    form->SpeedButton8->click();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].definition.title, "Annual Summary");
    // The heading keeps 2025, the year of the summary's own picker, although the third picker was
    // set to 2024 in between.
    EXPECT_EQ(printed[0].definition.titleLines[0].left, "Financial Year: 2025");
    EXPECT_EQ(printed[1].definition.title, "Recon Summary");
    EXPECT_EQ(printed[1].rows.size(), 4);
}

TEST_F(Emp201FormTest, YearPickersFollowEachOtherAsChosen)
{
    form->DatePicker1->setDate(QDate(2023, 5, 1));
    // The signal is sent by hand to stand for a person finishing the entry; the calendar closing,
    // used for the third picker, is another way to choose.
    emit form->DatePicker1->editingFinished();
    EXPECT_EQ(form->DatePicker2->year(), 2023);
    form->DatePicker3->setDate(QDate(2021, 5, 1));
    emit form->DatePicker3->closedUp();
    EXPECT_EQ(form->DatePicker1->year(), 2021);
    // The link is not a full circle: the third picker moved the first to 2021 but left the second
    // at 2023.
    EXPECT_EQ(form->DatePicker2->year(), 2023);
    form->DatePicker2->setDate(QDate(2022, 5, 1));
    emit form->DatePicker2->editingFinished();
    EXPECT_EQ(form->DatePicker1->year(), 2022);
}

TEST_F(Emp201FormTest, CarryOverThatIsNoAmountIsSaidAndTheSumsStay)
{
    form->DatePicker1->setDate(QDate(2024, 1, 1));
    form->Edit5->setText(QStringLiteral("abc"));
    form->SpeedButton2->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "'abc' is not a valid floating point value");
    EXPECT_EQ(cell(form->DBGrid2, 0, 1), "200.00");
    EXPECT_EQ(cell(form->DBGrid2, 0, 13), "");
    EXPECT_FALSE(form->annualReport().first().carry);
}

TEST_F(Emp201FormTest, MonthlyReportPrintsTheChosenMonthsOfTheReportGenerated)
{
    form->DatePicker1->setDate(QDate(2024, 1, 1));
    // The months are picked from the report generated here, so this click comes before the monthly
    // print.
    form->SpeedButton2->click();
    form->SpeedButton9->click();
    EXPECT_TRUE(form->Panel6->isVisible());
    form->ComboBox5->setCurrentText(QStringLiteral("Apr"));
    form->SpeedButton10->click();
    // With one month chosen the panel stays open and nothing is printed, so the choice can be
    // completed.
    EXPECT_EQ(fixture.prompt.texts().last(), "Please Select both Months.");
    EXPECT_TRUE(form->Panel6->isVisible());
    EXPECT_TRUE(printed.isEmpty());

    form->ComboBox6->setCurrentText(QStringLiteral("Jun"));
    form->SpeedButton10->click();
    EXPECT_FALSE(form->Panel6->isVisible());
    ASSERT_EQ(printed.size(), 1);
    // Both ends count: April to June gives the three groups April, May and June.
    EXPECT_EQ(printed[0].groupCaptions.size(), 3);
    const QString path = QDir(fixture.programFolder).filePath("monthly.pdf");
    writeReportPdf(printed[0], path);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Annual Report"));
    EXPECT_TRUE(text.contains("Financial Year: 2024"));
    // Each month's group prints its captions once, so three months give three of each.
    EXPECT_EQ(text.count("PAYE_Declared"), 3);
    EXPECT_EQ(text.count("TotalPayable"), 3);
    for (const char *month : {"Apr", "May", "Jun"})
        EXPECT_TRUE(text.contains(QLatin1String(month))) << month;
    // March and July are the direct neighbours of the range and catch an end that is off by one.
    // The search covers the whole text, so a new caption containing one of these abbreviations
    // would fail it too.
    for (const char *month : {"Mar", "Jul", "Feb"})
        EXPECT_FALSE(text.contains(QLatin1String(month))) << month;
    EXPECT_TRUE(text.contains("300.00")); // April's UIF

    form->SpeedButton9->click();
    form->ComboBox5->setCurrentText(QStringLiteral("Jun"));
    form->ComboBox6->setCurrentText(QStringLiteral("Apr"));
    form->SpeedButton10->click();
    ASSERT_EQ(printed.size(), 2);
    // A range that runs backwards, from June to April, still prints a report, but one without
    // rows.
    EXPECT_TRUE(printed[1].rows.isEmpty());
}

TEST_F(Emp201FormTest, ExportsOpenTheWorkbooksOfTheProgramFolder)
{
    form->DatePicker1->setDate(QDate(2024, 1, 1));
    form->SpeedButton3->click();
    // The report was not generated beforehand, so its twelve months come from the export click
    // itself.
    EXPECT_EQ(form->annualReport().size(), 12);
    form->SpeedButton13->click();
    form->DatePicker4->setDate(QDate(2024, 1, 1));
    form->BitBtn2->click();
    EXPECT_FALSE(form->Panel7->isVisible());
    const QDir folder(fixture.programFolder);
    // The order matters: the list holds the workbooks in the order of the two export clicks.
    EXPECT_EQ(opener.opened, QStringList({folder.filePath("Annual Report.xlsx"),
                                          folder.filePath("Compare Report.xlsx")}));
    // The opener just records paths, so the file on disk is checked separately.
    EXPECT_TRUE(QFile::exists(folder.filePath("Compare Report.xlsx")));
}

TEST_F(Emp201FormTest, FormWithRowsRendered)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    // The pictures are for looking at and land beside the test program; the test itself checks
    // that they could be saved, not what they show.
    EXPECT_TRUE(form->grab().save(folder.filePath("emp201_detail.png")));
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    form->DatePicker1->setDate(QDate(2024, 1, 1));
    form->SpeedButton2->click();
    form->SpeedButton9->click();
    EXPECT_TRUE(form->grab().save(folder.filePath("emp201_annual.png")));
}

} // namespace
} // namespace velder
