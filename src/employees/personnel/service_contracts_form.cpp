// The contracts form: two pages of linked grids, the date boxes and "Print".
#include "employees/personnel/service_contracts_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/personnel/record_pages_gui.h"
#include "employees/personnel/service_contract.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

namespace {

std::vector<std::unique_ptr<ScopedOpen>> openTables(DataModule &data)
{
    std::vector<std::unique_ptr<ScopedOpen>> open;
    for (Table *table :
         {&data.jobTitles, &data.contractTypes, &data.contractLanguages, &data.contractParagraphs,
          &data.dutiesPerformed, &data.employees, &data.company})
        open.push_back(std::make_unique<ScopedOpen>(*table));
    return open;
}

const QList<NavigatorButton> AllButtons = {
    NavigatorButton::First,  NavigatorButton::Prior,  NavigatorButton::Next, NavigatorButton::Last,
    NavigatorButton::Insert, NavigatorButton::Delete, NavigatorButton::Edit, NavigatorButton::Post,
    NavigatorButton::Cancel, NavigatorButton::Refresh};

QWidget *titled(const QString &title, QWidget *content, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(title, box));
    layout->addWidget(content, 1);
    return box;
}

} // namespace

ServiceContractsForm::ServiceContractsForm(Session &session, DataModule &data,
                                           ReportPreview preview, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), preview_(std::move(preview)),
      open_(openTables(data)), master_(data.employees, session.prompt),
      paragraph_(data.contractParagraphs, session.prompt)
{
    setObjectName(QStringLiteral("KontrakteForm"));
    setWindowTitle(QStringLiteral("Service contracts"));
    auto *layout = new QVBoxLayout(this);
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("pageTabs"));
    pageTabs->addTab(dutiesPage(), QStringLiteral("Duties and responsibilities"));
    pageTabs->addTab(contractsPage(), QStringLiteral("Service contracts"));
    layout->addWidget(pageTabs, 1);
    doneButton = new QPushButton(QStringLiteral("Done"), this);
    doneButton->setObjectName(QStringLiteral("DoneButton"));
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(doneButton, 0, Qt::AlignRight);
    pageTabs->setCurrentIndex(0);
    run([this] {
        data_.employees.first();
        data_.contractTypes.first();
    });
    showAll();
    resize(900, 600);
}

ServiceContractsForm::~ServiceContractsForm() = default;

// The read-only employee grid under its navigator of the four moves.
RecordGridWidget *ServiceContractsForm::makeEmployeesGrid(const char *name, QVBoxLayout *layout,
                                                          QWidget *page)
{
    auto *model = new GridModel(page);
    model->setTable(&data_.employees,
                    {{QStringLiteral("Van & voorletters"), QStringLiteral("Surname and initials"),
                      GridColumn::Shown::Text, 200, true},
                     {QStringLiteral("Taalvoorkeur"), QStringLiteral("Language"),
                      GridColumn::Shown::Text, 80, true}});
    auto *grid = new RecordGridWidget(
        model, data_.employees, [this, model](int row) { chooseRow(data_.employees, model, row); },
        page);
    grid->setObjectName(QString::fromLatin1(name));
    employeeGrids_.append(grid);
    layout->addWidget(movingNavigator(
                          data_.employees, session_.prompt, [this] { showAll(); }, page,
                          [this] { return postEdits(); }),
                      0, Qt::AlignLeft);
    layout->addWidget(grid, 1);
    return grid;
}

RecordGridWidget *ServiceContractsForm::editableGrid(Table &table, const QList<GridColumn> &columns,
                                                     const char *name, QWidget *page)
{
    auto *model = new GridModel(page);
    model->setTable(&table, columns);
    model->setEditable(true);
    auto *grid = new RecordGridWidget(
        model, table, [this, &table, model](int row) { chooseRow(table, model, row); }, page);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grids_.append({model, grid});
    return grid;
}

// The grid's navigator with only the buttons the page shows; after every
// press the linked grids show their rows afresh.
NavigatorWidget *ServiceContractsForm::gridNavigator(const LinkedGrid &grid,
                                                     const QList<NavigatorButton> &shown,
                                                     QWidget *page)
{
    NavigatorWidget *navigator = fullNavigator(grid.model, grid.view, session_.prompt, page);
    navigator->setObjectName(grid.view->objectName() + QStringLiteral("Navigator"));
    for (NavigatorButton button : AllButtons) {
        navigator->button(button)->setVisible(shown.contains(button));
        if (button != NavigatorButton::Insert && button != NavigatorButton::Edit)
            navigator->onPress(button, [this] { showAll(); });
    }
    return navigator;
}

QWidget *ServiceContractsForm::dutiesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    employeesGrid = makeEmployeesGrid("EmployeesGrid", left, page);
    layout->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    dutiesGrid = editableGrid(
        data_.dutiesPerformed,
        {{QStringLiteral("Plig"), QStringLiteral("Duty"), GridColumn::Shown::Text, 300}},
        "DutiesGrid", page);
    right->addWidget(gridNavigator(grids_.last(), AllButtons, page), 0, Qt::AlignLeft);
    right->addWidget(dutiesGrid, 2);
    benefits = master_.memo(QStringLiteral("Voordele"), page);
    benefits->setObjectName(QStringLiteral("Benefits"));
    right->addWidget(titled(QStringLiteral("Benefits"), benefits, page), 1);
    jobTitlesNavigator =
        new NavigatorWidget({NavigatorButton::Post, NavigatorButton::Cancel}, page);
    jobTitlesNavigator->setObjectName(QStringLiteral("JobTitlesNavigator"));
    jobTitlesNavigator->onPress(NavigatorButton::Post, [this] {
        run([this] {
            if (data_.jobTitles.state() == DatasetState::Edit ||
                data_.jobTitles.state() == DatasetState::Insert)
                data_.jobTitles.post();
        });
    });
    jobTitlesNavigator->onPress(NavigatorButton::Cancel, [this] { data_.jobTitles.cancel(); });
    right->addWidget(jobTitlesNavigator, 0, Qt::AlignLeft);
    layout->addLayout(right, 1);
    return page;
}

QLineEdit *ServiceContractsForm::dateBox(const QString &text, const char *name)
{
    auto *box = new QLineEdit(text, this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QWidget *ServiceContractsForm::contractsPage()
{
    using B = NavigatorButton;
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    auto *texts = new QVBoxLayout;
    typesGrid = editableGrid(
        data_.contractTypes,
        {{QStringLiteral("SoortDK"), QStringLiteral("Type"), GridColumn::Shown::Text, 150}},
        "TypesGrid", page);
    texts->addWidget(gridNavigator(grids_.last(),
                                   {B::Prior, B::Next, B::Insert, B::Delete, B::Post, B::Cancel},
                                   page),
                     0, Qt::AlignLeft);
    texts->addWidget(typesGrid, 1);
    languagesGrid = editableGrid(
        data_.contractLanguages,
        {{QStringLiteral("Taal"), QStringLiteral("Language"), GridColumn::Shown::Text, 150}},
        "LanguagesGrid", page);
    texts->addWidget(
        gridNavigator(grids_.last(),
                      {B::First, B::Prior, B::Next, B::Last, B::Delete, B::Post, B::Cancel}, page),
        0, Qt::AlignLeft);
    texts->addWidget(languagesGrid, 1);
    paragraphsGrid = editableGrid(
        data_.contractParagraphs,
        {{QStringLiteral("No"), QStringLiteral("No"), GridColumn::Shown::Text, 50},
         {QStringLiteral("Afdeling"), QStringLiteral("Section"), GridColumn::Shown::Text, 300}},
        "ParagraphsGrid", page);
    texts->addWidget(gridNavigator(grids_.last(), AllButtons, page), 0, Qt::AlignLeft);
    texts->addWidget(paragraphsGrid, 1);
    paragraph = paragraph_.memo(QStringLiteral("Paragraaf"), page);
    paragraph->setObjectName(QStringLiteral("Paragraph"));
    texts->addWidget(paragraph, 2);
    layout->addLayout(texts, 2);

    auto *print = new QVBoxLayout;
    contractEmployeesGrid = makeEmployeesGrid("ContractEmployeesGrid", print, page);
    auto *date = new QFormLayout;
    dayEdit = dateBox(QStringLiteral("1ste"), "DayEdit");
    monthEdit = dateBox(QStringLiteral("Maart"), "MonthEdit");
    yearEdit = dateBox(QStringLiteral("2006"), "YearEdit");
    date->addRow(QStringLiteral("Day"), dayEdit);
    date->addRow(QStringLiteral("Month"), monthEdit);
    date->addRow(QStringLiteral("Year"), yearEdit);
    print->addLayout(date);
    printButton = new QPushButton(QStringLiteral("Print"), page);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    connect(printButton, &QPushButton::clicked, this, &ServiceContractsForm::printContract);
    print->addWidget(printButton, 0, Qt::AlignLeft);
    layout->addLayout(print, 1);
    return page;
}

bool ServiceContractsForm::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

bool ServiceContractsForm::postEdits()
{
    return run([this] {
        for (const LinkedGrid &grid : grids_)
            grid.model->post();
        master_.post();
        paragraph_.post();
    });
}

// A grid's row chosen: what was typed is stored first, then its table moves
// and the grids linked to it follow. A new row not yet posted stays as it is.
void ServiceContractsForm::chooseRow(Table &table, GridModel *model, int row)
{
    if (model->editedRow() == row)
        return;
    if (postEdits())
        run([&table, row] { table.setRecNo(row); });
    showAll();
}

// Reading a master's rows puts its details back on their first row, so each
// detail returns to the row it stood on before its grid shows.
void ServiceContractsForm::showAll()
{
    run([this] {
        QList<int> kept;
        for (const LinkedGrid &grid : grids_)
            kept.append(grid.model->table()->isEmpty() ? -1 : grid.model->table()->recNo());
        for (RecordGridWidget *grid : employeeGrids_)
            grid->showCurrent();
        for (qsizetype index = 0; index < grids_.size(); ++index) {
            Table &table = *grids_[index].model->table();
            if (kept[index] >= 0 && kept[index] < table.recordCount())
                table.setRecNo(kept[index]);
            grids_[index].view->showCurrent();
        }
        // without an employee or a language there is no record to write into
        master_.setReadOnly(data_.employees.isEmpty());
        paragraph_.setReadOnly(data_.contractLanguages.isEmpty());
        master_.read();
        paragraph_.read();
    });
}

void ServiceContractsForm::printContract()
{
    if (!postEdits())
        return;
    showAll();
    run([this] {
        const Report contract =
            serviceContract(data_, {dayEdit->text(), monthEdit->text(), yearEdit->text()});
        if (preview_)
            preview_(contract);
        else
            previewReport(contract, session_.prompt, this);
    });
}

// "Done" and closing the window store what was typed, as leaving a record does;
// typing a rule refuses keeps the form open.
void ServiceContractsForm::done(int result)
{
    if (postEdits())
        QDialog::done(result);
}

void runServiceContracts(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        ServiceContractsForm form(session, data, {}, parent);
        form.exec();
    });
}

} // namespace velder
