// The EMP201 history's annual pages: "Annual Report" with its month-range
// panel and export, "Annual Summary" and "Recon Summary".
#include "core/session.h"
#include "platform/forms/editors/year_picker_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "returns/emp201/annual_report_export.h"
#include "returns/emp201/annual_report_printouts.h"
#include "returns/emp201/emp201_form.h"
#include "returns/emp201/list_grid_gui.h"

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

// The captions and the cells of annualReportLines must keep the same order: the month, three
// columns for each entry of GridCodes, then CarryColumns. The four codes make 1 + 4 × 3 = 13
// columns ahead of the carry columns.
QStringList annualReportCaptions()
{
    QStringList captions = {QStringLiteral("Month")};
    for (const StatutoryCode code : GridCodes) {
        // The enumerator's number is the index into statutoryCodes(), so the enum and that list
        // have to stay in the same order.
        const QString name = statutoryCodes()[int(code)];
        captions << name << name + QStringLiteral("_Declared")
                 << name + QStringLiteral("_Difference");
    }
    for (const CarryColumn &column : CarryColumns)
        captions << QLatin1String(column.name);
    return captions;
}

// Turns each month's cents into text for the grid, one line per month, in the column order of
// annualReportCaptions. An empty report gives no lines.
QList<QStringList> annualReportLines(const QList<AnnualReportRow> &report)
{
    QList<QStringList> lines;
    for (const AnnualReportRow &row : report) {
        QStringList line = {row.month};
        for (const StatutoryCode code : GridCodes)
            line << centsText(row[code].amount) << centsText(row[code].declared)
                 << centsText(row[code].difference());
        // A month without carry figures still gets a blank cell for each carry column, so its line
        // stays as long as the captions and a missing figure doesn't read as zero. The figure is
        // picked through the member pointer each CarryColumn holds.
        for (const CarryColumn &column : CarryColumns)
            line << (row.carry ? centsText((*row.carry).*column.figure) : QString());
        lines.append(line);
    }
    return lines;
}

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    return objectNamed(new QPushButton(caption, parent), name);
}

// A page: its row of controls over its grid.
QWidget *annualPage(const char *name, const QList<QWidget *> &controls, ListGrid *grid)
{
    // The page starts without a parent; the constructor's addTab hands it to the tab widget, which
    // owns it from then on.
    auto *page = objectNamed(new QWidget, name);
    auto *row = new QHBoxLayout;
    for (QWidget *control : controls)
        row->addWidget(control);
    // The stretch takes up the spare width, which keeps the controls together at the left.
    row->addStretch();
    auto *layout = new QVBoxLayout(page);
    // The row has no widget of its own until this call. Joining the page's layout makes the page
    // the parent of the controls, both those created without a parent and the buttons first given
    // to the form.
    layout->addLayout(row);
    layout->addWidget(grid);
    return page;
}

// QString::number puts no group separator into the digits, so 2024 becomes "2024", the form in
// which the sums and the summaries take the year.
QString yearOf(const YearPicker *picker)
{
    return QString::number(picker->year());
}

} // namespace

// Runs in the constructor before coupleYearPickers, which needs the picker made here. The
// carry-over box is plain text, read only when the report is generated.
void Emp201Form::setUpAnnualReport()
{
    const QDate today = session_.now().date();
    annualReportYearPicker = objectNamed(new YearPicker(today), "annualReportYearPicker");
    generateAnnualReportButton =
        button(QStringLiteral("Generate Report"), "generateAnnualReportButton", this);
    exportAnnualReportButton =
        button(QStringLiteral("Export To Excel"), "exportAnnualReportButton", this);
    marchCarryOverEdit = objectNamed(new QLineEdit, "marchCarryOverEdit");
    marchCarryOverEdit->setMaximumWidth(120);
    monthlyReportButton = button(QStringLiteral("Monthly Report"), "monthlyReportButton", this);
    annualReportGrid = objectNamed(new ListGrid(annualReportCaptions(), 1), "annualReportGrid");
    annualReportGrid->navigator->setObjectName(QStringLiteral("annualReportNavigator"));
    annualReportPage =
        annualPage("annualReportPage",
                   {new QLabel(QStringLiteral("Select Financial Year")), annualReportYearPicker,
                    generateAnnualReportButton, exportAnnualReportButton,
                    new QLabel(QStringLiteral("CarryOver for March")), marchCarryOverEdit,
                    monthlyReportButton},
                   annualReportGrid);
    // The two summary pages call generateAnnualReport as well, so whatever it does to
    // annualReport_ and this grid also happens from there.
    connect(generateAnnualReportButton, &QPushButton::clicked, this,
            &Emp201Form::generateAnnualReport);
    connect(exportAnnualReportButton, &QPushButton::clicked, this,
            &Emp201Form::exportAnnualReportWorkbook);
    connect(monthlyReportButton, &QPushButton::clicked, this, &Emp201Form::showMonthPanel);
}

// The grid's five captions stand in the order in which generateAnnualSummary fills its cells; a
// column added here needs its cell there.
void Emp201Form::setUpAnnualSummary()
{
    annualSummaryYearPicker =
        objectNamed(new YearPicker(session_.now().date()), "annualSummaryYearPicker");
    generateAnnualSummaryButton =
        button(QStringLiteral("Generate Report"), "generateAnnualSummaryButton", this);
    printAnnualSummaryButton =
        button(QStringLiteral("Print Report"), "printAnnualSummaryButton", this);
    annualSummaryGrid =
        objectNamed(new ListGrid({"Code", "Amount", "Declared", "Difference", "FinYear"}, 1),
                    "annualSummaryGrid");
    annualSummaryGrid->navigator->setObjectName(QStringLiteral("annualSummaryNavigator"));
    annualSummaryPage =
        annualPage("annualSummaryPage",
                   {new QLabel(QStringLiteral("Select Financial Year")), annualSummaryYearPicker,
                    generateAnnualSummaryButton, printAnnualSummaryButton},
                   annualSummaryGrid);
    connect(generateAnnualSummaryButton, &QPushButton::clicked, this,
            &Emp201Form::generateAnnualSummary);
    connect(printAnnualSummaryButton, &QPushButton::clicked, this, &Emp201Form::printAnnualSummary);
}

// As with the annual summary, the captions follow the cell order of generateReconSummary.
// CodedAmount, CertAmount and Declared stand side by side for comparison, with no difference
// column.
void Emp201Form::setUpReconSummary()
{
    reconSummaryYearPicker =
        objectNamed(new YearPicker(session_.now().date()), "reconSummaryYearPicker");
    generateReconSummaryButton =
        button(QStringLiteral("Generate Report"), "generateReconSummaryButton", this);
    printReconSummaryButton =
        button(QStringLiteral("Print Report"), "printReconSummaryButton", this);
    reconSummaryGrid =
        objectNamed(new ListGrid({"Code", "CodedAmount", "CertAmount", "Declared", "FinYear"}, 1),
                    "reconSummaryGrid");
    reconSummaryGrid->navigator->setObjectName(QStringLiteral("reconSummaryNavigator"));
    reconSummaryPage =
        annualPage("reconSummaryPage",
                   {new QLabel(QStringLiteral("Select Financial Year")), reconSummaryYearPicker,
                    generateReconSummaryButton, printReconSummaryButton},
                   reconSummaryGrid);
    connect(generateReconSummaryButton, &QPushButton::clicked, this,
            &Emp201Form::generateReconSummary);
    connect(printReconSummaryButton, &QPushButton::clicked, this, &Emp201Form::printReconSummary);
}

// A year chosen (on the calendar, or typed) on the Annual Report page goes to
// the Annual Summary page; one chosen on either summary page goes to the
// Annual Report page.
void Emp201Form::coupleYearPickers()
{
    // The lambda keeps the bare picker pointers, which holds because the pages of this form own
    // both pickers and the connection ends with the form.
    const auto couple = [this](YearPicker *from, YearPicker *to) {
        const auto follow = [from, to] { to->setDate(from->date()); };
        connect(from, &YearPicker::closedUp, this, follow);
        connect(from, &YearPicker::editingFinished, this, follow);
    };
    couple(annualReportYearPicker, annualSummaryYearPicker);
    couple(annualSummaryYearPicker, annualReportYearPicker);
    // This coupling runs one way. No pair has the recon picker as its target, so a year chosen on
    // another page leaves the Recon Summary page's own year as it was.
    couple(reconSummaryYearPicker, annualReportYearPicker);
}

// The month panel lies over the grid, hidden until "Monthly Report".
QWidget *Emp201Form::buildMonthPanel()
{
    // The parent is the form and not a page, and no layout of the form holds the panel, so it can
    // float over the tabs where centre puts it.
    auto *panel = objectNamed(new QFrame(this), "monthPanel");
    panel->setFrameShape(QFrame::Panel);
    // A child widget doesn't paint its own background by default; without this the grid below
    // would show through.
    panel->setAutoFillBackground(true);
    fromMonthCombo = objectNamed(new QComboBox(panel), "fromMonthCombo");
    toMonthCombo = objectNamed(new QComboBox(panel), "toMonthCombo");
    for (QComboBox *months : {fromMonthCombo, toMonthCombo}) {
        months->addItems(taxYearMonths());
        // Filling a combo box selects its first entry. Setting -1 takes that away, so
        // printMonthlyReport can tell that a month has not been chosen yet.
        months->setCurrentIndex(-1);
    }
    printMonthsButton = button(QStringLiteral("Print"), "printMonthsButton", panel);
    cancelMonthsButton = button(QStringLiteral("Cancel"), "cancelMonthsButton", panel);
    connect(printMonthsButton, &QPushButton::clicked, this, &Emp201Form::printMonthlyReport);
    // Cancel only hides the panel; the months picked so far are still selected when it is opened
    // again.
    connect(cancelMonthsButton, &QPushButton::clicked, panel, &QWidget::hide);
    auto *layout = new QVBoxLayout(panel);
    for (const auto &[caption, months] :
         {std::pair{"From Month:", fromMonthCombo}, std::pair{"To Month:", toMonthCombo}}) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QLatin1String(caption), panel));
        row->addWidget(months);
        layout->addLayout(row);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printMonthsButton);
    buttons->addWidget(cancelMonthsButton);
    layout->addLayout(buttons);
    // With no outer layout to size it, the panel has to take its size from its contents here;
    // centre later works from that width and height.
    panel->adjustSize();
    panel->hide();
    return panel;
}

// The sums of the Annual Report page's year; a carry-over that is no amount
// is said and leaves the months without their carry columns.
void Emp201Form::generateAnnualReport()
{
    // Cleared before the read, so a failure leaves an empty report and not the months of the year
    // generated before.
    annualReport_.clear();
    showingErrors(session_.prompt, [this] {
        annualReport_ = annualReportSums(session_.databases, session_.programFolder,
                                         yearOf(annualReportYearPicker));
    });
    // A second guarded step, so an error in the carry-over leaves the sums standing.
    // marchCarryOver is evaluated before carryEti is entered, so a text it refuses changes no row.
    // Without months the carry-over isn't read at all.
    if (!annualReport_.isEmpty())
        showingErrors(session_.prompt, [this] {
            carryEti(annualReport_, marchCarryOver(marchCarryOverEdit->text()));
        });
    // Runs after a failure too: an empty report empties the grid, so the grid and annualReport_
    // agree.
    annualReportGrid->setRows(annualReportLines(annualReport_));
}

// A report already on hand is exported as it stands, without reading the year or the carry-over
// again; only an empty one is generated first.
void Emp201Form::exportAnnualReportWorkbook()
{
    if (annualReport_.isEmpty())
        generateAnnualReport();
    // Generating can fail, or find no rows for the year. Either way there is nothing to write, and
    // an error has already been shown by then.
    if (annualReport_.isEmpty())
        return;
    showingErrors(session_.prompt, [this] {
        exportAnnualReport(session_.programFolder, annualReport_, companyName_, opener_);
    });
}

// The summaries take their own page's year for the annual report too.
void Emp201Form::generateAnnualSummary()
{
    // Has to come before generateAnnualReport, which reads the year from the Annual Report page's
    // picker. That page's grid and annualReport_ therefore change to this year as well.
    annualReportYearPicker->setDate(annualSummaryYearPicker->date());
    generateAnnualReport();
    annualSummary_ = annualSummary(annualReport_, yearOf(annualSummaryYearPicker));
    QList<QStringList> lines;
    for (const AnnualSummaryRow &row : annualSummary_)
        lines.append({row.code, centsText(row.sums.amount), centsText(row.sums.declared),
                      centsText(row.sums.difference()), row.finYear});
    annualSummaryGrid->setRows(lines);
}

// Prints the rows last generated, kept in annualSummary_; choosing another year changes the
// printout only after the summary is generated again.
void Emp201Form::printAnnualSummary()
{
    showingErrors(session_.prompt,
                  [this] { preview_(annualSummaryReport(annualSummary_, companyName_)); });
}

void Emp201Form::generateReconSummary()
{
    // The annual report is made for the same year first, because reconSummary takes its rows as
    // input beside the databases.
    annualReportYearPicker->setDate(reconSummaryYearPicker->date());
    generateAnnualReport();
    // Emptied first so that an error while reading leaves no rows of an earlier year in the grid
    // or for printReconSummary.
    reconSummary_.clear();
    showingErrors(session_.prompt, [this] {
        reconSummary_ = reconSummary(session_.databases, session_.programFolder, annualReport_,
                                     yearOf(reconSummaryYearPicker));
    });
    QList<QStringList> lines;
    for (const ReconSummaryRow &row : reconSummary_)
        lines.append({row.code, centsText(row.codedAmount), centsText(row.certAmount),
                      centsText(row.declared), row.finYear});
    reconSummaryGrid->setRows(lines);
}

// Like the annual summary's printout, this takes the stored rows and reads nothing from the
// databases itself.
void Emp201Form::printReconSummary()
{
    showingErrors(session_.prompt,
                  [this] { preview_(reconSummaryReport(reconSummary_, companyName_)); });
}

// The position is worked out at each opening, so the panel is in the middle even after the form
// was resized.
void Emp201Form::showMonthPanel()
{
    centre(monthPanel);
}

// The months chosen on the month panel of the annual report last generated.
void Emp201Form::printMonthlyReport()
{
    // An index of -1 means no choice. The warning leaves the panel open so that the missing month
    // can be picked.
    if (fromMonthCombo->currentIndex() < 0 || toMonthCombo->currentIndex() < 0) {
        session_.prompt.warn(QStringLiteral("Please Select both Months."));
        return;
    }
    // The months go over as positions in taxYearMonths(), counted from zero: the first to the
    // third entry are 0 and 2. The panel is hidden only when showingErrors reports success; after
    // an error it stays open with its months.
    if (showingErrors(session_.prompt, [this] {
            preview_(monthlyReport(annualReport_, fromMonthCombo->currentIndex(),
                                   toMonthCombo->currentIndex(), companyName_));
        }))
        monthPanel->hide();
}

} // namespace velder
