// The records dialog's pages: the employees, the three detail grids of the
// current employee, the leave summary and detail, each with its help text.
#include "employees/personnel/personnel_records_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/personnel/record_pages_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/pick_list_delegate_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/i18n/texts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const QStringList Routines = {QStringLiteral("Jaarliks"),        QStringLiteral("Kwartaalliks"),
                              QStringLiteral("Twee Maandeliks"), QStringLiteral("Maandeliks"),
                              QStringLiteral("Drie Weekliks"),   QStringLiteral("Twee Weekliks"),
                              QStringLiteral("Weekliks"),        QStringLiteral("Daagliks")};

const QStringList EmployeeHelp = {QStringLiteral("Kies eers die betrokke werknemer op hierdie"),
                                  QStringLiteral("werksblad voordat die persoon se "),
                                  QStringLiteral("besonderhede"),
                                  QStringLiteral("op die ander bladsye sal verskyn.")};

const QStringList DutiesHelp = {
    QStringLiteral("Indien die FREQ en MINUTE kolomme ingevul word"),
    QStringLiteral("kan daar 'n benutting bereken word."),
    QString(),
    QStringLiteral("FREQ"),
    QStringLiteral("Met Frekwensie word bedoel die aantal kere wat"),
    QStringLiteral("die Aktiwiteit gedoen moet word in een betaal periode."),
    QString(),
    QStringLiteral("MINUTE"),
    QStringLiteral("Die aantal minute wat dit neem om die Aktiwiteit uit te"),
    QStringLiteral("voer.")};

const QStringList CoursesHelp = {QStringLiteral("TYDPERK"),
                                 QStringLiteral("Vul die normale kursus duurte in."),
                                 QString(),
                                 QStringLiteral("%"),
                                 QStringLiteral("Die persentasie wat behaal word in"),
                                 QStringLiteral("die kursus moet hier ingevul word."),
                                 QString(),
                                 QStringLiteral("TERUGWERK"),
                                 QStringLiteral("Indien die werknemer terugwerk "),
                                 QStringLiteral("verpligtinge het vir die kursus"),
                                 QStringLiteral("gedoen moet die besonderhede"),
                                 QStringLiteral("hier ingevul word.")};

const QStringList PromotionsHelp = {QStringLiteral("Hierdie tabel moet ingevul word om "),
                                    QStringLiteral("rekord te hou van hoe die werknemer"),
                                    QStringLiteral("bevorder is oor 'n tydperk.")};

const QStringList LeaveSummaryHelp = {
    QStringLiteral("HULPSKERM - VERLOFOPSOMMING"),
    QString(),
    QStringLiteral("Die openingsverlof van elke werknemer word op die"),
    QStringLiteral("Detail blad ingevul."),
    QString(),
    QStringLiteral("SAKREKENAAR A"),
    QStringLiteral("Tel slegs die verlof tussen die begin- en einddatum"),
    QStringLiteral("hieronder op. Die datums kan verander word, ook na"),
    QStringLiteral("vandag se datum met die regter muisknop."),
    QString(),
    QStringLiteral("SAKREKENAAR B"),
    QStringLiteral("Tel al die verlofrekords op. Gebruik dit voor die"),
    QStringLiteral("loonlopie sodat die verlofbalanse na die betaalstaat"),
    QStringLiteral("oorgedra word."),
    QString(),
    QStringLiteral("VERWYDER VAN VERLOF GESKIEDENIS"),
    QStringLiteral("Verwyder die verlofrekords tussen die datums"),
    QStringLiteral("permanent en voeg een rekord by wat hulle optel.")};

const QStringList LeaveDetailHelp = {
    QStringLiteral("Kies eers die werknemer op die eerste blad."),
    QStringLiteral("Die dae verlof word in die kolomme BV, OV, SV, MV"),
    QStringLiteral("en ASV ingevul:"),
    QString(),
    QStringLiteral("BV = Betaalde verlof"),
    QStringLiteral("OV= Onbetaalde verlof"),
    QStringLiteral("SV = Siek verlof"),
    QStringLiteral("MV = Menslikheidsverlof"),
    QStringLiteral("ASV = Afwesig sonder verlof")};

// A column titled in the session's language.
struct Titled {
    const char *field;
    const char *afrikaans;
    const char *english;
    GridColumn::Shown shown = GridColumn::Shown::Text;
    int width = 70;
    bool readOnly = false;
};

QList<GridColumn> columnsOf(bool eng, std::initializer_list<Titled> titled)
{
    QList<GridColumn> columns;
    for (const Titled &each : titled)
        columns.append({QString::fromUtf8(each.field),
                        QString::fromUtf8(eng ? each.english : each.afrikaans), each.shown,
                        each.width, each.readOnly});
    return columns;
}

constexpr auto Days = GridColumn::Shown::Amount;
constexpr auto Dated = GridColumn::Shown::Date;

} // namespace

RecordGridWidget *PersonnelRecordsDialog::masterGrid(const QList<GridColumn> &columns,
                                                     QWidget *parent)
{
    auto *model = new GridModel(parent);
    model->setTable(&data_.employees, columns);
    auto *grid = new RecordGridWidget(
        model, data_.employees,
        [this](int row) { moveEmployee([this, row] { data_.employees.setRecNo(row); }); }, parent);
    showGridModel(grid, model);
    masterGrids_.append(grid);
    return grid;
}

QWidget *PersonnelRecordsDialog::employeePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    employeeGrid =
        masterGrid(columnsOf(session_.english,
                             {{"Nommer", "Nommer", "Number", GridColumn::Shown::Text, 60},
                              {"Van & voorletters", "Van & voorletters", "Surname and initials",
                               GridColumn::Shown::Text, 200},
                              {"Werksure", "Werksure", "Hours"},
                              {"Uurtarief", "Uurtarief", "Tariff", GridColumn::Shown::Amount},
                              {"Benutting", "Benutting", "Utilisation", GridColumn::Shown::Amount},
                              {"Pers", "Pers", "Percentage", GridColumn::Shown::Amount}}),
                   page);
    employeeGrid->setObjectName(QStringLiteral("EmployeeGrid"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(movingNavigator(
        data_.employees, session_.prompt, [this] { showCurrent(); }, page,
        [this] { return run([this] { postEdits(); }); }));
    buttons->addWidget(commandButton(
        QStringLiteral("UtilisationButton"), QStringLiteral("Benutting"),
        QStringLiteral("Utilisation"),
        QStringLiteral("Bereken die geskeduleerde benutting en persentasie benutting"),
        [this] { calculateUtilisation(); }, page));
    buttons->addWidget(commandButton(
        QStringLiteral("OntslagButton"), QStringLiteral("Ontslag"), QStringLiteral("Remove"),
        QStringLiteral("Word slegs gebruik by ontslag van werknemers"), [this] { removeRecords(); },
        page));
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(employeeGrid, 1);
    return withHelp(page, EmployeeHelp.join('\n'), this);
}

QWidget *PersonnelRecordsDialog::detailPage(Table &table, const QList<GridColumn> &columns,
                                            const QString &help, QTableView *&view)
{
    auto *page = new QWidget(this);
    auto *model = new GridModel(page);
    model->setTable(&table, columns);
    model->setEditable(true);
    view = new QTableView(page);
    showGridModel(view, model);
    postRowWhenLeft(view, model, session_.prompt);
    details_.append({model, view});
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(fullNavigator(model, view, session_.prompt, page), 0, Qt::AlignLeft);
    layout->addWidget(view, 1);
    return withHelp(page, help, this);
}

QWidget *PersonnelRecordsDialog::leaveSummaryPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *heading =
        new QLabel(text(QStringLiteral("VERLOF OPSOMMING"), QStringLiteral("LEAVE SUMMARY")), page);
    heading->setObjectName(QStringLiteral("SummaryHeading"));
    layout->addWidget(heading);
    summaryGrid = masterGrid(
        columnsOf(session_.english, {{"Nommer", "Nommer", "Number", GridColumn::Shown::Text, 60},
                                     {"Van & voorletters", "Van & voorletters",
                                      "Surname and initials", GridColumn::Shown::Text, 200},
                                     {"Verlofbegin", "Verlofbegin", "Balance", Days},
                                     {"Verlofopgehoop", "Verlofopgehoop", "Accum", Days},
                                     {"BV", "BV", "PL", Days},
                                     {"OV", "OV", "UL", Days},
                                     {"SV", "SV", "ML", Days},
                                     {"MV", "MV", "HL", Days},
                                     {"ASV", "ASV", "AWOL", Days},
                                     {"Beskikb", "Beskikb", "Avail", Days},
                                     {"Verlofinkrement", "Verlofinkrement", "Increment", Days}}),
        page);
    summaryGrid->setObjectName(QStringLiteral("SummaryGrid"));
    layout->addWidget(summaryGrid, 1);

    auto *dates = new QFormLayout;
    beginDate = company_.dateEdit(QStringLiteral("BPerDatum"), page);
    beginDate->setObjectName(QStringLiteral("BeginDate"));
    endDate = company_.dateEdit(QStringLiteral("EPerDatum"), page);
    endDate->setObjectName(QStringLiteral("EndDate"));
    auto *menu = new QMenu(page);
    connect(menu->addAction(QStringLiteral("Begindatum is vandag se datum")), &QAction::triggered,
            this, [this] { setDateToday(LeaveDateEnd::Begin); });
    connect(menu->addAction(QStringLiteral("Einddatum is vandag se datum")), &QAction::triggered,
            this, [this] { setDateToday(LeaveDateEnd::End); });
    for (TypedDateEdit *date : {beginDate, endDate}) {
        date->setMinimumWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 ")));
        date->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(date, &QWidget::customContextMenuRequested, this,
                [menu, date](const QPoint &at) { menu->popup(date->mapToGlobal(at)); });
    }
    dates->addRow(text(QStringLiteral("Begin datum"), QStringLiteral("Begin date")), beginDate);
    dates->addRow(text(QStringLiteral("Eind datum"), QStringLiteral("End date")), endDate);

    auto *commands = new QHBoxLayout;
    commands->addLayout(dates);
    commands->addWidget(commandButton(
        QStringLiteral("CalculatorA"), QStringLiteral("A"), QStringLiteral("A"),
        QStringLiteral("Verlof syfers soos bereken tussen datums"),
        [this] { totalLeave(LeaveRowsCounted::BetweenDates); }, page));
    commands->addWidget(commandButton(
        QStringLiteral("CalculatorB"), QStringLiteral("B"), QStringLiteral("B"),
        QStringLiteral("Verlofsyfers word bereken vanaf alle beskikbare rekords."),
        [this] { totalLeave(LeaveRowsCounted::All); }, page));
    commands->addWidget(commandButton(
        QStringLiteral("ConsolidateButton"),
        QStringLiteral("Verwyder geskiedenis tussen datums hieronder."),
        QStringLiteral("Remove history between dates"), QString(), [this] { consolidateLeave(); },
        page));
    commands->addWidget(commandButton(
        QStringLiteral("StatementButton"), QStringLiteral("Verlofstaat"),
        QStringLiteral("Leave statement"), QString(), [this] { printLeaveStatement(); }, page));
    commands->addWidget(commandButton(
        QStringLiteral("DetailButton"), QStringLiteral("Verlofdetail"),
        QStringLiteral("Verlofdetail"), QString(), [this] { printLeaveDetail(); }, page));
    commands->addWidget(commandButton(
        QStringLiteral("ApplicationButton"), QStringLiteral("Verlofaansoek"),
        QStringLiteral("Verlofaansoek"), QString(), [this] { printLeaveApplication(); }, page));
    commands->addStretch();
    layout->addLayout(commands);
    return withHelp(page, LeaveSummaryHelp.join('\n'), this);
}

QWidget *PersonnelRecordsDialog::leavePage()
{
    leaveTabs = new QTabWidget(this);
    leaveTabs->setObjectName(QStringLiteral("LeaveTabs"));
    leaveTabs->addTab(leaveSummaryPage(),
                      text(QStringLiteral("Opsomming"), QStringLiteral("Summary")));
    const bool eng = session_.english;
    leaveTabs->addTab(detailPage(data_.leave,
                                 columnsOf(eng, {{"BDatum", "BDatum", "BDate", Dated, 90},
                                                 {"EDatum", "EDatum", "EDate", Dated, 90},
                                                 {"Inkrement", "Inkrement", "Increment", Days},
                                                 {"BV", "BV", "PL", Days},
                                                 {"OV", "OV", "UL", Days},
                                                 {"SV", "SV", "ML", Days},
                                                 {"MV", "MV", "HL", Days},
                                                 {"ASV", "ASV", "AWOL", Days},
                                                 {"VerlofRede", "VerlofRede", "Reason for leave",
                                                  GridColumn::Shown::Text, 250},
                                                 {"KlokNr", "Nommer", "Number",
                                                  GridColumn::Shown::Text, 60, true}}),
                                 LeaveDetailHelp.join('\n'), leaveGrid),
                      text(QStringLiteral("Detail"), QStringLiteral("Detail")));
    connect(leaveTabs, &QTabWidget::tabBarClicked, this, [this] { showEmployeeName(); });
    return leaveTabs;
}

// The pages in their order; the dialog opens on "Verlof".
void PersonnelRecordsDialog::buildPages()
{
    const bool eng = session_.english;
    pageTabs->addTab(employeePage(), text(QStringLiteral("Werknemer"), QStringLiteral("Employee")));
    pageTabs->addTab(
        detailPage(
            data_.duties,
            columnsOf(eng,
                      {{"Beskrywing", "Beskrywing", "Description", GridColumn::Shown::Text, 250},
                       {"Roetine", "Roetine", "Routine", GridColumn::Shown::Text, 110},
                       {"Aktiwiteit", "Aktiwiteit", "Activity", GridColumn::Shown::Text, 120},
                       {"Freq", "Freq", "Frequency"},
                       {"Minute", "Minute", "Minutes"},
                       {"Subtot", "Subtot", "SubTot", GridColumn::Shown::Text, 70, true},
                       {"KlokNr", "Nommer", "Number", GridColumn::Shown::Text, 60, true}}),
            DutiesHelp.join('\n'), dutiesGrid),
        text(QStringLiteral("Benutting"), QStringLiteral("Utilisation")));
    dutiesGrid->setItemDelegateForColumn(1, new PickListDelegate(Routines, false, dutiesGrid));
    dutiesGrid->setItemDelegateForColumn(2, new PickListDelegate(activities_, false, dutiesGrid));
    pageTabs->addTab(
        detailPage(
            data_.courses,
            columnsOf(eng, {{"Kursusbeskrywing", "Kursusbeskrywing", "Description",
                             GridColumn::Shown::Text, 250},
                            {"Datum", "Datum", "Date", Dated, 90},
                            {"Tydperk", "Tydperk", "Time frame", GridColumn::Shown::Text, 110},
                            {"%", "%", "%"},
                            {"Terugwerk", "Terugwerk", "Return work", GridColumn::Shown::Text, 250},
                            {"KlokNr", "Nommer", "Number", GridColumn::Shown::Text, 60, true}}),
            CoursesHelp.join('\n'), coursesGrid),
        text(QStringLiteral("Kursusse"), QStringLiteral("Courses")));
    pageTabs->addTab(
        detailPage(
            data_.promotions,
            columnsOf(eng,
                      {{"Datum", "Datum", "Date", Dated, 90},
                       {"Posnaam", "Posnaam", "Position", GridColumn::Shown::Text, 120},
                       {"Gradering", "Gradering", "Grade", GridColumn::Shown::Text, 110},
                       {"Departement", "Departement", "Department", GridColumn::Shown::Text, 120},
                       {"Uurtarief", "Uurtarief", "Tariff", GridColumn::Shown::Amount},
                       {"Opmerking", "Opmerking", "Remarks", GridColumn::Shown::Text, 250},
                       {"KlokNr", "KlokNr", "Number", GridColumn::Shown::Text, 60, true}}),
            PromotionsHelp.join('\n'), promotionsGrid),
        text(QStringLiteral("Bevorderings"), QStringLiteral("Promotions")));
    pageTabs->addTab(leavePage(), text(QStringLiteral("Verlof"), QStringLiteral("Leave")));
}

} // namespace velder
