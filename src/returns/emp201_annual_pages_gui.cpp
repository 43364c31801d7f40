// The EMP201 history's annual pages: "Annual Report" with its month-range
// panel and export, "Annual Summary" and "Recon Summary".
#include "core/session.h"
#include "platform/forms/form_pieces_gui.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/forms/year_picker_gui.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "returns/annual_report_export.h"
#include "returns/annual_report_printouts.h"
#include "returns/emp201_form.h"
#include "returns/list_grid_gui.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The grid's order of the codes, and the captions of their three columns.
const QList<StatutoryCode> GridCodes = {StatutoryCode::Uif, StatutoryCode::Sdl, StatutoryCode::Paye,
                                        StatutoryCode::Eti};

// Builds the captions in the order in which annualReportLines() fills the cells: the month, three
// columns for each code, then the carry columns. Both functions walk GridCodes and CarryColumns,
// so a change to either list reaches both, but a column added by hand here must be added there
// too.
QStringList annualReportCaptions()
{
    QStringList captions = {QStringLiteral("Month")};
    for (const StatutoryCode code : GridCodes) {
        // The enumerator's value serves as the index into statutoryCodes(), so the two orders must
        // agree.
        const QString name = statutoryCodes()[int(code)];
        captions << name << name + QStringLiteral("_Declared")
                 << name + QStringLiteral("_Difference");
    }
    for (const CarryColumn &column : CarryColumns)
        captions << QLatin1String(column.name);
    return captions;
}

// Turns each month into one line of text. Four codes with three figures each make 12 cells, so the
// carry cells start at column 13, after the month in column 0.
QList<QStringList> annualReportLines(const QList<AnnualReportRow> &report)
{
    QList<QStringList> lines;
    for (const AnnualReportRow &row : report) {
        QStringList line = {row.month};
        for (const StatutoryCode code : GridCodes)
            line << centsText(row[code].amount) << centsText(row[code].declared)
                 << centsText(row[code].difference());
        // A month without carry figures still gets its cells, left empty, so that the line stays
        // as wide as the captions. The figure of each column is a pointer to a member, which picks
        // the amount out of the carry record.
        for (const CarryColumn &column : CarryColumns)
            line << (row.carry ? centsText((*row.carry).*column.figure) : QString());
        lines.append(line);
    }
    return lines;
}

// "Generate Report" and "Print Report" occur on more than one page, so the name is what tells such
// buttons apart.
QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    return objectNamed(new QPushButton(caption, parent), name);
}

// A page: its row of controls over its grid.
QWidget *annualPage(const char *name, const QList<QWidget *> &controls, ListGrid *grid)
{
    auto *page = objectNamed(new QWidget, name);
    auto *row = new QHBoxLayout;
    for (QWidget *control : controls)
        row->addWidget(control);
    row->addStretch();
    auto *layout = new QVBoxLayout(page);
    // Adding the row to the page's layout makes the page the parent of the controls, including
    // buttons that were created with the form as their parent.
    layout->addLayout(row);
    layout->addWidget(grid);
    return page;
}

QString yearOf(const YearPicker *picker)
{
    return QString::number(picker->year());
}

} // namespace

// Creates the page's controls and connects its buttons. It has to run before coupleYearPickers(),
// which connects DatePicker1, and before a report is generated, which reads DatePicker1 and Edit5
// and fills DBGrid2.
void Emp201Form::setUpAnnualReport()
{
    const QDate today = session_.now().date();
    DatePicker1 = objectNamed(new YearPicker(today), "DatePicker1");
    SpeedButton2 = button(QStringLiteral("Generate Report"), "SpeedButton2", this);
    SpeedButton3 = button(QStringLiteral("Export To Excel"), "SpeedButton3", this);
    Edit5 = objectNamed(new QLineEdit, "Edit5");
    Edit5->setMaximumWidth(120);
    SpeedButton9 = button(QStringLiteral("Monthly Report"), "SpeedButton9", this);
    DBGrid2 = objectNamed(new ListGrid(annualReportCaptions(), 1), "DBGrid2");
    DBGrid2->Navigator->setObjectName(QStringLiteral("DBNavigator2"));
    TabSheet2 = annualPage("TabSheet2",
                           {new QLabel(QStringLiteral("Select Financial Year")), DatePicker1,
                            SpeedButton2, SpeedButton3,
                            new QLabel(QStringLiteral("CarryOver for March")), Edit5, SpeedButton9},
                           DBGrid2);
    connect(SpeedButton2, &QPushButton::clicked, this, &Emp201Form::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Emp201Form::SpeedButton3Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &Emp201Form::SpeedButton9Click);
}

void Emp201Form::setUpAnnualSummary()
{
    DatePicker2 = objectNamed(new YearPicker(session_.now().date()), "DatePicker2");
    SpeedButton4 = button(QStringLiteral("Generate Report"), "SpeedButton4", this);
    SpeedButton5 = button(QStringLiteral("Print Report"), "SpeedButton5", this);
    // The grid knows only where the amounts begin, so FinYear, standing after them, is
    // right-aligned as well.
    DBGrid3 = objectNamed(new ListGrid({"Code", "Amount", "Declared", "Difference", "FinYear"}, 1),
                          "DBGrid3");
    DBGrid3->Navigator->setObjectName(QStringLiteral("DBNavigator3"));
    TabSheet3 = annualPage("TabSheet3",
                           {new QLabel(QStringLiteral("Select Financial Year")), DatePicker2,
                            SpeedButton4, SpeedButton5},
                           DBGrid3);
    connect(SpeedButton4, &QPushButton::clicked, this, &Emp201Form::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Emp201Form::SpeedButton5Click);
}

void Emp201Form::setUpReconSummary()
{
    DatePicker3 = objectNamed(new YearPicker(session_.now().date()), "DatePicker3");
    SpeedButton7 = button(QStringLiteral("Generate Report"), "SpeedButton7", this);
    SpeedButton8 = button(QStringLiteral("Print Report"), "SpeedButton8", this);
    DBGrid5 = objectNamed(
        new ListGrid({"Code", "CodedAmount", "CertAmount", "Declared", "FinYear"}, 1), "DBGrid5");
    DBGrid5->Navigator->setObjectName(QStringLiteral("DBNavigator5"));
    TabSheet5 = annualPage("TabSheet5",
                           {new QLabel(QStringLiteral("Select Financial Year")), DatePicker3,
                            SpeedButton7, SpeedButton8},
                           DBGrid5);
    connect(SpeedButton7, &QPushButton::clicked, this, &Emp201Form::SpeedButton7Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Emp201Form::SpeedButton8Click);
}

// A year chosen (on the calendar, or typed) on the Annual Report page goes to
// the Annual Summary page; one chosen on either summary page goes to the
// Annual Report page.
void Emp201Form::coupleYearPickers()
{
    // Each call couples one direction only and copies the whole date, not just the year.
    const auto couple = [this](YearPicker *from, YearPicker *to) {
        const auto follow = [from, to] { to->setDate(from->date()); };
        connect(from, &YearPicker::closedUp, this, follow);
        connect(from, &YearPicker::editingFinished, this, follow);
    };
    couple(DatePicker1, DatePicker2);
    couple(DatePicker2, DatePicker1);
    // Nothing leads back to DatePicker3, so a year chosen on the Annual Report page leaves the
    // Recon Summary page's year as it was.
    couple(DatePicker3, DatePicker1);
}

// Panel6 lies over the grid, hidden until "Monthly Report".
QWidget *Emp201Form::buildMonthPanel()
{
    auto *panel = objectNamed(new QFrame(this), "Panel6");
    panel->setFrameShape(QFrame::Panel);
    panel->setAutoFillBackground(true);
    ComboBox5 = objectNamed(new QComboBox(panel), "ComboBox5");
    ComboBox6 = objectNamed(new QComboBox(panel), "ComboBox6");
    for (QComboBox *months : {ComboBox5, ComboBox6}) {
        months->addItems(taxYearMonths());
        // Leaves both lists without a choice, which SpeedButton10Click recognises by the index -1.
        months->setCurrentIndex(-1);
    }
    SpeedButton10 = button(QStringLiteral("Print"), "SpeedButton10", panel);
    SpeedButton11 = button(QStringLiteral("Cancel"), "SpeedButton11", panel);
    connect(SpeedButton10, &QPushButton::clicked, this, &Emp201Form::SpeedButton10Click);
    // Cancel only hides the panel, so months already chosen are still set when it is shown again.
    connect(SpeedButton11, &QPushButton::clicked, panel, &QWidget::hide);
    auto *layout = new QVBoxLayout(panel);
    for (const auto &[caption, months] :
         {std::pair{"From Month:", ComboBox5}, std::pair{"To Month:", ComboBox6}}) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QLatin1String(caption), panel));
        row->addWidget(months);
        layout->addLayout(row);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton10);
    buttons->addWidget(SpeedButton11);
    layout->addLayout(buttons);
    // The panel is not put into a layout of the form here, so it takes its size from its own
    // contents.
    panel->adjustSize();
    panel->hide();
    return panel;
}

// The sums of the Annual Report page's year; a carry-over that is no amount
// is said and leaves the months without their carry columns.
void Emp201Form::generateAnnualReport()
{
    // Cleared first, so that a failed query leaves an empty list and not the figures of the year
    // generated before.
    annualReport_.clear();
    showingErrors(session_.prompt, [this] {
        annualReport_ =
            annualReportSums(session_.databases, session_.ProgramFolder, yearOf(DatePicker1));
    });
    // A separate guarded step, so that a carry-over that cannot be read does not cost the sums
    // already fetched. marchCarryOver() runs before carryEti() is entered, so when it throws the
    // rows are untouched. Without rows the carry-over text is not looked at.
    if (!annualReport_.isEmpty())
        showingErrors(session_.prompt,
                      [this] { carryEti(annualReport_, marchCarryOver(Edit5->text())); });
    // Runs after a failure too, so the grid shows what annualReport_ holds, even when that is
    // nothing.
    DBGrid2->setRows(annualReportLines(annualReport_));
}

void Emp201Form::SpeedButton2Click()
{
    generateAnnualReport();
}

void Emp201Form::SpeedButton3Click()
{
    // A report that is already there is exported as last generated, without reading the tables
    // again.
    if (annualReport_.isEmpty())
        generateAnnualReport();
    // Still empty means that the generation failed or found no rows, and then no workbook is made.
    if (annualReport_.isEmpty())
        return;
    showingErrors(session_.prompt, [this] {
        exportAnnualReport(session_.ProgramFolder, annualReport_, companyName_, opener_);
    });
}

// The summaries take their own page's year for the annual report too.
void Emp201Form::SpeedButton4Click()
{
    // generateAnnualReport() takes its year from DatePicker1, so that picker must be set first.
    // The summary is then worked out from the fresh rows, and the Annual Report page's grid
    // changes along with it.
    DatePicker1->setDate(DatePicker2->date());
    generateAnnualReport();
    annualSummary_ = annualSummary(annualReport_, yearOf(DatePicker2));
    QList<QStringList> lines;
    for (const AnnualSummaryRow &row : annualSummary_)
        lines.append({row.code, centsText(row.sums.amount), centsText(row.sums.declared),
                      centsText(row.sums.difference()), row.finYear});
    DBGrid3->setRows(lines);
}

void Emp201Form::SpeedButton5Click()
{
    // Prints the summary as last generated; the year picker is not read here.
    showingErrors(session_.prompt,
                  [this] { preview_(annualSummaryReport(annualSummary_, companyName_)); });
}

void Emp201Form::SpeedButton7Click()
{
    // Sets the year that generateAnnualReport() reads. The annual rows are an input of
    // reconSummary(), so they have to be of this page's year before it is called.
    DatePicker1->setDate(DatePicker3->date());
    generateAnnualReport();
    // Emptied before the guarded call, so that after an error the grid shows no rows instead of an
    // earlier year's.
    reconSummary_.clear();
    showingErrors(session_.prompt, [this] {
        reconSummary_ = reconSummary(session_.databases, session_.ProgramFolder, annualReport_,
                                     yearOf(DatePicker3));
    });
    QList<QStringList> lines;
    for (const ReconSummaryRow &row : reconSummary_)
        lines.append({row.code, centsText(row.codedAmount), centsText(row.certAmount),
                      centsText(row.declared), row.finYear});
    DBGrid5->setRows(lines);
}

void Emp201Form::SpeedButton8Click()
{
    // Uses the rows of the last generation, as the Annual Summary's printout does.
    showingErrors(session_.prompt,
                  [this] { preview_(reconSummaryReport(reconSummary_, companyName_)); });
}

void Emp201Form::SpeedButton9Click()
{
    centre(Panel6);
}

// The months chosen on Panel6 of the annual report last generated.
void Emp201Form::SpeedButton10Click()
{
    // Either list may still be at -1, which is no position in the report, so the panel stays open
    // until both months are chosen.
    if (ComboBox5->currentIndex() < 0 || ComboBox6->currentIndex() < 0) {
        session_.prompt.warn(QStringLiteral("Please Select both Months."));
        return;
    }
    // The indexes are positions in taxYearMonths(), which filled both lists, and not calendar
    // month numbers; the first entry is 0. The panel is hidden only when showingErrors returns
    // true, and otherwise stays up with the chosen months.
    if (showingErrors(session_.prompt, [this] {
            preview_(monthlyReport(annualReport_, ComboBox5->currentIndex(),
                                   ComboBox6->currentIndex(), companyName_));
        }))
        Panel6->hide();
}

} // namespace velder
