// The ETI form's pages, in their order, and its menus.
#include "incentives/etiform/eti_form.h"

#include "core/help_links.h"
#include "core/session.h"
#include "data/data_module.h"
#include "incentives/etiform/eti_hidden_commands.h"
#include "incentives/etiform/eti_month_marks.h"
#include "incentives/etiposting/eti_acceptance.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/i18n/texts.h"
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

// Builds a read-only column. Without a title the field's own name becomes the heading, so
// shown("Klok") is headed Klok while shown("Bklere9", "1Oct13") reads Bklere9 under the heading
// 1Oct13.
GridColumn shown(const char *field, const char *title = nullptr, Shown how = Shown::Text)
{
    const QString name = QString::fromLatin1(field);
    return {name, title ? QString::fromLatin1(title) : name, how, 0, true};
}

// Takes the column that shown() makes and lifts its read-only flag. The pages use such columns
// only in grids that are themselves built with `editable` true, so the two settings go together.
GridColumn typed(const char *field, const char *title = nullptr)
{
    GridColumn column = shown(field, title);
    column.readOnly = false;
    return column;
}

// A shorthand for plain text columns headed by their field names. A list that needs a date format,
// another heading or a column open to typing has to be written out with shown() and typed()
// instead.
QList<GridColumn> shownFields(std::initializer_list<const char *> fields)
{
    QList<GridColumn> columns;
    for (const char *field : fields)
        columns.append(shown(field));
    return columns;
}

// The same steps as ProcedureEnglish, in the same order. procedurePage shows one of the two, so a
// change in one text has to be made in the other, and the page names quoted here have to follow
// the captions in buildPages.
const QString ProcedureAfrikaans = QStringLiteral(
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
    "7. Druk die verslag.");

const QString ProcedureEnglish = QStringLiteral(
    "PROCEDURE\n"
    "At the start:\n"
    "1. Set up the ETI accounts (ETI Account Setup): a \"1\" at the accounts that count for ETI.\n"
    "2. Mark on the Employees page the months in which a worker does not qualify for ETI.\n"
    "3. Fill in the minimum wage.\n"
    "4. Keep the service records (dates of employment and dismissal) correct.\n"
    "During the pay runs: fill in the hours worked.\n"
    "Monthly:\n"
    "1. Post all the periods of the month.\n"
    "2. Click \"Disable ETI for workers with no ID\".\n"
    "3. Fill in the minimum wage.\n"
    "4. Click \"Prepare ETI\", then \"Process ETI\", then \"Summarise\".\n"
    "5. Check the yellow and green figures.\n"
    "6. Post from the page \"ETI Corrections and POST ETI\".\n"
    "7. Print the report.");

// Shown whatever the session's language is: noticePage passes this text straight to its memo,
// without the choice between two texts that procedurePage makes.
const QString NoticeText = QStringLiteral(
    "DEELTYDSE WERKERS: vir 'n werker wat minder as 160 uur in 'n maand werk, word die ETI "
    "volgens die ure gewerk bereken. Vul dus die ure gewerk tydens elke loonlopie in.\n\n"
    "COVID19 VERLIGTING: vir die verligtingsmaande van 2020 het ander ETI bedrae gegeld; "
    "gebruik die knoppies van vorige jare slegs vir daardie maande.");

} // namespace

// Makes the model and the view for one table. Both start as children of the form; the view moves
// to its page when the caller adds it to that page's layout, while the model stays with the form
// and so outlives any single page. Object names are left to the caller, which sets them only on
// some grids.
QTableView *EtiForm::grid(Table &table, const QList<GridColumn> &columns, bool editable)
{
    auto *model = new GridModel(PostCells{session_.prompt}, this);
    model->setTable(&table, columns);
    model->setEditable(editable);
    // Keeps the model within the form's reach after this method returns, since callers get only
    // the view back.
    models_.append(model);
    auto *view = new QTableView(this);
    showGridModel(view, model);
    return view;
}

// Each page method makes its own widgets, stores the ones needed later in the form's members and
// returns the finished page. The members are therefore unset until this method has run, and those
// of a later page are still unset while an earlier page is being built.
void EtiForm::buildPages()
{
    pageTabs = new QTabWidget(this);
    // Each entry pairs the member that will hold a page with the method that builds it. The order
    // here is both the order of building and the order of the tabs.
    const std::pair<QWidget * EtiForm::*, QWidget *(EtiForm::*)()> pages[] = {
        {&EtiForm::procedureTab, &EtiForm::procedurePage},
        {&EtiForm::accountsTab, &EtiForm::accountsPage},
        {&EtiForm::periodsTab, &EtiForm::periodsPage},
        {&EtiForm::employeesTab, &EtiForm::employeesPage},
        {&EtiForm::perPeriodTab, &EtiForm::perPeriodPage},
        {&EtiForm::personalSummaryTab, &EtiForm::personalSummaryPage},
        {&EtiForm::paySheetSummaryTab, &EtiForm::paySheetSummaryPage},
        {&EtiForm::allEmployeesTab, &EtiForm::allEmployeesPage},
        {&EtiForm::correctionsTab, &EtiForm::correctionsPage},
        {&EtiForm::reportTab, &EtiForm::reportPage},
        {&EtiForm::videosTab, &EtiForm::videosPage},
        {&EtiForm::noticeTab, &EtiForm::noticePage},
    };
    // Matched to `pages` by position alone: the entry at index 3, Employees, belongs to
    // employeesPage. A page added, moved or removed above needs the same change here, and with too
    // few captions the loop would read past the end of this array.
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
        // The page is built completely before it is stored and added. addTab then hands it to the
        // tab widget, although the page method created it as a child of the form.
        QWidget *page = (this->*build)();
        this->*member = page;
        pageTabs->addTab(page, captions[index++]);
    }
    // These two pages are built like the others and only their tabs are hidden, so their members
    // and grids exist. The index is looked up from the widget, which keeps this right when the
    // order of the pages changes, but it has to come after addTab, because indexOf gives -1 for a
    // page not yet added.
    for (QWidget *hidden : {perPeriodTab, paySheetSummaryTab})
        pageTabs->setTabVisible(pageTabs->indexOf(hidden), false);
}

QWidget *EtiForm::procedurePage()
{
    auto *page = new QWidget(this);
    // The language is read once, when the page is built; nothing in this method swaps the text
    // afterwards.
    procedureMemo =
        new QPlainTextEdit(pick(session_.english, ProcedureAfrikaans, ProcedureEnglish), page);
    procedureMemo->setReadOnly(true);
    auto *redoNote = new QLabel(
        QStringLiteral("Verskilverslae kan getrek word sonder om weer voor te berei, tensy iets "
                       "sedertdien gepos is."),
        page);
    // button() is given a name and a caption but no page. The buttons become children of this page
    // when its layout takes them at the end of the method, so one left out of that loop would not
    // appear in the layout.
    enableRelief2021Button = button(QStringLiteral("enableRelief2021Button"),
                                    QStringLiteral("PREVIOUS YEAR - Enable  Emergency Covid"));
    enableRelief2020Button = button(QStringLiteral("enableRelief2020Button"),
                                    QStringLiteral("TWO YEARS AGO -Enable Covid Relief ETI"));
    enableR6000Button = button(QStringLiteral("enableR6000Button"),
                               QStringLiteral("THREE YEARS AGO - Enable ETI limit R6000"));
    enable2021Button = button(QStringLiteral("enable2021Button"),
                              QStringLiteral("PREVIOUS YEAR 2021- PROCESS ETI"));
    processFromMarch2022Button = button(QStringLiteral("processFromMarch2022Button"),
                                        QStringLiteral("Process ETI from Mar 2022"));
    // This rule set needs no enabling step: a click runs it at once. The other four buttons of
    // this page only unlock a button on the page of all employees, which then does the work.
    connect(processFromMarch2022Button, &QPushButton::clicked, this,
            [this] { runRuleSet(etiRuleSetFromMarch2022()); });
    // Each enables one older rule set for this showing.
    const std::pair<QPushButton *, QPushButton * EtiForm::*> enabling[] = {
        {enableRelief2021Button, &EtiForm::relief2021Button},
        {enableRelief2020Button, &EtiForm::relief2020Button},
        {enableR6000Button, &EtiForm::r6000Button},
        {enable2021Button, &EtiForm::process2021Button},
    };
    // The target is held as a pointer to member and looked up at the click. At this point the
    // older buttons do not exist yet, because allEmployeesPage runs later, so capturing their
    // present values would capture unset pointers. The init-capture copies the member pointer out
    // of the structured binding, which C++17 does not let a lambda capture directly.
    for (const auto &[pressed, enabled] : enabling)
        connect(pressed, &QPushButton::clicked, this,
                [this, enabled = enabled] { (this->*enabled)->setEnabled(true); });
    auto *layout = new QVBoxLayout(page);
    // The stretch of 1 gives the memo all spare height; the note and the buttons keep their
    // natural size below it.
    layout->addWidget(procedureMemo, 1);
    layout->addWidget(redoNote);
    for (QPushButton *made : {enableRelief2021Button, enableRelief2020Button, enableR6000Button,
                              enable2021Button, processFromMarch2022Button})
        layout->addWidget(made, 0, Qt::AlignLeft);
    return page;
}

QWidget *EtiForm::accountsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("A \"1\" in the ETI column is required to take "
                                  "that account in consideration for ETI calculations."),
                   page));
    // The grid is not editable, so the "1" that the label asks for can be seen here but not typed
    // here.
    layout->addWidget(grid(data_.accounts, shownFields({"No", "Beskrywing", "ETI"}), false), 1);
    return page;
}

QWidget *EtiForm::periodsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    // The two date fields are marked Shown::Date and the other two keep the default text form. The
    // column list is written out because shownFields() cannot carry that choice.
    layout->addWidget(grid(data_.periods,
                           {shown("Periodenr"), shown("Begindatum", nullptr, Shown::Date),
                            shown("Einddatum", nullptr, Shown::Date), shown("Opdateer")},
                           false),
                      1);
    return page;
}

// Puts the employee master in one editable grid, with the commands over the month marks below it.
// What can be typed is decided per column: the first eight are for reading, while the twelve
// marks, EMonth and PartTime are open.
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
        // shown() takes a plain C string while the month arrays hold QStrings, so an empty column
        // is made first and then filled in. For month 9 the field becomes Tool0 and the heading
        // Oct; the loop relies on both arrays running from January to December.
        GridColumn mark = shown("", nullptr);
        mark.field = MonthMarkFields[month];
        mark.title = MonthAbbreviations[month];
        mark.readOnly = false;
        columns.append(mark);
    }
    // The headings bear no likeness to the field names: what the user sees as EMonth is stored in
    // Oorpakgrootte, and PartTime in Bklere0. Searching the code for the caption alone will not
    // find the other uses of the field.
    columns.append({typed("Oorpakgrootte", "EMonth"), typed("Bklere0", "PartTime")});
    employeesGrid = grid(data_.employees, columns, true);
    employeesGrid->setObjectName(QStringLiteral("employeesGrid"));
    auto *marksNote = new QLabel(
        QStringLiteral(
            "Mark those who do not qualify for ETI ONLY for the following reasons, with "
            "a \"True\" per month : Related to Employer, not a RSA citizen,  or any other "
            "rule except for age, employment date, years in service which Velder Lone "
            "will outomatically account for."),
        page);
    marksNote->setWordWrap(true);
    resetMarksButton = button(QStringLiteral("resetMarksButton"), QStringLiteral("RESET"));
    copyMarksButton = button(QStringLiteral("copyMarksButton"), QStringLiteral("COPY"));
    copyFromComboBox = new QComboBox(page);
    copyToComboBox = new QComboBox(page);
    // Both lists get the months in calendar order, so an item's index is its month number less
    // one: Jan is 0 and Dec is 11. Qt selects the first item added to an empty list, so both start
    // on Jan, a pair that copyMonthMarks does not accept as following.
    for (QComboBox *months : {copyFromComboBox, copyToComboBox})
        for (const QString &month : MonthAbbreviations)
            months->addItem(month);
    calcEMonthButton = button(QStringLiteral("calcEMonthButton"), QStringLiteral("Calc EMonth"));
    connect(calcEMonthButton, &QPushButton::clicked, this, &EtiForm::calculateEMonths);
    calcEMonthButton->setEnabled(false);
    prepareTablesButton =
        button(QStringLiteral("prepareTablesButton"), QStringLiteral("prepareTablesButton"));
    // Hidden, though still placed in the layout and connected, so that only a click made from code
    // reaches prepareEtiTables by way of this button.
    prepareTablesButton->setVisible(false);
    connect(prepareTablesButton, &QPushButton::clicked, this, &EtiForm::prepareEtiTables);
    // These are the form's own methods, not the free functions of the same names. The free
    // functions need the session and the data, and copying also needs two month numbers, none of
    // which a clicked signal carries.
    connect(resetMarksButton, &QPushButton::clicked, this, &EtiForm::resetMonthMarks);
    connect(copyMarksButton, &QPushButton::clicked, this, &EtiForm::copyMonthMarks);

    // The row layouts are made without a parent and are taken over by the page's layout through
    // addLayout at the end. Until then their labels and lists already belong to the page, because
    // it is passed as their parent.
    auto *copy = new QHBoxLayout;
    copy->addWidget(new QLabel(QStringLiteral("COPY monthly setup "), page));
    copy->addWidget(new QLabel(QStringLiteral("From"), page));
    copy->addWidget(copyFromComboBox);
    copy->addWidget(new QLabel(QStringLiteral("To"), page));
    copy->addWidget(copyToComboBox);
    copy->addWidget(copyMarksButton);
    // States the rule that the copy command itself enforces. The two lists do not restrict each
    // other, so any pair can be picked and the check happens only when the copy runs.
    copy->addWidget(new QLabel(
        QStringLiteral("The selected TO month must follow the selected FROM month."), page));
    copy->addStretch();
    auto *more = new QHBoxLayout;
    more->addWidget(resetMarksButton);
    more->addWidget(new QLabel(QStringLiteral("Jan - Dec"), page));
    more->addWidget(calcEMonthButton);
    more->addWidget(new QLabel(QStringLiteral("Not required to run CALC EMonth anymore"), page));
    more->addWidget(prepareTablesButton);
    more->addStretch();
    auto *partTime = new QHBoxLayout;
    partTime->addWidget(new QLabel(QStringLiteral("PartTime"), page));
    partTime->addWidget(
        new QLabel(QStringLiteral("Mark true if person is employed on a part time "
                                  "basis. Nie seisoen werkers wat voldag werk nie."),
                   page));
    partTime->addStretch();
    // Fixes the order from top to bottom: the note, the grid with all spare height, the reset row,
    // the copy row and the part-time row. This differs from the order in which the rows were made
    // above.
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(marksNote);
    layout->addWidget(employeesGrid, 1);
    layout->addLayout(more);
    layout->addLayout(copy);
    layout->addLayout(partTime);
    return page;
}

// Lists the rows of the ETI split, read-only. buildPages hides this page's tab but still calls
// this method, so the table's fields named here have to stay valid although the user does not see
// the grid.
QWidget *EtiForm::perPeriodPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        grid(data_.etiSplit,
             {shown("Klok"), shown("Periode"), shown("BeginDatum", nullptr, Shown::Date),
              shown("EindDatum", nullptr, Shown::Date), shown("ETI"), shown("Gross"),
              shown("HrsWorked"), shown("FullHours")},
             false),
        1);
    return page;
}

// Two grids side by side: the employees on the left for choosing, the month rows of the ETI report
// on the right for reading and correcting. The left one moves the record of the employee table,
// and the right one has its own table, etiReportOfEmployees.
QWidget *EtiForm::personalSummaryPage()
{
    auto *page = new QWidget(this);
    // Made directly rather than through grid(), because RecordGridWidget takes the model itself.
    // It is therefore not appended to models_, and work done over that list does not include it.
    auto *names = new GridModel(this);
    names->setTable(&data_.employees, shownFields({"Nommer", "Van & voorletters"}));
    // A chosen row moves the cursor of the shared employee table, not just the highlight, so other
    // code that reads the current employee sees the change too. The move goes through run(), as
    // the start date commands do.
    summaryEmployeesGrid = new RecordGridWidget(
        names, data_.employees,
        [this](int row) { run([this, row] { data_.employees.setRecNo(row); }); }, page);
    summaryEmployeesGrid->setObjectName(QStringLiteral("summaryEmployeesGrid"));
    // Only DisQ, MNo, Hrs, the column headed Dismissed and ETI_m accept typing; the other ten are
    // for reading. The Dismissed heading stands over the field FullHrs, so an entry there is
    // stored under that name.
    employeeMonthsGrid =
        grid(data_.etiReportOfEmployees,
             {shown("Month"), shown("Minimum"), shown("StartPer"), shown("EndPer"),
              shown("PerEndDate", nullptr, Shown::Date), shown("StartDate", nullptr, Shown::Date),
              typed("DisQ"), typed("MNo"), typed("Hrs"), typed("FullHrs", "Dismissed"),
              shown("Gross"), shown("Gross_m"), shown("ETI"), typed("ETI_m"), shown("Difference")},
             true);
    employeeMonthsGrid->setObjectName(QStringLiteral("employeeMonthsGrid"));
    auto *layout = new QHBoxLayout(page);
    // The stretches 1 and 4 give the employee list a fifth of the width and the fifteen month
    // columns the rest.
    layout->addWidget(summaryEmployeesGrid, 1);
    layout->addWidget(employeeMonthsGrid, 4);
    return page;
}

// Another page whose tab buildPages hides. The left grid names its three fields, while the right
// one takes its columns from the report table through fieldColumns, so no field list has to be
// kept here for it.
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
    // Two headings differ from their fields: ETI_per appears as ETI and ETI_m as ETI_new. The grid
    // is read-only; corrections to ETI_m are typed on the personal summary page, in another table.
    monthSummaryGrid =
        grid(data_.etiMonths,
             {shown("Nommer"), shown("Maand"), shown("BPer"), shown("EPer"),
              shown("ETI_per", "ETI"), shown("ETI_m", "ETI_new"), shown("Difference")},
             false);
    monthSummaryGrid->setObjectName(QStringLiteral("monthSummaryGrid"));
    periodBasedTotalEdit = new QLineEdit(page);
    monthlyBasedTotalEdit = new QLineEdit(page);
    differenceEdit = new QLineEdit(page);
    checkPostedEdit = new QLineEdit(page);
    checkComputedEdit = new QLineEdit(page);
    // Lime and yellow are the "green and yellow figures" that the procedure texts tell the user to
    // check, so a change of colour here needs a change in both texts.
    periodBasedTotalEdit->setStyleSheet(QStringLiteral("background: lime;"));
    monthlyBasedTotalEdit->setStyleSheet(QStringLiteral("background: yellow;"));
    differenceEdit->setStyleSheet(QStringLiteral("background: aqua;"));
    summarizeButton = button(QStringLiteral("summarizeButton"), QStringLiteral("Summarize"));
    calc2Button = button(QStringLiteral("calc2Button"), QStringLiteral("CALC2"));
    connect(summarizeButton, &QPushButton::clicked, this, &EtiForm::summarizeEti);
    connect(calc2Button, &QPushButton::clicked, this, &EtiForm::addUpEtiMonths);
    r6000Button = button(QStringLiteral("r6000Button"), QStringLiteral("ETI Calc R6000 Limit"));
    relief2020Button =
        button(QStringLiteral("relief2020Button"),
               QStringLiteral("ONLY FOR COVID RELIEF  : Process ETI Apr2020-Jul2020"));
    relief2021Button =
        button(QStringLiteral("relief2021Button"),
               QStringLiteral("ONLY FOR COVID RELIEF  : Process ETI Aug2021-Nov2021"));
    process2021Button = button(QStringLiteral("process2021Button"), QStringLiteral("Process ETI "));
    // Two kinds of older run: the R6000 and 2021 buttons go through runRuleSet and the two relief
    // buttons through runRelief. Each rule set is made inside the lambda, at the click, and not
    // while the page is built.
    connect(r6000Button, &QPushButton::clicked, this, [this] { runRuleSet(etiRuleSetR6000()); });
    connect(process2021Button, &QPushButton::clicked, this,
            [this] { runRuleSet(etiRuleSet2021()); });
    connect(relief2020Button, &QPushButton::clicked, this, [this] { runRelief(etiRelief2020()); });
    connect(relief2021Button, &QPushButton::clicked, this, [this] { runRelief(etiRelief2021()); });
    // The four older runs start locked, and the matching button on the procedure page unlocks one
    // at a time. This loop has to follow the creation of all four, and a new older run needs an
    // entry here as well as one in the table in procedurePage.
    for (QPushButton *older : {r6000Button, relief2020Button, relief2021Button, process2021Button})
        older->setEnabled(false);
    notesMemo = new QPlainTextEdit(page);
    notesMemo->setObjectName(QStringLiteral("notesMemo"));

    auto *totals = new QFormLayout;
    totals->addRow(QStringLiteral("Total ETI Pay Period based"), periodBasedTotalEdit);
    totals->addRow(QStringLiteral("Total ETI Monthly based"), monthlyBasedTotalEdit);
    totals->addRow(QStringLiteral("Difference"), differenceEdit);
    totals->addRow(QStringLiteral("Dubbel check"), checkPostedEdit);
    // The empty label places this box directly under the one before it, so that the two read as a
    // pair under "Dubbel check".
    totals->addRow(QString(), checkComputedEdit);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *made : {summarizeButton, calc2Button})
        buttons->addWidget(made);
    buttons->addWidget(new QLabel(
        QStringLiteral("Slegs vir gebruik vir ou ETI berekeninge van vorige jare"), page));
    for (QPushButton *made : {r6000Button, relief2020Button, relief2021Button, process2021Button})
        buttons->addWidget(made);
    buttons->addStretch();
    auto *notes = new QVBoxLayout;
    auto *previousEmploymentNote = new QLabel(
        QStringLiteral(
            "Make sure that the number of months qualified for ETI in previous employment "
            "periods has been completed before PREPARE ETI. Ignore the current or latest "
            "employment period. account. See the Employees page - Emonth field."),
        page);
    previousEmploymentNote->setWordWrap(true);
    notes->addWidget(previousEmploymentNote);
    notes->addWidget(
        new QLabel(QStringLiteral("Click on \"CALC EMonth\" to determine EMonth"), page));
    notes->addWidget(notesMemo, 1);
    // A grid of two by two: the month rows with the buttons to their right, and below them the
    // totals with the notes to their right.
    auto *layout = new QGridLayout(page);
    layout->addWidget(monthSummaryGrid, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addLayout(totals, 1, 0);
    layout->addLayout(notes, 1, 1);
    return page;
}

QWidget *EtiForm::correctionsPage()
{
    auto *page = new QWidget(this);
    auto *boxes = new QFormLayout;
    // Each entry ties a form member to its caption constant. The captions are held by reference,
    // which is enough because addRow uses them within the loop below. The order here is the order
    // of the rows on the page.
    const std::pair<QLineEdit * EtiForm::*, const QString &> edits[] = {
        {&EtiForm::firstMonthEdit, FirstMonthCaption},
        {&EtiForm::lastMonthEdit, LastMonthCaption},
        {&EtiForm::firstEmployeeEdit, FirstEmployeeCaption},
        {&EtiForm::lastEmployeeEdit, LastEmployeeCaption},
    };
    for (const auto &[member, label] : edits) {
        // The boxes start with "0" rather than empty, so that an untouched box still holds a
        // number.
        auto *box = new QLineEdit(QStringLiteral("0"), page);
        this->*member = box;
        boxes->addRow(label, box);
    }
    // Two radio buttons with the same parent exclude each other in Qt, so no button group is
    // needed. Giving one of them another parent would let both be checked. The choice for a new
    // month is the one set at the start.
    newMonthRadioButton = new QRadioButton(QStringLiteral("New month ETI Update"), page);
    correctionRadioButton = new QRadioButton(QStringLiteral("Correction on ETI"), page);
    newMonthRadioButton->setChecked(true);
    postOrAdjustButton =
        button(QStringLiteral("postOrAdjustButton"),
               QStringLiteral("Post or Adjust  ETI  for employees and months selected above"));
    connect(postOrAdjustButton, &QPushButton::clicked, this, &EtiForm::postOrAdjustEti);
    // The month list and its button sit in a panel of their own, so that hiding the panel hides
    // both in one step. The list takes the panel as parent directly; the button joins it through
    // the panel's layout.
    paySheetPostingPanel = new QWidget(page);
    postMonthComboBox = new QComboBox(paySheetPostingPanel);
    // Adds the plain numbers 1 to 12, so the index is one less than the month. Nothing clears the
    // selection here, so the list starts on 1, unlike the month list on the report page.
    for (int month = 1; month <= 12; ++month)
        postMonthComboBox->addItem(QString::number(month));
    postFromPaySheetButton =
        button(QStringLiteral("postFromPaySheetButton"), QStringLiteral("Post ETI"));
    connect(postFromPaySheetButton, &QPushButton::clicked, this, &EtiForm::postEtiFromPaySheet);
    auto *hidden = new QHBoxLayout(paySheetPostingPanel);
    hidden->addWidget(postMonthComboBox);
    hidden->addWidget(postFromPaySheetButton);
    paySheetPostingPanel->setVisible(false);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(boxes);
    layout->addWidget(newMonthRadioButton);
    layout->addWidget(correctionRadioButton);
    layout->addWidget(postOrAdjustButton, 0, Qt::AlignLeft);
    layout->addWidget(paySheetPostingPanel);
    layout->addStretch();
    return page;
}

QWidget *EtiForm::reportPage()
{
    auto *page = new QWidget(this);
    reportMonthComboBox = new QComboBox(page);
    for (int month = 1; month <= 12; ++month)
        reportMonthComboBox->addItem(QString::number(month));
    // Qt selects the first item as soon as it is added, which would leave month 1 looking like a
    // choice. Index -1 clears it, so code that reads this list has to expect that no month is
    // chosen yet.
    reportMonthComboBox->setCurrentIndex(-1);
    generateReportButton =
        button(QStringLiteral("generateReportButton"), QStringLiteral("Generate Report"));
    generateReportButton->setToolTip(
        QStringLiteral("Prepared but did not post or have any corrections"));
    generateReportButton->setEnabled(false);
    // The captions of this button and the one before it differ only in capitals; the object names
    // tell them apart. This one starts hidden, while the other starts visible but disabled.
    prepareAndReportButton =
        button(QStringLiteral("prepareAndReportButton"), QStringLiteral("GENERATE REPORT"));
    prepareAndReportButton->setVisible(false);
    printReportButton = button(QStringLiteral("printReportButton"), QStringLiteral("PRINT REPORT"));
    exportCsvButton = button(QStringLiteral("exportCsvButton"), QStringLiteral("Export to CSV"));
    queryReportButton =
        button(QStringLiteral("queryReportButton"), QStringLiteral("ETI Query Report"));
    // The call passes nothing, so the buttons can be reached only through the members set above.
    // It therefore has to stay below the last of them.
    connectReportButtons();
    queryProgressBar = new QProgressBar(page);
    // The bar keeps its place in the button row but takes no room there while it is hidden.
    queryProgressBar->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(reportMonthComboBox);
    for (QPushButton *made : {generateReportButton, prepareAndReportButton, printReportButton,
                              exportCsvButton, queryReportButton})
        buttons->addWidget(made);
    buttons->addWidget(queryProgressBar);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    // Shows etiReportSummary, the same table from which etiQueryWorkbook makes its sheet. The user
    // thus sees here the rows that an export would walk.
    layout->addWidget(
        grid(data_.etiReportSummary,
             {shown("No"), shown("Name"), shown("IDNumber"),
              shown("StartDate", nullptr, Shown::Date), shown("BirthDate", nullptr, Shown::Date),
              shown("Month"), shown("Gross"), shown("ETI"), shown("HrsWorked"), shown("FullHours"),
              shown("Taxnumber")},
             false),
        1);
    return page;
}

QWidget *EtiForm::videosPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    // The order carries meaning: a video's place in this table, counted from 1, is the number from
    // which its address is made. Moving an entry would make its button open a different video.
    const struct {
        QPushButton *EtiForm::*member;
        const char *name;
        const char *label;
    } videos[] = {
        {&EtiForm::setupVideoButton, "setupVideoButton", "ETI Aanvanklike Setup"},
        {&EtiForm::payRunVideoButton, "payRunVideoButton", "ETI Tydens Lone"},
        {&EtiForm::procedureVideoButton, "procedureVideoButton", "ETI Procedure"},
        {&EtiForm::correctionsVideoButton, "correctionsVideoButton", "ETI Corrections"},
    };
    int video = 0;
    // `video` is raised before use, so it runs from 1 to 4. It serves both as the number of the
    // video and as the row in the grid layout, whose row 0 stays empty.
    for (const auto &[member, name, label] : videos) {
        ++video;
        QPushButton *play = button(QString::fromLatin1(name), QStringLiteral("\u25B6"));
        this->*member = play;
        // `video` is captured by value, since the loop goes on changing it and it is gone when the
        // method returns. The address is made only at the click, from the program folder the
        // session holds at that moment.
        connect(play, &QPushButton::clicked, this, [this, video] {
            opener_.openAddress(etiTutorialAddress(session_.programFolder, video));
        });
        layout->addWidget(play, video, 0);
        layout->addWidget(new QLabel(QString::fromLatin1(label), page), video, 1);
    }
    // After the loop `video` is 4, so the empty row 5 takes the spare height and the empty column
    // 2 the spare width. The buttons and labels thus stay together at the top left.
    layout->setRowStretch(video + 1, 1);
    layout->setColumnStretch(2, 1);
    return page;
}

QWidget *EtiForm::noticePage()
{
    auto *page = new QWidget(this);
    noticeMemo = new QPlainTextEdit(NoticeText, page);
    noticeMemo->setReadOnly(true);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(noticeMemo);
    return page;
}

// Makes menus that belong to the form but are not placed in any page. Their actions hold captions
// and connections and need no page widget, so this does not depend on the tabs having been built.
void EtiForm::buildMenus()
{
    // The older month-by-month commands: hidden and shown by nothing.
    olderCommandsMenuBar = new QMenuBar(this);
    olderCommandsMenuBar->setVisible(false);
    QMenu *prepare = olderCommandsMenuBar->addMenu(QStringLiteral("Prepare ETI"));
    for (const char *month : {"January", "February", "March", "April", "June", "July", "August",
                              "September", "October", "November", "December"})
        prepare->addAction(QString::fromLatin1(month));
    // first() needs a list that is not empty, so this has to follow the loop. It picks the entry
    // added first, January.
    connect(prepare->actions().first(), &QAction::triggered, this, &EtiForm::prepareEtiByMonth);
    for (const char *menu : {"Process ETI", "Update ETI", "Reports"})
        olderCommandsMenuBar->addMenu(QString::fromLatin1(menu));
    // Attached to no control.
    startDateMenu = new QMenu(this);
    // Pairs each caption with the choice it passes on, so a new way of setting the start date
    // needs only another entry here, provided setStartDates handles it.
    const std::pair<const char *, StartDateChoice> startDates[] = {
        {"Make Start Date the First Employment Date", StartDateChoice::FirstEmployment},
        {"Make Start Date the Last Employment Date", StartDateChoice::LastEmployment},
        {"Make Start Date the First Employment Date after 1 Oct 2013",
         StartDateChoice::FirstAfterOctober2013},
    };
    // The choice is copied twice: into the slot, because the loop variable is gone by the time of
    // the click, and again into the function handed to run(), which calls setStartDates with it.
    for (const auto &[caption, choice] : startDates)
        connect(startDateMenu->addAction(QString::fromLatin1(caption)), &QAction::triggered, this,
                [this, choice = choice] {
                    run([this, choice = choice] { setStartDates(session_, data_, choice); });
                });
    reportMenu = new QMenu(this);
    reportMenu->addAction(QStringLiteral("EnableReport"));
    reportMenu->addAction(QStringLiteral("DisableReport"));
}

} // namespace velder
