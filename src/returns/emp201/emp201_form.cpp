// The EMP201 history's pages, panel and printouts.
#include "returns/emp201/emp201_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/filter.h"
#include "platform/forms/editors/year_picker_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/show_errors.h"
#include "returns/declarations/declaration_deletion.h"
#include "returns/declarations/declaration_page_gui.h"
#include "returns/declarations/declaration_reports.h"
#include "returns/emp201/compare_report.h"
#include "returns/emp201/emp201_company.h"
#include "returns/emp201/emp_month.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

using Shown = GridColumn::Shown;

const QStringList Codes = {"UIF", "SDL", "ETI", "PAYE"};

struct ShownField {
    const char *name;
    Shown shown;
    int width;
};

// The one name fills both texts of a GridColumn, so a heading reads exactly like its field.
QList<GridColumn> columnsOf(std::initializer_list<ShownField> fields)
{
    QList<GridColumn> columns;
    for (const ShownField &field : fields)
        columns.append({QString::fromLatin1(field.name), QString::fromLatin1(field.name),
                        field.shown, field.width});
    return columns;
}

// The order of the filters is a contract with setUpEmpDetail, which fetches their boxes and values
// by position: 0 year, 1 month, 2 code, 3 payroll. Month and Code bring a list of choices and are
// taken there as combo boxes, the other two as line edits.
DeclarationPageSetup empDetailSetup()
{
    DeclarationPageSetup setup;
    setup.columns = columnsOf({{"FinYear", Shown::Text, 60},
                               {"Month", Shown::Text, 50},
                               {"Code", Shown::Text, 50},
                               {"Payroll", Shown::Text, 150},
                               {"Amount", Shown::Amount, 90},
                               {"BPer", Shown::Text, 45},
                               {"EPer", Shown::Text, 45},
                               {"BDate", Shown::Date, 85},
                               {"EDate", Shown::Date, 85},
                               {"Declared", Shown::Amount, 90},
                               {"Difference", Shown::Amount, 90},
                               {"Reason", Shown::Text, 200},
                               {"DateStamp", Shown::Text, 140}});
    // Counted from zero, column 9 is Declared, after FinYear at 0 and EDate at 8. A column put in
    // ahead of it has to move this number along.
    setup.firstTypedColumn = 9;
    setup.filters = {{{"FinYear", "Year", {}},
                      {"Month", "Month", empMonths()},
                      {"Code", "Code", Codes},
                      {"Payroll", "Payroll", {}}}};
    return setup;
}

// The filters here go by position too, with Return in second place where the declarations have
// Month; setUpReconDetail relies on that. No first typed column is set, so the setup's default
// stands.
DeclarationPageSetup reconDetailSetup()
{
    DeclarationPageSetup setup;
    setup.columns = columnsOf({{"FinYear", Shown::Text, 60},
                               {"Payroll", Shown::Text, 150},
                               {"Return", Shown::Text, 50},
                               {"Code", Shown::Text, 50},
                               {"CodedAmount", Shown::Amount, 100},
                               {"CertAmount", Shown::Amount, 100},
                               {"DateStamp", Shown::Text, 140}});
    setup.filters = {{{"FinYear", "Year", {}},
                      {"Return", "Return", {"AUG", "FEB"}},
                      {"Code", "Code", Codes},
                      {"Payroll", "Payroll", {}}}};
    return setup;
}

// Takes away the condition and also switches filtering off, so neither half of the filter stays
// behind on the table.
void clearFilter(Table &rows)
{
    rows.setFilter(Filter());
    rows.setFiltered(false);
}

} // namespace

// The company name is read and both detail tables are handed to their holders before the body
// runs, thus before any page is built on those tables. The session, data module and opener are
// kept by reference and must outlive the form.
Emp201Form::Emp201Form(Session &session, DataModule &data, DocumentOpener &opener,
                       ReportPreview preview, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener),
      preview_(std::move(preview)), companyName_(emp201CompanyName(session)),
      declarationsOpen_(data.EMP_Detail), reconciliationsOpen_(data.Recon_Detail)
{
    // An empty function, as runEmp201 passes, means the reports go to previewReport with this form
    // as parent. A caller giving its own function receives the reports instead.
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    // Trimming matters when there is no company name: the caption is then "EMP201" without the two
    // trailing spaces.
    setWindowTitle((QStringLiteral("EMP201  ") + companyName_).trimmed());
    pages = new QTabWidget(this);
    setUpEmpDetail();
    pages->addTab(empDetailPage, QStringLiteral("EMP Detail"));
    setUpAnnualReport();
    pages->addTab(annualReportPage, QStringLiteral("Annual Report"));
    setUpAnnualSummary();
    pages->addTab(annualSummaryPage, QStringLiteral("Annual Summary"));
    setUpReconDetail();
    pages->addTab(reconDetailPage, QStringLiteral("Recon Detail"));
    setUpReconSummary();
    pages->addTab(reconSummaryPage, QStringLiteral("Recon Summary"));
    // Needs the year pickers of all three annual pages, so it follows the last of the setup calls.
    coupleYearPickers();
    pages->setCurrentWidget(empDetailPage);
    // The tab signal names only the page being entered, so the page to be left has to be known
    // before the first change.
    leftPage_ = empDetailPage;
    // Connected after the tabs are in place, since adding the first tab to a QTabWidget already
    // changes the current page and would call pageChanged during the setup.
    connect(pages, &QTabWidget::currentChanged, this, &Emp201Form::pageChanged);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    // The casts hold because both builders create a QFrame and merely return it as a QWidget.
    comparePanel = static_cast<QFrame *>(buildComparePanel());
    monthPanel = static_cast<QFrame *>(buildMonthPanel());
}

// The page makes its own controls; this gives them names and keeps direct pointers to them in the
// form, then adds the two buttons that only this page has.
void Emp201Form::setUpEmpDetail()
{
    empDetailPage = new DeclarationPage(session_, data_.EMP_Detail, empDetailSetup(), this);
    empDetailPage->setObjectName(QStringLiteral("empDetailPage"));
    empDetailGrid = objectNamed(empDetailPage->grid, "empDetailGrid");
    empDetailNavigator = objectNamed(empDetailPage->navigator, "empDetailNavigator");
    empYearCheckBox = objectNamed(empDetailPage->filterBoxes[0], "empYearCheckBox");
    empMonthCheckBox = objectNamed(empDetailPage->filterBoxes[1], "empMonthCheckBox");
    empCodeCheckBox = objectNamed(empDetailPage->filterBoxes[2], "empCodeCheckBox");
    empPayrollCheckBox = objectNamed(empDetailPage->filterBoxes[3], "empPayrollCheckBox");
    // These casts are not checked at run time. The values must be a line edit at 0 and 3 and a
    // combo box at 1 and 2, so a change to the filters in empDetailSetup has to be carried through
    // here.
    empYearEdit =
        objectNamed(static_cast<QLineEdit *>(empDetailPage->filterValues[0]), "empYearEdit");
    empMonthCombo =
        objectNamed(static_cast<QComboBox *>(empDetailPage->filterValues[1]), "empMonthCombo");
    empCodeCombo =
        objectNamed(static_cast<QComboBox *>(empDetailPage->filterValues[2]), "empCodeCombo");
    empPayrollEdit =
        objectNamed(static_cast<QLineEdit *>(empDetailPage->filterValues[3]), "empPayrollEdit");
    printEmpDetailButton = objectNamed(empDetailPage->printButton, "printEmpDetailButton");
    deleteShownButton = new QPushButton(QStringLiteral("Delete Data In Table"), empDetailPage);
    deleteShownButton->setObjectName(QStringLiteral("deleteShownButton"));
    compareTotalsButton = new QPushButton(QStringLiteral("Compare Payroll Totals"), empDetailPage);
    compareTotalsButton->setObjectName(QStringLiteral("compareTotalsButton"));
    // Position 1 is right after the first item of the page's button row, and the next button goes
    // in at 2, so whatever followed that first item moves two places on.
    empDetailPage->buttons->insertWidget(1, deleteShownButton);
    empDetailPage->buttons->insertWidget(2, compareTotalsButton);
    connect(printEmpDetailButton, &QPushButton::clicked, this, &Emp201Form::printEmpDetail);
    connect(deleteShownButton, &QPushButton::clicked, this, &Emp201Form::deleteShownRows);
    connect(compareTotalsButton, &QPushButton::clicked, this, &Emp201Form::showComparePanel);
}

// Mirrors setUpEmpDetail for the reconciliation table, with the return filter at position 1 and
// the same unchecked casts, which depend on the order in reconDetailSetup.
void Emp201Form::setUpReconDetail()
{
    reconDetailPage = new DeclarationPage(session_, data_.Recon_Detail, reconDetailSetup(), this);
    reconDetailPage->setObjectName(QStringLiteral("reconDetailPage"));
    reconDetailGrid = objectNamed(reconDetailPage->grid, "reconDetailGrid");
    reconDetailNavigator = objectNamed(reconDetailPage->navigator, "reconDetailNavigator");
    reconYearCheckBox = objectNamed(reconDetailPage->filterBoxes[0], "reconYearCheckBox");
    reconReturnCheckBox = objectNamed(reconDetailPage->filterBoxes[1], "reconReturnCheckBox");
    reconCodeCheckBox = objectNamed(reconDetailPage->filterBoxes[2], "reconCodeCheckBox");
    reconPayrollCheckBox = objectNamed(reconDetailPage->filterBoxes[3], "reconPayrollCheckBox");
    reconYearEdit =
        objectNamed(static_cast<QLineEdit *>(reconDetailPage->filterValues[0]), "reconYearEdit");
    reconReturnCombo =
        objectNamed(static_cast<QComboBox *>(reconDetailPage->filterValues[1]), "reconReturnCombo");
    reconCodeCombo =
        objectNamed(static_cast<QComboBox *>(reconDetailPage->filterValues[2]), "reconCodeCombo");
    reconPayrollEdit =
        objectNamed(static_cast<QLineEdit *>(reconDetailPage->filterValues[3]), "reconPayrollEdit");
    printReconDetailButton = objectNamed(reconDetailPage->printButton, "printReconDetailButton");
    connect(printReconDetailButton, &QPushButton::clicked, this, &Emp201Form::printReconDetail);
}

// The compare panel lies over the grid, hidden until "Compare Payroll Totals".
QWidget *Emp201Form::buildComparePanel()
{
    // A child of the form and outside its layout, like the month panel, so it needs its own
    // background and the adjustSize below to be seen properly over a page.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("comparePanel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setAutoFillBackground(true);
    compareYearPicker = new YearPicker(session_.now().date(), panel);
    cancelCompareButton = new QPushButton(QStringLiteral("Cancel"), panel);
    exportCompareButton = new QPushButton(QStringLiteral("Export"), panel);
    // Hiding keeps the picker alive with its year, so the next opening starts from the year last
    // chosen.
    connect(cancelCompareButton, &QPushButton::clicked, panel, &QWidget::hide);
    connect(exportCompareButton, &QPushButton::clicked, this, &Emp201Form::exportCompareWorkbook);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancelCompareButton);
    buttons->addWidget(exportCompareButton);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("Select Financial Year"), panel));
    layout->addWidget(compareYearPicker);
    layout->addLayout(buttons);
    panel->adjustSize();
    panel->hide();
    return panel;
}

void Emp201Form::filterEMPDetail()
{
    empDetailPage->filter();
}

void Emp201Form::filterReconDetail()
{
    reconDetailPage->filter();
}

// Leaving a detail page takes its filter off.
void Emp201Form::pageChanged(int page)
{
    // Only the two detail pages have something to undo on leaving; the annual pages match neither
    // branch. The new page is remembered last, because the tests need the old one.
    if (leftPage_ == empDetailPage)
        empDetailPage->leave();
    else if (leftPage_ == reconDetailPage)
        reconDetailPage->leave();
    leftPage_ = pages->widget(page);
}

// The report is built from the same table object the page works on. Errors from building it and
// from the preview are both shown, since both run inside the guard.
void Emp201Form::printEmpDetail()
{
    showingErrors(session_.prompt,
                  [this] { preview_(empDetailReport(data_.EMP_Detail, companyName_)); });
}

void Emp201Form::printReconDetail()
{
    showingErrors(session_.prompt,
                  [this] { preview_(reconDetailReport(data_.Recon_Detail, companyName_)); });
}

void Emp201Form::deleteShownRows()
{
    // The rows are shown afresh outside the guard, so the grid is brought up to date even when the
    // deletion stopped with an error.
    showingErrors(session_.prompt, [this] { deleteShownDeclarations(session_, data_.EMP_Detail); });
    empDetailPage->showRows();
}

void Emp201Form::showComparePanel()
{
    centre(comparePanel);
}

// The panel shows in the middle of the form, over the page.
void Emp201Form::centre(QWidget *panel)
{
    // The position is relative to the form: a form 1000 wide with a panel of 200 puts it at 400. A
    // panel larger than the form gets a negative position and is cut off evenly on both sides.
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    panel->show();
    // The tab widget is a sibling of the panel, so raising is what guarantees that the panel lies
    // on top.
    panel->raise();
}

// The workbook of the year chosen on the compare panel.
void Emp201Form::exportCompareWorkbook()
{
    // Hidden before the work starts, so it is gone even when the export fails, unlike the month
    // panel, which stays open after an error.
    comparePanel->hide();
    showingErrors(session_.prompt, [this] {
        exportCompareReport(session_.databases, session_.programFolder,
                            QString::number(compareYearPicker->year()), opener_);
    });
}

// Accepting, rejecting and closing a visible dialog by its window button all end in done, which
// makes this the one place to take the filters off. The tables belong to the data module and
// outlive the form, so a filter left on would still narrow them for their next user.
void Emp201Form::done(int result)
{
    showingErrors(session_.prompt, [this] {
        clearFilter(data_.EMP_Detail);
        clearFilter(data_.Recon_Detail);
    });
    // Kept outside the guard so that the dialog closes even if clearing a filter raised an error.
    QDialog::done(result);
}

// Blocks until the form is closed, as exec runs its own event loop. The form lives on the stack,
// so it and its pages are gone when this returns. The empty braces choose the form's own preview.
void runEmp201(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent)
{
    Emp201Form form(session, data, opener, {}, parent);
    form.setWindowState(Qt::WindowMaximized);
    form.exec();
}

} // namespace velder
