// The planning dialog's three pages, their calculators and its opener.
#include "employees/personnel/workforce_planning_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/personnel/record_pages_gui.h"
#include "employees/personnel/workforce_planning.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/pick_list_delegate_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace velder {

namespace {

const QStringList DepartmentsHelp = {
    QStringLiteral("DEPARTEMENTE HULPSKERM"),
    QString(),
    QStringLiteral("VELDE:"),
    QStringLiteral("Departemente - Soos opgestel onder"),
    QStringLiteral("        Admin/Opstel."),
    QStringLiteral("        Geen velde word nie ingevul"),
    QStringLiteral("        nie maar word self bereken "),
    QStringLiteral("        wanneer die Sakrekenaar IKON"),
    QStringLiteral("        geklik word. Sien die korrekte"),
    QStringLiteral("        prosedure op die Aktiwiteite blad"),
    QStringLiteral("        se HULP IKON."),
    QStringLiteral("BManure - Aantal manure soos beplan"),
    QStringLiteral("               in die Aktiwiteite tabel."),
    QStringLiteral("WManure -  Aantal manure van lede"),
    QStringLiteral("                 in diens."),
    QStringLiteral("BLede - Aantal lede bereken soos"),
    QStringLiteral("            opgestel in die Aktiwiteite blad"),
    QStringLiteral("            vir die betrokke departement."),
    QStringLiteral("WLede - Aantal lede indiens van die "),
    QStringLiteral("            betrokke departement."),
    QStringLiteral("BKoste - Totale salaris/loonkoste"),
    QStringLiteral("             bereken soos opgestel in die"),
    QStringLiteral("             Aktiwiteite blad. Let op dat"),
    QStringLiteral("             die berekening breukdeel persone"),
    QStringLiteral("             beskou."),
    QStringLiteral("WKoste - Totale salaris/loonkoste"),
    QStringLiteral("             bereken van lede indiens."),
    QStringLiteral("BPersentasie - Die persentasie manuur"),
    QStringLiteral("             in die departement bereken        "),
    QStringLiteral("             van die totale manure in die firma"),
    QStringLiteral("             soos beplan."),
    QStringLiteral("WPersentasie - Die persentasie manuur"),
    QStringLiteral("             in die departement bereken        "),
    QStringLiteral("             van die totale manure in die firma"),
    QStringLiteral("             soos indiens geneem.")};

// The activities grid's columns of the job title and the department.
constexpr int JobColumn = 1;
constexpr int DepartmentColumn = 2;

GridColumn planningColumn(bool eng, const char *field, const char *afrikaans, const char *english,
                          int width = 80, bool readOnly = false)
{
    return {QString::fromLatin1(field), QString::fromLatin1(eng ? english : afrikaans),
            GridColumn::Shown::Text, width, readOnly};
}

// The members and cost columns both read-only pages show.
QList<GridColumn> membersAndCost(bool eng)
{
    const auto cost = [eng](const char *field, const char *english) {
        return GridColumn{QString::fromLatin1(field), QString::fromLatin1(eng ? english : field),
                          GridColumn::Shown::Amount, 90};
    };
    return {planningColumn(eng, "BLede", "BLede", "Planned Members"),
            planningColumn(eng, "WLede", "WLede", "Real Members"), cost("BKoste", "Planned Cost"),
            cost("WKoste", "Real Cost")};
}

// A figure's column: shown and typed as an amount, to two decimals.
GridColumn figureColumn(bool eng, const char *field, const char *afrikaans, const char *english,
                        bool readOnly = false)
{
    GridColumn column = planningColumn(eng, field, afrikaans, english, 80, readOnly);
    column.shown = GridColumn::Shown::Amount;
    return column;
}

} // namespace

WorkforcePlanningDialog::WorkforcePlanningDialog(Session &session, DataModule &data,
                                                 QWidget *parent)
    : QDialog(parent), session_(session), data_(data), activities_(new GridModel(this))
{
    setObjectName(QStringLiteral("TabbedBeplanDlg"));
    setWindowTitle(
        text(QStringLiteral("Mannekrag Beplanning"), QStringLiteral("Work Force Planning")));
    auto *layout = new QVBoxLayout(this);
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("pageTabs"));
    pageTabs->addTab(activitiesPage(),
                     text(QStringLiteral("Aktiwiteite"), QStringLiteral("Activities")));
    pageTabs->addTab(jobTitlesPage(),
                     text(QStringLiteral("Posbeskrywings"), QStringLiteral("Job Description")));
    pageTabs->addTab(departmentsPage(),
                     text(QStringLiteral("Departemente"), QStringLiteral("Departments")));
    layout->addWidget(pageTabs, 1);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(okButton, 0, Qt::AlignRight);
    resize(900, 600);
    showAll();
}

QString WorkforcePlanningDialog::text(const QString &afrikaans, const QString &english) const
{
    return pick(session_.english, afrikaans, english);
}

bool WorkforcePlanningDialog::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

QLineEdit *WorkforcePlanningDialog::totalBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    // The totals are padded to a width, so they line up in a fixed pitch.
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(16, u'0')));
    return box;
}

QWidget *WorkforcePlanningDialog::withCalculator(QWidget *page, const QString &name,
                                                 const std::function<void()> &calculate,
                                                 const QString &help)
{
    auto *calculator =
        new QPushButton(text(QStringLiteral("Sakrekenaar"), QStringLiteral("Calculator")), page);
    calculator->setObjectName(name);
    connect(calculator, &QPushButton::clicked, this, calculate);
    static_cast<QVBoxLayout *>(page->layout())->addWidget(calculator, 0, Qt::AlignLeft);
    return withHelp(page, help, this);
}

RecordGridWidget *WorkforcePlanningDialog::readOnlyGrid(Table &table,
                                                        const QList<GridColumn> &columns,
                                                        QWidget *parent)
{
    auto *model = new GridModel(parent);
    model->setTable(&table, columns);
    auto *grid = new RecordGridWidget(
        model, table, [this, &table](int row) { run([&] { table.setRecNo(row); }); }, parent);
    showGridModel(grid, model);
    readOnlyGrids_.append(grid);
    return grid;
}

QWidget *WorkforcePlanningDialog::activitiesPage()
{
    const bool eng = session_.english;
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    activities_->setTable(&data_.plannedActivities,
                          {planningColumn(eng, "Aktiwiteit", "Aktiwiteit", "Activity", 120),
                           planningColumn(eng, "Pos", "Pos", "Job Description", 120),
                           planningColumn(eng, "Dept", "Dept", "Department", 120),
                           planningColumn(eng, "Posbeskrywing", "Beskrywing", "Details", 250),
                           figureColumn(eng, "Hoev", "Hoev", "Quantity"),
                           figureColumn(eng, "Tydsduur", "Tydsduur", "Timespan"),
                           figureColumn(eng, "Manuur", "Manuur", "Man hours", true),
                           figureColumn(eng, "Pers", "Pers", "No", true)});
    activities_->setEditable(true);
    activitiesGrid = new QTableView(page);
    activitiesGrid->setObjectName(QStringLiteral("ActivitiesGrid"));
    showGridModel(activitiesGrid, activities_);
    postRowWhenLeft(activitiesGrid, activities_, session_.prompt);
    layout->addWidget(fullNavigator(activities_, activitiesGrid, session_.prompt, page), 0,
                      Qt::AlignLeft);
    layout->addWidget(activitiesGrid, 1);

    auto *lookups = new QFormLayout;
    posnaam = new QComboBox(page);
    posnaam->setObjectName(QStringLiteral("Posnaam"));
    departement = new QComboBox(page);
    departement->setObjectName(QStringLiteral("Departement"));
    run([&] {
        posnaam->addItems(namesOf(data_.jobTitles, QStringLiteral("Posbenaming")));
        departement->addItems(namesOf(data_.departments, QStringLiteral("Departement")));
    });
    for (QComboBox *list : {posnaam, departement})
        list->setCurrentIndex(-1);
    connect(posnaam, &QComboBox::activated, this,
            [this] { chooseForActivity(JobColumn, posnaam->currentText()); });
    connect(departement, &QComboBox::activated, this,
            [this] { chooseForActivity(DepartmentColumn, departement->currentText()); });
    connect(activitiesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCurrentActivity(); });
    lookups->addRow(text(QStringLiteral("Posnaam"), QStringLiteral("Job Description")), posnaam);
    lookups->addRow(text(QStringLiteral("Departement"), QStringLiteral("Department")), departement);
    plannedHours = totalBox(QStringLiteral("PlannedHours"), page);
    lookups->addRow(
        text(QStringLiteral("Totale ure beplan"), QStringLiteral("Total hours planned")),
        plannedHours);
    layout->addLayout(lookups);
    return withCalculator(
        page, QStringLiteral("ActivitiesCalculator"), [this] { calculateActivities(); }, QString());
}

// The look-ups show the current activity's job title and department.
void WorkforcePlanningDialog::showCurrentActivity()
{
    const int row = activitiesGrid->currentIndex().row();
    const auto show = [&](QComboBox *list, int column) {
        list->setCurrentIndex(
            row < 0 ? -1 : list->findText(activities_->index(row, column).data().toString()));
    };
    show(posnaam, JobColumn);
    show(departement, DepartmentColumn);
}

void WorkforcePlanningDialog::chooseForActivity(int column, const QString &value)
{
    const int row = activitiesGrid->currentIndex().row();
    if (row >= 0)
        activities_->setData(activities_->index(row, column), value, Qt::EditRole);
}

// A read-only page: its grid over `table` with a navigator, and its total
// boxes, each under its caption.
QWidget *WorkforcePlanningDialog::totalsPage(Table &table, const QList<GridColumn> &columns,
                                             RecordGridWidget *&grid,
                                             const QList<std::pair<QString, QLineEdit *>> &totals,
                                             QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    grid = readOnlyGrid(table, columns, page);
    layout->addWidget(movingNavigator(
                          table, session_.prompt, [this] { showAll(); }, page),
                      0, Qt::AlignLeft);
    layout->addWidget(grid, 1);
    auto *boxes = new QFormLayout;
    for (const auto &[caption, box] : totals) {
        box->setParent(page);
        boxes->addRow(caption, box);
    }
    layout->addLayout(boxes);
    return page;
}

QWidget *WorkforcePlanningDialog::jobTitlesPage()
{
    const bool eng = session_.english;
    auto *page = new QWidget(this);
    plannedCost = totalBox(QStringLiteral("PlannedCost"), page);
    costInService = totalBox(QStringLiteral("CostInService"), page);
    plannedMembers = totalBox(QStringLiteral("PlannedMembers"), page);
    membersInService = totalBox(QStringLiteral("MembersInService"), page);
    const QList<GridColumn> columns =
        QList<GridColumn>{planningColumn(eng, "Posbenaming", "Posbenaming", "Job Description", 120),
                          figureColumn(eng, "Uurtarief", "Uurtarief", "Tariff"),
                          figureColumn(eng, "Ure", "Ure", "Quantity"),
                          figureColumn(eng, "BManure", "BManure", "Planned Man Hours"),
                          figureColumn(eng, "WManure", "WManure", "Real Man Hours")} +
        membersAndCost(eng) +
        QList<GridColumn>{
            figureColumn(eng, "Bpers", "Bpers", "Planned Percentage"),
            figureColumn(eng, "WPers", "WPers", "Real Percentage"),
            planningColumn(eng, "Omskrywing", "Posomskrywing", "Job Description", 250)};
    totalsPage(
        data_.jobTitles, columns, jobTitlesGrid,
        {{text(QStringLiteral("Totale Beplande Koste"), QStringLiteral("Total planned cost")),
          plannedCost},
         {text(QStringLiteral("Totale Koste Indiens"), QStringLiteral("Total cost in service")),
          costInService},
         {text(QStringLiteral("Lede Beplan"), QStringLiteral("Members planned")), plannedMembers},
         {text(QStringLiteral("Lede Indiens"), QStringLiteral("Members in service")),
          membersInService}},
        page);
    jobTitlesGrid->setObjectName(QStringLiteral("JobTitlesGrid"));
    return withCalculator(
        page, QStringLiteral("JobTitlesCalculator"), [this] { calculateJobTitles(); }, QString());
}

QWidget *WorkforcePlanningDialog::departmentsPage()
{
    const bool eng = session_.english;
    auto *page = new QWidget(this);
    departmentPlannedCost = totalBox(QStringLiteral("DepartmentPlannedCost"), page);
    departmentCostInService = totalBox(QStringLiteral("DepartmentCostInService"), page);
    const QList<GridColumn> columns =
        QList<GridColumn>{planningColumn(eng, "Departement", "Departement", "Department", 120),
                          figureColumn(eng, "BManure", "BManure", "Planned Man Hours"),
                          figureColumn(eng, "WManure", "WManure", "Real Man Hours"),
                          figureColumn(eng, "BPers", "BPers", "Planned Percentage"),
                          figureColumn(eng, "Wpers", "Wpers", "Real Percentage")} +
        membersAndCost(eng);
    totalsPage(
        data_.departments, columns, departmentsGrid,
        {{text(QStringLiteral("Totale Koste Beplan"), QStringLiteral("Total Cost Planned")),
          departmentPlannedCost},
         {text(QStringLiteral("Totale Koste Indiens"), QStringLiteral("Total Cost in Service")),
          departmentCostInService}},
        page);
    departmentsGrid->setObjectName(QStringLiteral("DepartmentsGrid"));
    departmentsGrid->setToolTip(
        QStringLiteral("By omskrywing lees doelwit van die Departement in."));
    return withCalculator(
        page, QStringLiteral("DepartmentsCalculator"), [this] { calculateDepartments(); },
        DepartmentsHelp.join('\n'));
}

void WorkforcePlanningDialog::showAll()
{
    run([this] {
        activities_->reload();
        for (RecordGridWidget *grid : readOnlyGrids_)
            grid->showCurrent();
    });
    showCurrentActivity();
}

void WorkforcePlanningDialog::calculateActivities()
{
    run([this] {
        activities_->post();
        plannedHours->setText(plannedHoursText(calculateActivityShares(data_)));
    });
    showAll();
}

void WorkforcePlanningDialog::calculateJobTitles()
{
    run([this] {
        activities_->post();
        const JobTitleTotals totals = velder::calculateJobTitles(data_);
        plannedCost->setText(costText(totals.plannedCost));
        costInService->setText(costText(totals.costInService));
        plannedMembers->setText(membersText(totals.plannedMembers));
        membersInService->setText(membersText(totals.membersInService));
    });
    showAll();
}

void WorkforcePlanningDialog::calculateDepartments()
{
    run([this] {
        activities_->post();
        const DepartmentTotals totals = velder::calculateDepartments(data_);
        departmentPlannedCost->setText(costText(totals.plannedCost));
        departmentCostInService->setText(costText(totals.costInService));
    });
    showAll();
}

void runWorkforcePlanning(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        std::vector<std::unique_ptr<ScopedOpen>> open;
        for (Table *table : {&data.plannedActivities, &data.jobTitles, &data.departments,
                             &data.employees, &data.company})
            open.push_back(std::make_unique<ScopedOpen>(*table));
        WorkforcePlanningDialog dialog(session, data, parent);
        dialog.exec();
    });
}

} // namespace velder
