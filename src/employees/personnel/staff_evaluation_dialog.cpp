// The evaluation dialog's pages, commands and opener.
#include "employees/personnel/staff_evaluation_dialog.h"

#include "core/session.h"
#include "employees/personnel/record_pages_gui.h"
#include "employees/personnel/staff_evaluation.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/pick_list_delegate_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const QStringList EvaluationHelp = {
    QStringLiteral("Kies OPSTELLING om Projekte en Eienskappe op te stel."),
    QStringLiteral("Die EVALUERING vind plaas volgens Projekte of werk"),
    QStringLiteral("wat die werknemer gedoen het. Die werknemer kry 'n"),
    QStringLiteral("punt vir elke projek gelys. Die werkgewer kan vir elke"),
    QStringLiteral("projek 'n punt op twee maniere toeken."),
    QString(),
    QStringLiteral("METODE 1:"),
    QStringLiteral("Die werkgewer kan vir elke projek 'n punt uit 10 gee en"),
    QStringLiteral("die CALC kolom 'n \"0\" intik."),
    QString(),
    QStringLiteral("METODE2:"),
    QStringLiteral("Die werkgewer gee nie direk vir die betrokke projek 'n"),
    QStringLiteral("punt nie maar deel die projek op in EIENSKAPPE "),
    QStringLiteral("waarvolgens die werknemer beoordeel word. Eienskappe"),
    QStringLiteral("soos bv. KWALITEIT, NETHEID, TYDIGHEID,"),
    QStringLiteral("VOLLEDIGHEID, ens. Die werkgewer gee dan 'n punt"),
    QStringLiteral("uit 10 uit vir elke EIENSKAP en laat die SAKREKENAAAR"),
    QStringLiteral("die punt vir die projek bepaal deur die CALC kolom"),
    QStringLiteral("vooraf \"1\" te maak."),
    QString(),
    QStringLiteral("CALC"),
    QStringLiteral("Indien die CALC kolom \"1\" is word die projek se punt"),
    QStringLiteral("verkry vanuit die EIENSKAPPE tabel anders moet die"),
    QStringLiteral("projek punt direk ingelees word."),
    QString(),
    QStringLiteral("GEWIG"),
    QStringLiteral("Alhoewel alle punte toekennings gedoen word deur"),
    QStringLiteral("'n punt uit 10 toe te ken kan verskillende projek meer"),
    QStringLiteral("gewig tel as ander. Ken die GEWIGTE toe aan "),
    QStringLiteral("projekte op dieselfde wyse as wat punte aan vrae"),
    QStringLiteral("in 'n vraestel toegeken word. Vir EIENSKAPPE word"),
    QStringLiteral("punt ook toegeken slegs uit 10 uit maar een"),
    QStringLiteral("EIENSKAP kan meer weeg of tel as 'n ander deur"),
    QStringLiteral("verskillende gewigte aan die EIENSKAPPE toe te ken"),
    QString(),
    QString()};

constexpr auto EvaluationMark = GridColumn::Shown::Amount;
constexpr auto EvaluationPlain = GridColumn::Shown::Text;

void openIn(Table &table, const QString &folder, const QString &index)
{
    table.setDatabaseFolder(folder);
    table.setIndexName(index);
}

} // namespace

StaffEvaluationDialog::StaffEvaluationDialog(Session &session, QWidget *parent)
    : QDialog(parent), staff(session.databases, QStringLiteral("AANSTEL")),
      staffProjects(session.databases, QStringLiteral("PROJEKTE")),
      projectQualities(session.databases, QStringLiteral("EIENSKAP")),
      projectList(session.databases, QStringLiteral("PROJLYS")),
      qualityList(session.databases, QStringLiteral("EIENSLYS")), session_(session)
{
    setObjectName(QStringLiteral("TabbedevalueerDlg"));
    setWindowTitle(text(QStringLiteral("Evaluering van Personeel"),
                        QStringLiteral("Evaluation of employees")));
    const QString folder = session.payrollFolder;
    openIn(staff, folder, QStringLiteral("Numeries"));
    openIn(staffProjects, folder, QStringLiteral("perPersoon"));
    openIn(projectQualities, folder, QStringLiteral("perProjek"));
    openIn(projectList, folder, QStringLiteral("alfabeties"));
    openIn(qualityList, folder, QStringLiteral("alfabeties"));
    staffProjects.setMasterSource(&staff, {QStringLiteral("Nommer")}, {QStringLiteral("Persoon")});
    projectQualities.setMasterSource(&staffProjects,
                                     {QStringLiteral("Persoon"), QStringLiteral("Projek")},
                                     {QStringLiteral("Persoon"), QStringLiteral("Projek")});
    for (Table *table : {&staff, &staffProjects, &projectQualities, &projectList, &qualityList})
        table->open();

    auto *layout = new QVBoxLayout(this);
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("pageTabs"));
    pageTabs->addTab(setupPage(), text(QStringLiteral("Opstelling"), QStringLiteral("Setup")));
    pageTabs->addTab(evaluationPage(),
                     text(QStringLiteral("Evaluering"), QStringLiteral("Evaluation")));
    projectGrid->setItemDelegateForColumn(0,
                                          new PickListDelegate(projectNames_, false, projectGrid));
    qualityGrid->setItemDelegateForColumn(0,
                                          new PickListDelegate(qualityNames_, false, qualityGrid));
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] {
        run([this] { postEdits(); });
        projectNames_ = namesOf(projectList, QStringLiteral("Projek"));
        qualityNames_ = namesOf(qualityList, QStringLiteral("Eienskappe"));
    });
    layout->addWidget(pageTabs, 1);
    addOkButton(this, layout);
    resize(900, 650);
    showCurrent();
}

StaffEvaluationDialog::~StaffEvaluationDialog() = default;

// "OK" and closing the window store what was typed; a value a rule refuses
// keeps the window open.
void StaffEvaluationDialog::done(int result)
{
    if (run([this] { postEdits(); }))
        QDialog::done(result);
}

QString StaffEvaluationDialog::text(const QString &afrikaans, const QString &english) const
{
    return pick(session_.english, afrikaans, english);
}

bool StaffEvaluationDialog::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

QTableView *StaffEvaluationDialog::editableGrid(Table &table, QList<GridColumn> columns,
                                                const QString &hint, GridModel *&model,
                                                QWidget *page, QLayout *layout)
{
    model = new GridModel(page);
    model->setTable(&table, std::move(columns));
    model->setEditable(true);
    editable_.append(model);
    auto *view = new QTableView(page);
    showGridModel(view, model);
    postRowWhenLeft(view, model, session_.prompt);
    NavigatorWidget *navigator = fullNavigator(model, view, session_.prompt, page);
    navigator->setToolTip(hint);
    layout->addWidget(navigator);
    layout->addWidget(view);
    return view;
}

QWidget *StaffEvaluationDialog::setupPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    for (auto [table, field, english] : {std::tuple{&projectList, "Projek", "Project"},
                                         {&qualityList, "Eienskappe", "Qualities"}}) {
        auto *column = new QVBoxLayout;
        GridModel *model = nullptr;
        editableGrid(*table,
                     {{QString::fromLatin1(field),
                       text(QString::fromLatin1(field), QString::fromLatin1(english)),
                       EvaluationPlain, 220}},
                     QString(), model, page, column);
        layout->addLayout(column);
    }
    return page;
}

QWidget *StaffEvaluationDialog::evaluationPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    employees_ = new GridModel(page);
    employees_->setTable(
        &staff,
        {{QStringLiteral("Nommer"), text(QStringLiteral("Nommer"), QStringLiteral("Number")),
          EvaluationPlain, 60, true},
         {QStringLiteral("Van & voorletters"),
          text(QStringLiteral("Van & voorletters"), QStringLiteral("Surname and Initials")),
          EvaluationPlain, 220, true},
         {QStringLiteral("Punt"), text(QStringLiteral("Punt"), QStringLiteral("Mark")),
          EvaluationMark, 70, true}});
    employeeGrid = new RecordGridWidget(
        employees_, staff,
        [this](int row) {
            run([&] {
                postEdits();
                staff.setRecNo(row);
            });
            showCurrent();
        },
        page);
    employeeGrid->setObjectName(QStringLiteral("EmployeeGrid"));
    showGridModel(employeeGrid, employees_);
    NavigatorWidget *people = movingNavigator(
        staff, session_.prompt, [this] { showCurrent(); }, page,
        [this] { return run([this] { postEdits(); }); });
    people->setToolTip(QStringLiteral("Persoon"));
    layout->addWidget(people, 0, Qt::AlignLeft);
    layout->addWidget(employeeGrid, 1);

    layout->addWidget(
        new QLabel(text(QStringLiteral("Projekte"), QStringLiteral("Projects")), page));
    projectGrid = editableGrid(
        staffProjects,
        {{QStringLiteral("Projek"), text(QStringLiteral("Projek"), QStringLiteral("Project")),
          EvaluationPlain, 140},
         {QStringLiteral("Besonderhede"),
          text(QStringLiteral("Besonderhede"), QStringLiteral("Details")), EvaluationPlain, 200},
         {QStringLiteral("Gewig"), text(QStringLiteral("Gewig"), QStringLiteral("Weight")),
          EvaluationPlain, 60},
         {QStringLiteral("Calc"), QStringLiteral("Calc"), EvaluationPlain, 40},
         {QStringLiteral("Punt"), text(QStringLiteral("Punt"), QStringLiteral("Mark")),
          EvaluationMark, 60},
         {QStringLiteral("Opmerking"), text(QStringLiteral("Opmerking"), QStringLiteral("Remarks")),
          EvaluationPlain, 220}},
        QStringLiteral("Projekte"), projects_, page, layout);
    projectGrid->setObjectName(QStringLiteral("ProjectGrid"));
    connect(projectGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { chooseProject(current.row()); });

    layout->addWidget(
        new QLabel(text(QStringLiteral("Eienskappe"), QStringLiteral("Qualities")), page));
    qualityGrid = editableGrid(
        projectQualities,
        {{QStringLiteral("Eienskap"), text(QStringLiteral("Eienskap"), QStringLiteral("Quality")),
          EvaluationPlain, 180},
         {QStringLiteral("Gewig"), text(QStringLiteral("Gewig"), QStringLiteral("Weight")),
          EvaluationPlain, 60},
         {QStringLiteral("Punt"), text(QStringLiteral("Punt"), QStringLiteral("Mark")),
          EvaluationMark, 60},
         {QStringLiteral("Opmerking"), text(QStringLiteral("Opmerking"), QStringLiteral("Remark")),
          EvaluationPlain, 260}},
        QStringLiteral("Eienskappe"), qualities_, page, layout);
    qualityGrid->setObjectName(QStringLiteral("QualityGrid"));

    auto *buttons = new QHBoxLayout;
    auto *help = new QPushButton(text(QStringLiteral("Hulp"), QStringLiteral("Help")), page);
    help->setObjectName(QStringLiteral("HelpButton"));
    helpMemo = new QPlainTextEdit(EvaluationHelp.join(u'\n'), page);
    helpMemo->setObjectName(QStringLiteral("HelpMemo"));
    helpMemo->setReadOnly(true);
    helpMemo->setVisible(false);
    connect(help, &QPushButton::clicked, this,
            [this] { helpMemo->setVisible(!helpMemo->isVisible()); });
    auto *calculator =
        new QPushButton(text(QStringLiteral("Sakrekenaar"), QStringLiteral("Calculator")), page);
    calculator->setObjectName(QStringLiteral("CalculatorButton"));
    connect(calculator, &QPushButton::clicked, this, [this] { calculate(); });
    auto *remove = new QPushButton(text(QStringLiteral("Ontslag"), QStringLiteral("Remove")), page);
    remove->setObjectName(QStringLiteral("OntslagButton"));
    connect(remove, &QPushButton::clicked, this, [this] { removeEvaluation(); });
    for (QPushButton *button : {help, calculator, remove})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(helpMemo);
    return page;
}

void StaffEvaluationDialog::postEdits()
{
    for (GridModel *model : editable_)
        model->post();
}

void StaffEvaluationDialog::showCurrent()
{
    run([this] {
        employees_->reload();
        employeeGrid->showCurrent();
        projects_->reload();
        chooseProject(0);
    });
}

void StaffEvaluationDialog::chooseProject(int row)
{
    run([&] {
        qualities_->post();
        if (row >= 0 && row < projects_->rowCount() && !staffProjects.isEmpty())
            staffProjects.setRecNo(std::min(row, staffProjects.recordCount() - 1));
        qualities_->reload();
    });
}

void StaffEvaluationDialog::calculate()
{
    run([this] {
        postEdits();
        calculateEvaluationMarks(session_, staff.databaseFolder());
        for (Table *table : {&staff, &staffProjects, &projectQualities})
            table->refresh();
    });
    showCurrent();
}

void StaffEvaluationDialog::removeEvaluation()
{
    run([this] {
        postEdits();
        if (!staff.isEmpty() &&
            velder::removeEvaluation(session_, staff.databaseFolder(),
                                     int(staff.field(QStringLiteral("Nommer")).asInteger())))
            for (Table *table : {&staffProjects, &projectQualities})
                table->refresh();
    });
    showCurrent();
}

void runStaffEvaluation(Session &session, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        StaffEvaluationDialog dialog(session, parent);
        dialog.exec();
    });
}

} // namespace velder
