// The EMP201 history's pages, panel and printouts.
#include "returns/emp201_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/filter.h"
#include "platform/forms/form_pieces_gui.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/forms/year_picker_gui.h"
#include "returns/compare_report.h"
#include "returns/declaration_deletion.h"
#include "returns/declaration_page_gui.h"
#include "returns/declaration_reports.h"
#include "returns/emp201_company.h"
#include "returns/emp_month.h"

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

QList<GridColumn> columnsOf(std::initializer_list<ShownField> fields)
{
    QList<GridColumn> columns;
    for (const ShownField &field : fields)
        columns.append({QString::fromLatin1(field.name), QString::fromLatin1(field.name),
                        field.shown, field.width});
    return columns;
}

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
    setup.firstTypedColumn = 9;
    setup.filters = {{{"FinYear", "Year", {}},
                      {"Month", "Month", empMonths()},
                      {"Code", "Code", Codes},
                      {"Payroll", "Payroll", {}}}};
    return setup;
}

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

void clearFilter(Table &rows)
{
    rows.setFilter(Filter());
    rows.setFiltered(false);
}

} // namespace

Emp201Form::Emp201Form(Session &session, DataModule &data, DocumentOpener &opener,
                         ReportPreview preview, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener),
      preview_(std::move(preview)), companyName_(emp201CompanyName(session)),
      declarationsOpen_(data.EMP_Detail), reconciliationsOpen_(data.Recon_Detail)
{
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    setWindowTitle((QStringLiteral("EMP201  ") + companyName_).trimmed());
    PageControl1 = new QTabWidget(this);
    setUpEmpDetail();
    PageControl1->addTab(TabSheet1, QStringLiteral("EMP Detail"));
    setUpAnnualReport();
    PageControl1->addTab(TabSheet2, QStringLiteral("Annual Report"));
    setUpAnnualSummary();
    PageControl1->addTab(TabSheet3, QStringLiteral("Annual Summary"));
    setUpReconDetail();
    PageControl1->addTab(TabSheet4, QStringLiteral("Recon Detail"));
    setUpReconSummary();
    PageControl1->addTab(TabSheet5, QStringLiteral("Recon Summary"));
    coupleYearPickers();
    PageControl1->setCurrentWidget(TabSheet1);
    leftPage_ = TabSheet1;
    connect(PageControl1, &QTabWidget::currentChanged, this, &Emp201Form::pageChanged);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    Panel7 = static_cast<QFrame *>(buildComparePanel());
    Panel6 = static_cast<QFrame *>(buildMonthPanel());
}

void Emp201Form::setUpEmpDetail()
{
    TabSheet1 = new DeclarationPage(session_, data_.EMP_Detail, empDetailSetup(), this);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    DBGrid1 = objectNamed(TabSheet1->Grid, "DBGrid1");
    DBNavigator1 = objectNamed(TabSheet1->Navigator, "DBNavigator1");
    CheckBox1 = objectNamed(TabSheet1->Boxes[0], "CheckBox1");
    CheckBox2 = objectNamed(TabSheet1->Boxes[1], "CheckBox2");
    CheckBox3 = objectNamed(TabSheet1->Boxes[2], "CheckBox3");
    CheckBox4 = objectNamed(TabSheet1->Boxes[3], "CheckBox4");
    Edit1 = objectNamed(static_cast<QLineEdit *>(TabSheet1->Values[0]), "Edit1");
    ComboBox1 = objectNamed(static_cast<QComboBox *>(TabSheet1->Values[1]), "ComboBox1");
    ComboBox2 = objectNamed(static_cast<QComboBox *>(TabSheet1->Values[2]), "ComboBox2");
    Edit2 = objectNamed(static_cast<QLineEdit *>(TabSheet1->Values[3]), "Edit2");
    SpeedButton1 = objectNamed(TabSheet1->PrintButton, "SpeedButton1");
    SpeedButton12 = new QPushButton(QStringLiteral("Delete Data In Table"), TabSheet1);
    SpeedButton12->setObjectName(QStringLiteral("SpeedButton12"));
    SpeedButton13 = new QPushButton(QStringLiteral("Compare Payroll Totals"), TabSheet1);
    SpeedButton13->setObjectName(QStringLiteral("SpeedButton13"));
    TabSheet1->Buttons->insertWidget(1, SpeedButton12);
    TabSheet1->Buttons->insertWidget(2, SpeedButton13);
    connect(SpeedButton1, &QPushButton::clicked, this, &Emp201Form::SpeedButton1Click);
    connect(SpeedButton12, &QPushButton::clicked, this, &Emp201Form::SpeedButton12Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &Emp201Form::SpeedButton13Click);
}

void Emp201Form::setUpReconDetail()
{
    TabSheet4 = new DeclarationPage(session_, data_.Recon_Detail, reconDetailSetup(), this);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    DBGrid4 = objectNamed(TabSheet4->Grid, "DBGrid4");
    DBNavigator4 = objectNamed(TabSheet4->Navigator, "DBNavigator4");
    CheckBox5 = objectNamed(TabSheet4->Boxes[0], "CheckBox5");
    CheckBox6 = objectNamed(TabSheet4->Boxes[1], "CheckBox6");
    CheckBox7 = objectNamed(TabSheet4->Boxes[2], "CheckBox7");
    CheckBox8 = objectNamed(TabSheet4->Boxes[3], "CheckBox8");
    Edit3 = objectNamed(static_cast<QLineEdit *>(TabSheet4->Values[0]), "Edit3");
    ComboBox3 = objectNamed(static_cast<QComboBox *>(TabSheet4->Values[1]), "ComboBox3");
    ComboBox4 = objectNamed(static_cast<QComboBox *>(TabSheet4->Values[2]), "ComboBox4");
    Edit4 = objectNamed(static_cast<QLineEdit *>(TabSheet4->Values[3]), "Edit4");
    SpeedButton6 = objectNamed(TabSheet4->PrintButton, "SpeedButton6");
    connect(SpeedButton6, &QPushButton::clicked, this, &Emp201Form::SpeedButton6Click);
}

// Panel7 lies over the grid, hidden until "Compare Payroll Totals".
QWidget *Emp201Form::buildComparePanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel7"));
    panel->setFrameShape(QFrame::Panel);
    panel->setAutoFillBackground(true);
    DatePicker4 = new YearPicker(session_.now().date(), panel);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), panel);
    BitBtn2 = new QPushButton(QStringLiteral("Export"), panel);
    connect(BitBtn1, &QPushButton::clicked, panel, &QWidget::hide);
    connect(BitBtn2, &QPushButton::clicked, this, &Emp201Form::BitBtn2Click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("Select Financial Year"), panel));
    layout->addWidget(DatePicker4);
    layout->addLayout(buttons);
    panel->adjustSize();
    panel->hide();
    return panel;
}

void Emp201Form::FilterEMPDetail()
{
    TabSheet1->filter();
}

void Emp201Form::FilterReconDetail()
{
    TabSheet4->filter();
}

// Leaving a detail page (TabSheet1Exit, TabSheet4Exit) takes its filter off.
void Emp201Form::pageChanged(int page)
{
    if (leftPage_ == TabSheet1)
        TabSheet1->leave();
    else if (leftPage_ == TabSheet4)
        TabSheet4->leave();
    leftPage_ = PageControl1->widget(page);
}

void Emp201Form::SpeedButton1Click()
{
    showingErrors(session_.prompt,
                  [this] { preview_(empDetailReport(data_.EMP_Detail, companyName_)); });
}

void Emp201Form::SpeedButton6Click()
{
    showingErrors(session_.prompt,
                  [this] { preview_(reconDetailReport(data_.Recon_Detail, companyName_)); });
}

void Emp201Form::SpeedButton12Click()
{
    showingErrors(session_.prompt, [this] { deleteShownDeclarations(session_, data_.EMP_Detail); });
    TabSheet1->showRows();
}

void Emp201Form::SpeedButton13Click()
{
    centre(Panel7);
}

// The panel shows in the middle of the form, over the page.
void Emp201Form::centre(QWidget *panel)
{
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    panel->show();
    panel->raise();
}

// The workbook of the year chosen on Panel7.
void Emp201Form::BitBtn2Click()
{
    Panel7->hide();
    showingErrors(session_.prompt, [this] {
        exportCompareReport(session_.databases, session_.ProgramFolder,
                            QString::number(DatePicker4->year()), opener_);
    });
}

void Emp201Form::done(int result)
{
    showingErrors(session_.prompt, [this] {
        clearFilter(data_.EMP_Detail);
        clearFilter(data_.Recon_Detail);
    });
    QDialog::done(result);
}

void runEmp201(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent)
{
    Emp201Form form(session, data, opener, {}, parent);
    form.setWindowState(Qt::WindowMaximized);
    form.exec();
}

} // namespace velder
