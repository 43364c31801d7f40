// The search window's controls over the name and number searches and employee_removal.h.
#include "employees/employeefile/employee_search_form.h"

#include "core/search/name_search.h"
#include "core/search/number_search.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/dismissal/employee_removal.h"
#include "employees/employee_tables.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velder {

namespace {

const char *const GridFields[] = {
    "Nommer",
    "Van & voorletters",
    "Werksure",
    "Uurtarief",
    "ID nommer",
    "Posbenaming",
    "Departement",
    "Verlofinkrement",
    "Aktief",
    "LBS",
    "WVF",
    "Betaalmetode",
    "Gradering",
    "Taalvoorkeur",
    "Bankrekeningnr",
    "Tipe rekening",
    "Taknommer",
    "Bank",
    "Huistelefoon",
    "Geslag",
    "Huwelikstatus",
    "Vakbond",
    "Magneetnr",
    "Volle voorname",
    "Belasting nr",
    "Posadreslyn1",
    "Posadreslyn2",
    "IRP5",
    "AardPersoon",
    "Handelsnaam",
    "Voorletters",
    "Posadreslyn3",
    "Posadreslyn4",
    "Geboortedatum",
    "Poskode",
    "Paspoortno",
    "BKnommer",
    "Bloedgroep",
    "Allergie",
    "Naasbestaande",
    "NaasbTel",
    "HuisDokter",
    "DokterTel",
    "SkillsDev",
    "Kwalifikasie",
    "IDGebore",
    "MoederTaal",
    "Epos",
    "Webadres",
    "Alfanommer",
};

const QString Instruction = QStringLiteral(
    "Merk eers vooraf die name hieronder deur CONTROL SLEUTEL in te hou terwyl op die name "
    "gekliek word wat verwyder moet word en kliek dan op MULTI VERWYDER . Let wel : Hierdie "
    "opsie is nie dieselfde as Multi Ontslag nie !!");
const QString Warning = QStringLiteral(
    "DIE MULTI VERWYDER OPSIE VERWYDER ALLE LêERS PERMANENT VAN DIE GEMERKTE PERSONE");

// The fields by name; in English the first two columns get English titles.
QList<GridColumn> gridColumns(bool eng)
{
    QList<GridColumn> columns;
    for (const char *field : GridFields) {
        const QString name = QString::fromLatin1(field);
        columns.append({name, name,
                        name == QStringLiteral("Geboortedatum") ? GridColumn::Shown::Date
                                                                : GridColumn::Shown::Text});
    }
    if (eng) {
        columns[0].title = QStringLiteral("No");
        columns[1].title = QStringLiteral("Surname & Initials");
    }
    return columns;
}

} // namespace

EmployeeSearchForm::EmployeeSearchForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), employeesOpen_(data.employees)
{
    const bool eng = session.english;
    data.employees.setIndexName(ByNumberIndex);
    model_ = new GridModel(this);
    model_->setTable(&data.employees, gridColumns(eng));
    setWindowTitle(pick(eng, QStringLiteral("Zoem name"), QStringLiteral("Zoom Employee")));

    numberLabel =
        new QLabel(pick(eng, QStringLiteral("Soek nommer"), QStringLiteral("Search number")), this);
    nommerEdit = new QLineEdit(this);
    nameLabel =
        new QLabel(pick(eng, QStringLiteral("Soek naam"), QStringLiteral("Search name")), this);
    naamEdit = new QLineEdit(this);
    auto *top = new QGridLayout;
    top->addWidget(numberLabel, 0, 0);
    top->addWidget(nommerEdit, 0, 1);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(naamEdit, 1, 1);
    top->setColumnStretch(1, 1);

    employeesGrid = new RecordGridWidget(
        model_, data.employees,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.employees.setRecNo(row); });
            showName();
        },
        this);
    employeesGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    employeesGrid->horizontalHeader()->setStretchLastSection(false);

    instructionLabel = new QLabel(Instruction, this);
    warningLabel = new QLabel(Warning, this);
    for (QLabel *label : {instructionLabel, warningLabel})
        label->setWordWrap(true);
    chosenNameLabel = new QLabel(this);
    progressLabel = new QLabel(this);
    progressLabel->hide();
    removeSelectedButton = new QPushButton(QStringLiteral("Multi Verwyder"), this);
    auto *right = new QVBoxLayout;
    right->addWidget(instructionLabel);
    right->addWidget(warningLabel);
    right->addWidget(chosenNameLabel);
    right->addWidget(progressLabel);
    right->addWidget(removeSelectedButton);
    right->addStretch();

    terugButton =
        new QPushButton(pick(eng, QStringLiteral("Terug"), QStringLiteral("E&xit")), this);
    terugButton->setDefault(true);
    auto *middle = new QHBoxLayout;
    middle->addWidget(employeesGrid, 1);
    middle->addLayout(right);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(terugButton);
    bottom->setContentsMargins(0, 0, 5, 0);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    connect(nommerEdit, &QLineEdit::textChanged, this, &EmployeeSearchForm::findTypedNumber);
    connect(naamEdit, &QLineEdit::textChanged, this, &EmployeeSearchForm::findTypedName);
    connect(removeSelectedButton, &QPushButton::clicked, this, &EmployeeSearchForm::removeSelected);
    connect(terugButton, &QPushButton::clicked, this, &QDialog::accept);
    showCurrentEmployee();
}

EmployeeSearchForm::~EmployeeSearchForm()
{
    data_.employees.setIndexName(BrowsingIndex);
}

void EmployeeSearchForm::findTypedNumber()
{
    showingErrors(session_.prompt, [this] { searchByNumber(data_.employees, nommerEdit->text()); });
    showCurrentEmployee();
}

void EmployeeSearchForm::findTypedName()
{
    employeesGrid->setUpdatesEnabled(false);
    showingErrors(session_.prompt, [this] { searchByName(data_.employees, naamEdit->text()); });
    showCurrentEmployee();
    employeesGrid->setUpdatesEnabled(true);
}

// The marked rows' employees, in the grid's order.
QList<qint64> EmployeeSearchForm::markedNumbers()
{
    QList<int> rows;
    for (const QModelIndex &index : employeesGrid->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QList<qint64> numbers;
    for (int row : rows) {
        data_.employees.setRecNo(row);
        numbers.append(data_.employees.field("Nommer").asInteger());
    }
    return numbers;
}

void EmployeeSearchForm::removeSelected()
{
    showingErrors(session_.prompt, [this] {
        const QList<qint64> numbers = markedNumbers();
        progressLabel->show();
        removeMarkedEmployees(data_, numbers, [this](const QString &step) {
            progressLabel->setText(step);
            progressLabel->repaint();
        });
    });
    progressLabel->hide();
    employeesGrid->showCurrent();
    showCurrentEmployee();
}

void EmployeeSearchForm::showName()
{
    Table &employees = data_.employees;
    chosenNameLabel->setText(employees.isEmpty() ? QString()
                                                 : employees.field("Van & voorletters").asString());
}

// After a search: the grid's current row follows the employee found.
void EmployeeSearchForm::showCurrentEmployee()
{
    showName();
    if (!data_.employees.isEmpty())
        employeesGrid->selectRow(data_.employees.recNo());
}

void EmployeeSearchForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitNameColumn();
}

// The number, name and third columns fill the grid's width, 7 pixels spare;
// the name column is never narrower than its longest name.
void EmployeeSearchForm::fitNameColumn()
{
    const int rest = employeesGrid->viewport()->width() - employeesGrid->columnWidth(0) -
                     employeesGrid->columnWidth(2) - 7;
    employeesGrid->resizeColumnToContents(1);
    employeesGrid->setColumnWidth(
        1, std::max({rest, employeesGrid->columnWidth(1),
                     employeesGrid->horizontalHeader()->minimumSectionSize()}));
}

void runEmployeeSearch(Session &session, DataModule &data, QWidget *parent)
{
    EmployeeSearchForm form(session, data, parent);
    form.exec();
}

} // namespace velder
