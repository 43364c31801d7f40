// The name list's grid, searches and pop-up menu.
#include "returns/uif/namelist/uif_name_list_page_gui.h"

#include "core/search/name_search.h"
#include "core/search/number_search.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "returns/uif/namelist/uif_name_list.h"
#include "returns/uif/uif_codes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace velder {

namespace {

// The grid's columns: the field (its name is the title), the English title,
// how the cell shows and its width (0: the view's).
const struct {
    const char *field;
    const char *englishTitle;
    GridColumn::Shown shown;
    int width;
} Columns[] = {
    {"Nommer", "No", GridColumn::Shown::Text, 45},
    {"Van & voorletters", "Name", GridColumn::Shown::Text, 170},
    {"WVF", "UIF", GridColumn::Shown::Text, 100},
    {"BBB", "BBB", GridColumn::Shown::Amount, 0},
    {"BUIF", "BUIF", GridColumn::Shown::Amount, 0},
    {"UIF2", "UIF2", GridColumn::Shown::Amount, 0},
    {"Bklere5", "Exclude", GridColumn::Shown::Text, 0},
    {"Diensstatus", "Employment status", GridColumn::Shown::Text, 190},
    {"UIFRedekode", "Reason", GridColumn::Shown::Text, 220},
    {"Datum indiens", "Date employed", GridColumn::Shown::Date, 95},
    {"Datum ontslag", "Dismassal date", GridColumn::Shown::Date, 95},
    {"ID nommer", "ID no", GridColumn::Shown::Text, 0},
    {"Paspoortno", "Passport no", GridColumn::Shown::Text, 0},
    {"Posbenaming", "Position", GridColumn::Shown::Text, 0},
    {"Alfanommer", "Alpha no", GridColumn::Shown::Text, 0},
    {"Bankrekeningnr", "Account no", GridColumn::Shown::Text, 0},
    {"Taknommer", "Branch code", GridColumn::Shown::Text, 0},
    {"Tipe rekening", "Account type", GridColumn::Shown::Text, 0},
    {"Bank", "Bank", GridColumn::Shown::Text, 0},
    {"Geboortedatum", "Date of birth", GridColumn::Shown::Date, 0},
    {"Volle voorname", "Full names", GridColumn::Shown::Text, 150},
    {"Handelsnaam", "Surname", GridColumn::Shown::Text, 120},
    {"Aktief", "Active", GridColumn::Shown::Text, 0},
};

const QString ExcludeField = QStringLiteral("Bklere5");

QList<GridColumn> gridColumns(bool english)
{
    QList<GridColumn> columns;
    for (const auto &column : Columns) {
        const QString field = QString::fromLatin1(column.field);
        const QString title =
            english || field == ExcludeField ? QString::fromLatin1(column.englishTitle) : field;
        columns.append({field, title, column.shown, column.width});
    }
    return columns;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

UifNameListPage::UifNameListPage(Session &session, DataModule &data, QWidget *parent)
    : QWidget(parent), session_(session), data_(data)
{
    setObjectName(QStringLiteral("nameListPage"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(wrappedLabel(QStringLiteral("Sien REGSKLIEK menu op onderstaande tabel om "
                                                  "DIENSSTATUS, REDEKODE en WVF REGISTRASIE te "
                                                  "verander."),
                                   this),
                      0, 0, 1, 5);
    layout->addWidget(wrappedLabel(QStringLiteral("Meer as een persoon kan op 'n slag verstel "
                                                  "word deur persone te merk deur die CONTROL "
                                                  "SLEUTEL in te hou."),
                                   this),
                      1, 0, 1, 5);
    layout->addWidget(
        wrappedLabel(QStringLiteral("Moenie op 'n gemerkte lyn regskliek nie."), this), 2, 0, 1, 5);

    layout->addWidget(new QLabel(QStringLiteral("Search Name"), this), 3, 0);
    naamEdit = new QLineEdit(this);
    naamEdit->setObjectName(QStringLiteral("NaamEdit"));
    connect(naamEdit, &QLineEdit::textChanged, this, &UifNameListPage::findTypedName);
    layout->addWidget(naamEdit, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("Search Nr"), this), 3, 2);
    nommerEdit = new QLineEdit(this);
    nommerEdit->setObjectName(QStringLiteral("NommerEdit"));
    connect(nommerEdit, &QLineEdit::textChanged, this, &UifNameListPage::findTypedNumber);
    layout->addWidget(nommerEdit, 3, 3);
    closeButton = new QPushButton(QStringLiteral("OK"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->hide();
    layout->addWidget(closeButton, 3, 4);

    model_ = new GridModel(this);
    model_->setTable(nullptr, gridColumns(session_.english));
    employeesGrid = new RecordGridWidget(
        model_, data_.employees,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.employees.setRecNo(row); });
        },
        this);
    employeesGrid->setObjectName(QStringLiteral("employeesGrid"));
    employeesGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(employeesGrid, 4, 0, 1, 5);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    buildMenu();
}

void UifNameListPage::buildMenu()
{
    markedMenu = new QMenu(this);
    markedMenu->setObjectName(QStringLiteral("markedMenu"));
    // Each code's item is named by its list and its two digits ("reason06").
    const auto addCodes = [this](const QString &title, const char *name,
                                 std::span<const UifCode> codes, auto set) {
        QMenu *menu = markedMenu->addMenu(title);
        menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Menu"));
        for (const UifCode &code : codes) {
            const QString stored = QString::fromLatin1(code.stored);
            QAction *item = menu->addAction(QString::fromLatin1(code.caption), this,
                                            [this, set, stored] { (this->*set)(stored); });
            item->setObjectName(QLatin1String(name) + stored.left(2));
        }
    };
    addCodes(QStringLiteral("Verander Diensstatus van die gemerkte name na :"), "serviceStatus",
             serviceStatuses(), &UifNameListPage::setServiceStatusOfMarked);
    addCodes(QStringLiteral("Verander redekode vir nie bydrae van gemerkte name na :"), "reason",
             reasonCodes(), &UifNameListPage::setReasonCodeOfMarked);

    QMenu *inclusion =
        markedMenu->addMenu(QStringLiteral("Sluit Werknemer IN of UIT by WFV Deklarasie"));
    inclusion->menuAction()->setObjectName(QStringLiteral("inclusionMenu"));
    inclusion
        ->addAction(QStringLiteral("Sluit IN"), this,
                    [this] { changeMarked(exclusionChange(false, session_.english)); })
        ->setObjectName(QStringLiteral("includeItem"));
    inclusion
        ->addAction(QStringLiteral("Sluit UIT"), this,
                    [this] { changeMarked(exclusionChange(true, session_.english)); })
        ->setObjectName(QStringLiteral("excludeItem"));

    // Registration is the processing's to set: the entry stays disabled.
    QMenu *registration =
        markedMenu->addMenu(QStringLiteral("Verander WVF status van die gemerkte name na :"));
    registration->menuAction()->setObjectName(QStringLiteral("registrationMenu"));
    registration
        ->addAction(Registered, this,
                    [this] { changeMarked(registrationChange(true, session_.english)); })
        ->setObjectName(QStringLiteral("registeredItem"));
    registration
        ->addAction(Unregistered, this,
                    [this] { changeMarked(registrationChange(false, session_.english)); })
        ->setObjectName(QStringLiteral("unregisteredItem"));
    for (QAction *item : registration->actions())
        item->setEnabled(false);
    registration->menuAction()->setEnabled(false);

    employeesGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(employeesGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        markedMenu->popup(employeesGrid->viewport()->mapToGlobal(at));
    });
}

void UifNameListPage::pageShown()
{
    showingErrors(session_.prompt, [this] { showUifPage(data_); });
    model_->setTable(&data_.employees, gridColumns(session_.english));
    showGridModel(employeesGrid, model_);
    employeesGrid->showCurrent();
}

void UifNameListPage::findTypedNumber(const QString &text)
{
    showingErrors(session_.prompt, [this, &text] { searchByNumber(data_.employees, text); });
    showCursor();
}

void UifNameListPage::findTypedName(const QString &text)
{
    showingErrors(session_.prompt, [this, &text] { searchByName(data_.employees, text); });
    showCursor();
}

void UifNameListPage::setServiceStatusOfMarked(const QString &stored)
{
    changeMarked(serviceStatusChange(stored, session_.english));
}

void UifNameListPage::setReasonCodeOfMarked(const QString &stored)
{
    changeMarked(reasonCodeChange(stored, session_.english));
}

void UifNameListPage::changeMarked(const MarkedChange &change)
{
    const QList<int> marked = markedNumbers();
    showingErrors(session_.prompt, [this, &change, &marked] {
        velder::changeMarked(session_, data_.employees, change, marked);
    });
    model_->reload();
    showCursor();
}

QList<int> UifNameListPage::markedNumbers() const
{
    QList<int> numbers;
    QModelIndexList rows = employeesGrid->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex &row : rows)
        numbers.append(model_->index(row.row(), 0).data().toInt());
    return numbers;
}

// The grid's cursor on the master's record, the marks kept.
void UifNameListPage::showCursor()
{
    if (data_.employees.isActive() && data_.employees.recNo() >= 0)
        employeesGrid->selectionModel()->setCurrentIndex(model_->index(data_.employees.recNo(), 0),
                                                         QItemSelectionModel::NoUpdate);
}

} // namespace velder
