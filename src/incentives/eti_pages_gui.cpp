// The ETI form's pages, in their order, and its menus.
#include "incentives/eti_form.h"

#include "core/help_links.h"
#include "core/session.h"
#include "data/data_module.h"
#include "incentives/eti_acceptance.h"
#include "incentives/eti_hidden_commands.h"
#include "incentives/eti_month_marks.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/grid_view_gui.h"
#include "platform/forms/record_grid_widget.h"
#include "platform/launcher/document_opener.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

using Shown = GridColumn::Shown;

GridColumn shown(const char *field, const char *title = nullptr, Shown how = Shown::Text)
{
    const QString name = QString::fromLatin1(field);
    return {name, title ? QString::fromLatin1(title) : name, how, 0, true};
}

GridColumn typed(const char *field, const char *title = nullptr)
{
    GridColumn column = shown(field, title);
    column.readOnly = false;
    return column;
}

QList<GridColumn> shownFields(std::initializer_list<const char *> fields)
{
    QList<GridColumn> columns;
    for (const char *field : fields)
        columns.append(shown(field));
    return columns;
}

const QString ProcedureText = QStringLiteral(
    "PROSEDURE\n"
    "Aanvanklik:\n"
    "1. Stel die ETI rekeninge op (ETI Account Setup): 'n \"1\" by die rekeninge wat vir ETI tel.\n"
    "2. Merk op die Employees blad die maande waarin 'n werker nie vir ETI kwalifiseer nie.\n"
    "3. Vul die minimum loon in.\n"
    "4. Hou die diensrekords (indiens- en ontslagdatums) korrek.\n"
    "Tydens die loonlopies: vul die ure gewerk in.\n"
    "Maandeliks:\n"
    "1. Pos al die periodes van die maand.\n"
    "2. Kliek \"Disable ETI for workers with no ID\".\n"
    "3. Vul die minimum loon in.\n"
    "4. Kliek \"Prepare ETI\", dan \"Process ETI\", dan \"Summarise\".\n"
    "5. Kontroleer die geel en groen syfers.\n"
    "6. Pos vanaf die blad \"ETI Corrections and POST ETI\".\n"
    "7. debtEmployees die verslag.");

const QString NoticeText = QStringLiteral(
    "DEELTYDSE WERKERS: vir 'n werker wat minder as 160 uur in 'n maand werk, word die ETI "
    "volgens die ure gewerk bereken. Vul dus die ure gewerk tydens elke loonlopie in.\n\n"
    "COVID19 VERLIGTING: vir die verligtingsmaande van 2020 het ander ETI bedrae gegeld; "
    "gebruik die knoppies van vorige jare slegs vir daardie maande.");

} // namespace

QTableView *EtiForm::grid(Table &table, const QList<GridColumn> &columns, bool editable)
{
    auto *model = new GridModel(PostCells{session_.prompt}, this);
    model->setTable(&table, columns);
    model->setEditable(editable);
    models_.append(model);
    auto *view = new QTableView(this);
    showGridModel(view, model);
    return view;
}

void EtiForm::buildPages()
{
    PageControl1 = new QTabWidget(this);
    const std::pair<QWidget *EtiForm::*, QWidget *(EtiForm::*)()> pages[] = {
        {&EtiForm::TabSheet3, &EtiForm::procedurePage},
        {&EtiForm::TabSheet8, &EtiForm::accountsPage},
        {&EtiForm::TabSheet7, &EtiForm::periodsPage},
        {&EtiForm::TabSheet1, &EtiForm::employeesPage},
        {&EtiForm::TabSheet2, &EtiForm::perPeriodPage},
        {&EtiForm::TabSheet9, &EtiForm::personalSummaryPage},
        {&EtiForm::TabSheet4, &EtiForm::paySheetSummaryPage},
        {&EtiForm::TabSheet6, &EtiForm::allEmployeesPage},
        {&EtiForm::TabSheet10, &EtiForm::correctionsPage},
        {&EtiForm::TabSheet11, &EtiForm::reportPage},
        {&EtiForm::TabSheet12, &EtiForm::videosPage},
        {&EtiForm::TabSheet5, &EtiForm::noticePage},
    };
    const QString captions[] = {
        QStringLiteral("Procedure / Prosedure vir die Covid19 Periode"),
        QStringLiteral("ETI Account Setup"),
        QStringLiteral("Pay Periods"),
        QStringLiteral("Employees"),
        QStringLiteral("Per Period Information"),
        QStringLiteral("Personal file summary"),
        QStringLiteral("Paysheet file summary"),
        QStringLiteral("Summary all Employees"),
        QStringLiteral("ETI Corrections and POST ETI"),
        QStringLiteral("Report"),
        QStringLiteral("Video Tutoriale"),
        QStringLiteral("PART TIME ETI NOTICE / COVID19 RELIEF NOTICE"),
    };
    int index = 0;
    for (const auto &[member, build] : pages) {
        QWidget *page = (this->*build)();
        this->*member = page;
        PageControl1->addTab(page, captions[index++]);
    }
    for (QWidget *hidden : {TabSheet2, TabSheet4})
        PageControl1->setTabVisible(PageControl1->indexOf(hidden), false);
}

QWidget *EtiForm::procedurePage()
{
    auto *page = new QWidget(this);
    Memo1 = new QPlainTextEdit(ProcedureText, page);
    Memo1->setReadOnly(true);
    auto *label21 = new QLabel(
        QStringLiteral("Verskilverslae kan getrek word sonder om weer voor te berei, tensy iets "
                       "sedertdien gepos is."),
        page);
    Button10 = button(QStringLiteral("Button10"), QStringLiteral("PREVIOUS YEAR - Enable  Emergency Covid"));
    Button11 = button(QStringLiteral("Button11"), QStringLiteral("TWO YEARS AGO -Enable Covid Relief ETI"));
    Button12 = button(QStringLiteral("Button12"), QStringLiteral("THREE YEARS AGO - Enable ETI limit R6000"));
    Button13 = button(QStringLiteral("Button13"), QStringLiteral("PREVIOUS YEAR 2021- PROCESS ETI"));
    BitBtn7 = button(QStringLiteral("BitBtn7"), QStringLiteral("Process ETI from Mar 2022"));
    connect(BitBtn7, &QPushButton::clicked, this, [this] { runRuleSet(etiRuleSetFromMarch2022()); });
    // Button10Click .. Button13Click: each enables one older rule set for this showing.
    const std::pair<QPushButton *, QPushButton *EtiForm::*> enabling[] = {
        {Button10, &EtiForm::Button9},
        {Button11, &EtiForm::Button6},
        {Button12, &EtiForm::Button8},
        {Button13, &EtiForm::BitBtn13},
    };
    for (const auto &[pressed, enabled] : enabling)
        connect(pressed, &QPushButton::clicked, this,
                [this, enabled] { (this->*enabled)->setEnabled(true); });
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Memo1, 1);
    layout->addWidget(label21);
    for (QPushButton *made : {Button10, Button11, Button12, Button13, BitBtn7})
        layout->addWidget(made, 0, Qt::AlignLeft);
    return page;
}

QWidget *EtiForm::accountsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("A \"1\" in the ETI column is required to take "
                                                "that account in consideration for ETI calculations."),
                                 page));
    layout->addWidget(grid(data_.accounts, shownFields({"No", "Beskrywing", "ETI"}), false), 1);
    return page;
}

QWidget *EtiForm::periodsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        grid(data_.periods,
             {shown("Periodenr"), shown("Begindatum", nullptr, Shown::Date),
              shown("Einddatum", nullptr, Shown::Date), shown("Opdateer")},
             false),
        1);
    return page;
}

QWidget *EtiForm::employeesPage()
{
    auto *page = new QWidget(this);
    QList<GridColumn> columns = {shown("Nommer"),
                                 shown("Van & voorletters"),
                                 shown("Posbenaming"),
                                 shown("Aktief"),
                                 shown("Ouderdom1"),
                                 shown("Datum indiens", nullptr, Shown::Date),
                                 shown("Datum ontslag", nullptr, Shown::Date),
                                 shown("Bklere9", "1Oct13")};
    for (int month = 0; month < 12; ++month) {
        GridColumn mark = shown("", nullptr);
        mark.field = MonthMarkFields[month];
        mark.title = MonthAbbreviations[month];
        mark.readOnly = false;
        columns.append(mark);
    }
    columns.append({typed("Oorpakgrootte", "EMonth"), typed("Bklere0", "PartTime")});
    DBGrid1 = grid(data_.employees, columns, true);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto *label9 = new QLabel(
        QStringLiteral("Mark those who do not qualify for ETI ONLY for the following reasons, with "
                       "a \"True\" per month : Related to Employer, not a RSA citizen,  or any other "
                       "rule except for age, employment date, years in service which Velder Lone "
                       "will outomatically account for."),
        page);
    label9->setWordWrap(true);
    BitBtn12 = button(QStringLiteral("BitBtn12"), QStringLiteral("RESET"));
    BitBtn6 = button(QStringLiteral("BitBtn6"), QStringLiteral("COPY"));
    ComboBox3 = new QComboBox(page);
    ComboBox4 = new QComboBox(page);
    for (QComboBox *months : {ComboBox3, ComboBox4})
        for (const QString &month : MonthAbbreviations)
            months->addItem(month);
    Button4 = button(QStringLiteral("Button4"), QStringLiteral("Calc EMonth"));
    connect(Button4, &QPushButton::clicked, this, &EtiForm::Button4Click);
    Button4->setEnabled(false);
    Button7 = button(QStringLiteral("Button7"), QStringLiteral("Button7"));
    Button7->setVisible(false);
    connect(Button7, &QPushButton::clicked, this, &EtiForm::Button7Click);
    connect(BitBtn12, &QPushButton::clicked, this, &EtiForm::BitBtn12Click);
    connect(BitBtn6, &QPushButton::clicked, this, &EtiForm::BitBtn6Click);

    auto *copy = new QHBoxLayout;
    copy->addWidget(new QLabel(QStringLiteral("COPY monthly setup "), page));
    copy->addWidget(new QLabel(QStringLiteral("From"), page));
    copy->addWidget(ComboBox3);
    copy->addWidget(new QLabel(QStringLiteral("To"), page));
    copy->addWidget(ComboBox4);
    copy->addWidget(BitBtn6);
    copy->addWidget(new QLabel(QStringLiteral("The selected TO month must follow the selected FROM month."), page));
    copy->addStretch();
    auto *more = new QHBoxLayout;
    more->addWidget(BitBtn12);
    more->addWidget(new QLabel(QStringLiteral("Jan - Dec"), page));
    more->addWidget(Button4);
    more->addWidget(new QLabel(QStringLiteral("Not required to run CALC EMonth anymore"), page));
    more->addWidget(Button7);
    more->addStretch();
    auto *partTime = new QHBoxLayout;
    partTime->addWidget(new QLabel(QStringLiteral("PartTime"), page));
    partTime->addWidget(new QLabel(QStringLiteral("Mark true if person is employed on a part time "
                                                  "basis. Nie seisoen werkers wat voldag werk nie."),
                                   page));
    partTime->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label9);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(more);
    layout->addLayout(copy);
    layout->addLayout(partTime);
    return page;
}

QWidget *EtiForm::perPeriodPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(grid(data_.etiSplit,
                           {shown("Klok"), shown("Periode"), shown("BeginDatum", nullptr, Shown::Date),
                            shown("EindDatum", nullptr, Shown::Date), shown("ETI"), shown("Gross"),
                            shown("HrsWorked"), shown("FullHours")},
                           false),
                      1);
    return page;
}

QWidget *EtiForm::personalSummaryPage()
{
    auto *page = new QWidget(this);
    auto *names = new GridModel(this);
    names->setTable(&data_.employees, shownFields({"Nommer", "Van & voorletters"}));
    DBGrid11 = new RecordGridWidget(
        names, data_.employees, [this](int row) { run([this, row] { data_.employees.setRecNo(row); }); },
        page);
    DBGrid11->setObjectName(QStringLiteral("DBGrid11"));
    DBGrid12 = grid(data_.etiReportOfEmployees,
                    {shown("Month"), shown("Minimum"), shown("StartPer"), shown("EndPer"),
                     shown("PerEndDate", nullptr, Shown::Date), shown("StartDate", nullptr, Shown::Date),
                     typed("DisQ"), typed("MNo"), typed("Hrs"), typed("FullHrs", "Dismissed"),
                     shown("Gross"), shown("Gross_m"), shown("ETI"), typed("ETI_m"),
                     shown("Difference")},
                    true);
    DBGrid12->setObjectName(QStringLiteral("DBGrid12"));
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(DBGrid11, 1);
    layout->addWidget(DBGrid12, 4);
    return page;
}

QWidget *EtiForm::paySheetSummaryPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(grid(data_.paySheet, shownFields({"Nommer", "Naam", "Betaal"}), false), 1);
    layout->addWidget(grid(data_.etiReport, fieldColumns(data_.etiReport), false), 3);
    return page;
}

QWidget *EtiForm::allEmployeesPage()
{
    auto *page = new QWidget(this);
    DBGrid7 = grid(data_.etiMonths,
                   {shown("Nommer"), shown("Maand"), shown("BPer"), shown("EPer"),
                    shown("ETI_per", "ETI"), shown("ETI_m", "ETI_new"), shown("Difference")},
                   false);
    DBGrid7->setObjectName(QStringLiteral("DBGrid7"));
    Edit1 = new QLineEdit(page);
    Edit2 = new QLineEdit(page);
    Edit7 = new QLineEdit(page);
    Edit8 = new QLineEdit(page);
    Edit9 = new QLineEdit(page);
    Edit1->setStyleSheet(QStringLiteral("background: lime;"));
    Edit2->setStyleSheet(QStringLiteral("background: yellow;"));
    Edit7->setStyleSheet(QStringLiteral("background: aqua;"));
    BitBtn5 = button(QStringLiteral("BitBtn5"), QStringLiteral("Summarize"));
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("CALC2"));
    connect(BitBtn5, &QPushButton::clicked, this, &EtiForm::BitBtn5Click);
    connect(Button1, &QPushButton::clicked, this, &EtiForm::Button1Click);
    Button8 = button(QStringLiteral("Button8"), QStringLiteral("ETI Calc R6000 Limit"));
    Button6 = button(QStringLiteral("Button6"),
                     QStringLiteral("ONLY FOR COVID RELIEF  : Process ETI Apr2020-Jul2020"));
    Button9 = button(QStringLiteral("Button9"),
                     QStringLiteral("ONLY FOR COVID RELIEF  : Process ETI Aug2021-Nov2021"));
    BitBtn13 = button(QStringLiteral("BitBtn13"), QStringLiteral("Process ETI "));
    connect(Button8, &QPushButton::clicked, this, [this] { runRuleSet(etiRuleSetR6000()); });
    connect(BitBtn13, &QPushButton::clicked, this, [this] { runRuleSet(etiRuleSet2021()); });
    connect(Button6, &QPushButton::clicked, this, [this] { runRelief(etiRelief2020()); });
    connect(Button9, &QPushButton::clicked, this, [this] { runRelief(etiRelief2021()); });
    for (QPushButton *older : {Button8, Button6, Button9, BitBtn13})
        older->setEnabled(false);
    Memo3 = new QPlainTextEdit(page);
    Memo3->setObjectName(QStringLiteral("Memo3"));

    auto *totals = new QFormLayout;
    totals->addRow(QStringLiteral("Total ETI Pay Period based"), Edit1);
    totals->addRow(QStringLiteral("Total ETI Monthly based"), Edit2);
    totals->addRow(QStringLiteral("Difference"), Edit7);
    totals->addRow(QStringLiteral("Dubbel check"), Edit8);
    totals->addRow(QString(), Edit9);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *made : {BitBtn5, Button1})
        buttons->addWidget(made);
    buttons->addWidget(new QLabel(
        QStringLiteral("Slegs vir gebruik vir ou ETI berekeninge van vorige jare"), page));
    for (QPushButton *made : {Button8, Button6, Button9, BitBtn13})
        buttons->addWidget(made);
    buttons->addStretch();
    auto *notes = new QVBoxLayout;
    auto *label36 = new QLabel(
        QStringLiteral("Make sure that the number of months qualified for ETI in previous employment "
                       "periods has been completed before PREPARE ETI. Ignore the current or latest "
                       "employment period. account. See the Employees page - Emonth field."),
        page);
    label36->setWordWrap(true);
    notes->addWidget(label36);
    notes->addWidget(new QLabel(QStringLiteral("Click on \"CALC EMonth\" to determine EMonth"), page));
    notes->addWidget(Memo3, 1);
    auto *layout = new QGridLayout(page);
    layout->addWidget(DBGrid7, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addLayout(totals, 1, 0);
    layout->addLayout(notes, 1, 1);
    return page;
}

QWidget *EtiForm::correctionsPage()
{
    auto *page = new QWidget(this);
    auto *boxes = new QFormLayout;
    const std::pair<QLineEdit *EtiForm::*, const QString &> edits[] = {
        {&EtiForm::Edit3, FirstMonthCaption},
        {&EtiForm::Edit4, LastMonthCaption},
        {&EtiForm::Edit5, FirstEmployeeCaption},
        {&EtiForm::Edit6, LastEmployeeCaption},
    };
    for (const auto &[member, label] : edits) {
        auto *box = new QLineEdit(QStringLiteral("0"), page);
        this->*member = box;
        boxes->addRow(label, box);
    }
    RadioButton1 = new QRadioButton(QStringLiteral("New month ETI Update"), page);
    RadioButton2 = new QRadioButton(QStringLiteral("Correction on ETI"), page);
    RadioButton1->setChecked(true);
    BitBtn3 = button(QStringLiteral("BitBtn3"),
                     QStringLiteral("Post or Adjust  ETI  for employees and months selected above"));
    connect(BitBtn3, &QPushButton::clicked, this, &EtiForm::BitBtn3Click);
    Panel6 = new QWidget(page);
    ComboBox2 = new QComboBox(Panel6);
    for (int month = 1; month <= 12; ++month)
        ComboBox2->addItem(QString::number(month));
    BitBtn14 = button(QStringLiteral("BitBtn14"), QStringLiteral("Post ETI"));
    connect(BitBtn14, &QPushButton::clicked, this, &EtiForm::BitBtn14Click);
    auto *hidden = new QHBoxLayout(Panel6);
    hidden->addWidget(ComboBox2);
    hidden->addWidget(BitBtn14);
    Panel6->setVisible(false);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(boxes);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    layout->addWidget(BitBtn3, 0, Qt::AlignLeft);
    layout->addWidget(Panel6);
    layout->addStretch();
    return page;
}

QWidget *EtiForm::reportPage()
{
    auto *page = new QWidget(this);
    ComboBox1 = new QComboBox(page);
    for (int month = 1; month <= 12; ++month)
        ComboBox1->addItem(QString::number(month));
    ComboBox1->setCurrentIndex(-1);
    Button3 = button(QStringLiteral("Button3"), QStringLiteral("Generate Report"));
    Button3->setToolTip(QStringLiteral("Prepared but did not post or have any corrections"));
    Button3->setEnabled(false);
    BitBtn9 = button(QStringLiteral("BitBtn9"), QStringLiteral("GENERATE REPORT"));
    BitBtn9->setVisible(false);
    BitBtn8 = button(QStringLiteral("BitBtn8"), QStringLiteral("PRINT REPORT"));
    Button5 = button(QStringLiteral("Button5"), QStringLiteral("Export to CSV"));
    Button14 = button(QStringLiteral("Button14"), QStringLiteral("ETI Query Report"));
    connectReportButtons();
    ProgressBar2 = new QProgressBar(page);
    ProgressBar2->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ComboBox1);
    for (QPushButton *made : {Button3, BitBtn9, BitBtn8, Button5, Button14})
        buttons->addWidget(made);
    buttons->addWidget(ProgressBar2);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(grid(data_.etiReportSummary,
                           {shown("No"), shown("Name"), shown("IDNumber"),
                            shown("StartDate", nullptr, Shown::Date),
                            shown("BirthDate", nullptr, Shown::Date), shown("Month"), shown("Gross"),
                            shown("ETI"), shown("HrsWorked"), shown("FullHours"), shown("Taxnumber")},
                           false),
                      1);
    return page;
}

QWidget *EtiForm::videosPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    const std::pair<QPushButton *EtiForm::*, const char *> videos[] = {
        {&EtiForm::SpeedButton1, "ETI Aanvanklike Setup"},
        {&EtiForm::SpeedButton2, "ETI Tydens Lone"},
        {&EtiForm::SpeedButton3, "ETI Procedure"},
        {&EtiForm::SpeedButton4, "ETI Corrections"},
    };
    int video = 0;
    for (const auto &[member, label] : videos) {
        ++video;
        QPushButton *play = button(QStringLiteral("SpeedButton%1").arg(video), QStringLiteral("\u25B6"));
        this->*member = play;
        connect(play, &QPushButton::clicked, this, [this, video] {
            opener_.openAddress(etiTutorialAddress(session_.ProgramFolder, video));
        });
        layout->addWidget(play, video, 0);
        layout->addWidget(new QLabel(QString::fromLatin1(label), page), video, 1);
    }
    layout->setRowStretch(video + 1, 1);
    layout->setColumnStretch(2, 1);
    return page;
}

QWidget *EtiForm::noticePage()
{
    auto *page = new QWidget(this);
    Memo2 = new QPlainTextEdit(NoticeText, page);
    Memo2->setReadOnly(true);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Memo2);
    return page;
}

void EtiForm::buildMenus()
{
    // The older month-by-month commands: hidden and shown by nothing.
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setVisible(false);
    QMenu *prepare = MainMenu1->addMenu(QStringLiteral("Prepare ETI"));
    for (const char *month : {"January", "February", "March", "April", "June", "July", "August",
                              "September", "October", "November", "December"})
        prepare->addAction(QString::fromLatin1(month));
    connect(prepare->actions().first(), &QAction::triggered, this, &EtiForm::January1Click);
    for (const char *menu : {"Process ETI", "Update ETI", "Reports"})
        MainMenu1->addMenu(QString::fromLatin1(menu));
    // Attached to no control.
    PopupMenu1 = new QMenu(this);
    const std::pair<const char *, StartDateChoice> startDates[] = {
        {"Make Start Date the First Employment Date", StartDateChoice::FirstEmployment},
        {"Make Start Date the Last Employment Date", StartDateChoice::LastEmployment},
        {"Make Start Date the First Employment Date after 1 Oct 2013",
         StartDateChoice::FirstAfterOctober2013},
    };
    for (const auto &[caption, choice] : startDates)
        connect(PopupMenu1->addAction(QString::fromLatin1(caption)), &QAction::triggered, this,
                [this, choice] { run([this, choice] { setStartDates(session_, data_, choice); }); });
    PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction(QStringLiteral("EnableReport"));
    PopupMenu2->addAction(QStringLiteral("DisableReport"));
}

} // namespace velder
