// The employee form's tabs: the pages of bound controls with their buttons,
// the name list, the service periods, the HR records that hang on the
// employee and the reference tables of "Setup".
#include "employees/employeefile/employee_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/employeefile/employee_file.h"
#include "employees/group/tax_number_tab_gui.h"
#include "employees/personnel/confidential_records.h"
#include "employees/scans/fingerprints_widget.h"
#include "employees/scans/scanned_ids_widget.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "setup/reference/reference_table_widget.h"
#include "setup/reference/reference_tables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const FieldTabs[] = {"Personal Info", "Appointment", "Service Record",
                                 "IRP5",          "Bank",        "Address and Contact",
                                 "Postal",        "Equity",      "Medical"};

// Fields that tie a detail row to its employee or job: kept out of sight.
const QStringList LinkFields = {QStringLiteral("KlokNr"), QStringLiteral("Kloknr"),
                                QStringLiteral("No"),     QStringLiteral("Nommer"),
                                QStringLiteral("Nr"),     QStringLiteral("Posnaam")};

QPushButton *addButton(QGridLayout *grid, const QString &name, QWidget *page)
{
    auto *button = new QPushButton(name, page);
    button->setObjectName(name);
    grid->addWidget(button, grid->rowCount(), 0, 1, 2);
    return button;
}

} // namespace

void EmployeeForm::buildTabs()
{
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("pageTabs"));
    const auto addPage = [this](QWidget *page, const QString &caption) {
        page->setObjectName(caption);
        pageTabs->addTab(page, caption);
    };
    addPage(buildNameListTab(), QStringLiteral("Name List"));
    scanPage = new ScannedIdsWidget(
        session_, data_, [this](const std::function<void()> &step) { runOnSaved(step); },
        showPayFileMessage, pageTabs);
    addPage(scanPage, QStringLiteral("ID_Scan"));
    for (const char *tab : FieldTabs) {
        const QString caption = QString::fromLatin1(tab);
        auto *content = new QWidget;
        QGridLayout *grid = buildFieldTab(caption, content);
        if (caption == u"Personal Info")
            addPersonalExtras(content, grid);
        else if (caption == u"Service Record")
            addServiceExtras(content, grid);
        else if (caption == u"IRP5")
            addIrp5Extras(content, grid);
        else if (caption == u"Bank")
            connect(addButton(grid, QStringLiteral("Find duplicate banking details"), content),
                    &QPushButton::clicked, this, [this] {
                        runHook(hooks_.findDuplicateBankAccounts,
                                QStringLiteral("Find duplicate banking details"));
                    });
        else if (caption == u"Appointment") {
            increaseButton = addButton(grid, QStringLiteral("Increase calculation"), content);
            increaseButton->setVisible(false);
            connect(increaseButton, &QPushButton::clicked, this, &EmployeeForm::calculateIncrease);
            connect(content->findChild<QComboBox *>(QStringLiteral("b2")), &QComboBox::activated,
                    this, &EmployeeForm::jobTitleChosen);
        } else if (caption == u"Equity") {
            content->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(
                content, &QWidget::customContextMenuRequested, this,
                [this, content](const QPoint &at) { equityMenu->popup(content->mapToGlobal(at)); });
        }
        grid->setRowStretch(grid->rowCount(), 1);
        auto *scroll = new QScrollArea(pageTabs);
        scroll->setWidget(content);
        scroll->setWidgetResizable(true);
        addPage(scroll, caption);
    }
    addPage(buildRecordsTab(), QStringLiteral("Promotions Warnings Training etc"));
    addPage(buildSetupTab(), QStringLiteral("Setup"));
    addPage(taxNumberImportPage(
                session_, data_, [this](const std::function<void()> &step) { runOnSaved(step); },
                pageTabs),
            QStringLiteral("TaxNoImport"));
    statusList = findChild<QComboBox *>(QStringLiteral("StatusList"));
    setEquityFlagsWritable(false);
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] { fillLookUps(); });
    static_cast<QVBoxLayout *>(layout())->addWidget(pageTabs, 1);
}

QWidget *EmployeeForm::buildNameListTab()
{
    auto *page = new QWidget(this);
    Table &employees = data_.employees;
    nameListModel_ = new GridModel(page);
    nameListModel_->setTable(
        &employees,
        {{QStringLiteral("Nommer"), QStringLiteral("Nommer")},
         {QStringLiteral("Van & voorletters"), QStringLiteral("Name")},
         {QStringLiteral("ID nommer"), QStringLiteral("ID number")},
         {QStringLiteral("Paspoortno"), QStringLiteral("Passport")},
         {QStringLiteral("Uurtarief"), QStringLiteral("Tariff"), GridColumn::Shown::Amount}});
    nameList_ = new RecordGridWidget(
        nameListModel_, employees,
        [this, &employees](int row) { moveEmployee([&] { employees.setRecNo(row); }); }, page);
    nameList_->setObjectName(QStringLiteral("NameList"));
    nameListIdSearch = new QLineEdit(page);
    nameListIdSearch->setObjectName(QStringLiteral("NameListIdSearch"));
    nameListIdSearch->setPlaceholderText(QStringLiteral("ID number"));
    connect(nameListIdSearch, &QLineEdit::textChanged, this, &EmployeeForm::searchByExactId);
    auto *duplicates = new QPushButton(QStringLiteral("Find duplicate IDno's"), page);
    connect(duplicates, &QPushButton::clicked, this,
            [this, duplicates] { runHook(hooks_.findDuplicateIds, duplicates->text()); });
    auto *search = new QHBoxLayout;
    search->addWidget(nameListIdSearch);
    search->addWidget(duplicates);
    search->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(search);
    layout->addWidget(nameList_, 1);
    return page;
}

void EmployeeForm::addPersonalExtras(QWidget *page, QGridLayout *grid)
{
    auto *idNumber = page->findChild<QLineEdit *>(QStringLiteral("a10"));
    connect(idNumber, &QLineEdit::textEdited, this, &EmployeeForm::takeIdentityFacts);
    warnOfIdNumber(idNumber);
    QWidget *photo = page->findChild<QWidget *>(QStringLiteral("a14"));
    photo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(photo, &QWidget::customContextMenuRequested, this,
            [this, photo](const QPoint &at) { photoMenu->popup(photo->mapToGlobal(at)); });
    auto *photoHint = new QLabel(page);
    photoHint->setObjectName(QStringLiteral("PhotoHint"));
    auto *ageLabel = new QLabel(page);
    ageLabel->setObjectName(QStringLiteral("AgeLabel"));
    ageLabel->setWordWrap(true);
    const int row = grid->rowCount();
    grid->addWidget(photoHint, row, 2, 1, 2);
    grid->addWidget(ageLabel, row + 1, 0, 1, 4);
    idSearch = new QLineEdit(page);
    idSearch->setObjectName(QStringLiteral("IdSearch"));
    idSearch->setPlaceholderText(QStringLiteral("ID number"));
    connect(idSearch, &QLineEdit::textChanged, this, &EmployeeForm::searchById);
    grid->addWidget(new QLabel(QStringLiteral("Search ID number"), page), row + 2, 0);
    grid->addWidget(idSearch, row + 2, 1);
    QPushButton *duplicates = addButton(grid, QStringLiteral("Find duplicate IDno's"), page);
    connect(duplicates, &QPushButton::clicked, this,
            [this, duplicates] { runHook(hooks_.findDuplicateIds, duplicates->text()); });
    QPushButton *countryCodes = addButton(grid, QStringLiteral("Country codes"), page);
    connect(countryCodes, &QPushButton::clicked, this,
            [this, countryCodes] { runHook(hooks_.countryCodes, countryCodes->text()); });
}

void EmployeeForm::addServiceExtras(QWidget *page, QGridLayout *grid)
{
    QWidget *periods = detailGrid(data_.dismissals, page);
    periods->setObjectName(QStringLiteral("ServiceGrid"));
    // Read-only until "Edit Table".
    serviceGrid_ = detailGrids_.last();
    serviceGrid_->setEditable(false);
    periods->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(periods, &QWidget::customContextMenuRequested, this,
            [this, periods](const QPoint &at) { serviceMenu->popup(periods->mapToGlobal(at)); });
    grid->addWidget(periods, grid->rowCount(), 0, 1, 4);
}

void EmployeeForm::addIrp5Extras(QWidget *page, QGridLayout *grid)
{
    QPushButton *create =
        addButton(grid, QStringLiteral("Create Paysheets for IRP5 purposes"), page);
    connect(create, &QPushButton::clicked, this, &EmployeeForm::makeIrp5PaySheets);
    auto *taxYear = new QLabel(page);
    taxYear->setObjectName(QStringLiteral("Belastingjaar"));
    if (data_.company.isActive() && !data_.company.isEmpty())
        taxYear->setText(
            QStringLiteral("Tax year: %1").arg(data_.company.field("Belastingjaar").asInteger()));
    grid->addWidget(taxYear, grid->rowCount() - 1, 2, 1, 2);
}

// An editable grid of a detail table with its navigator.
QWidget *EmployeeForm::detailGrid(Table &table, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *model = new GridModel(box);
    model->setTable(table.isActive() ? &table : nullptr, fieldColumns(table));
    model->setEditable(true);
    detailGrids_.append(model);
    auto *view = new QTableView(box);
    showGridModel(view, model);
    postRowWhenLeft(view, model, session_.prompt);
    view->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < table.definition().fields.size(); ++column)
        if (LinkFields.contains(table.definition().fields.at(column).name))
            view->hideColumn(column);
    auto *navigator = new NavigatorWidget({NavigatorButton::Insert, NavigatorButton::Delete,
                                           NavigatorButton::Post, NavigatorButton::Cancel},
                                          box);
    navigator->onPress(NavigatorButton::Insert, [this, model, view] {
        if (model->editable())
            run([&] { view->setCurrentIndex(model->index(model->appendRow(), 0)); });
    });
    navigator->onPress(NavigatorButton::Delete, [this, model, view] {
        if (model->editable())
            run([&] { model->deleteRow(view->currentIndex().row()); });
    });
    navigator->onPress(NavigatorButton::Post, [this, model] { run([&] { model->post(); }); });
    navigator->onPress(NavigatorButton::Cancel, [model] { model->cancel(); });
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator);
    layout->addWidget(view, 1);
    return box;
}

QWidget *EmployeeForm::buildRecordsTab()
{
    auto *page = new QWidget(this);
    otherInfoPanel = new QTabWidget(page);
    otherInfoPanel->setObjectName(QStringLiteral("OtherInfoPanel"));
    auto *records = static_cast<QTabWidget *>(otherInfoPanel);
    const auto addRecord = [records](QWidget *tab, const QString &name) {
        tab->setObjectName(name);
        records->addTab(tab, name);
    };
    auto *notes = new QWidget(records);
    auto *notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(detailGrid(data_.employeeNotes, notes), 1);
    for (const auto &[name, hook] : {std::pair{"PrintAllNotes", &EmployeeFormHooks::notesOfAll},
                                     {"PrintCurrentNotes", &EmployeeFormHooks::notesOfCurrent}}) {
        auto *print = new QPushButton(notes);
        print->setObjectName(QString::fromLatin1(name));
        connect(print, &QPushButton::clicked, this,
                [this, print, hook = hook] { runHook(hooks_.*hook, print->text()); });
        notesLayout->addWidget(print);
    }
    addRecord(notes, QStringLiteral("Ander"));
    auto *contracts = new QWidget(records);
    auto *contractsLayout = new QVBoxLayout(contracts);
    auto *benefitsLabel = new QLabel(QStringLiteral("Benefits"), contracts);
    benefitsLabel->setObjectName(QStringLiteral("ContractBenefitsLabel"));
    contractsLayout->addWidget(benefitsLabel);
    contractsLayout->addWidget(master_.memo(QStringLiteral("Voordele"), contracts));
    auto *dutiesLabel = new QLabel(QStringLiteral("Duties"), contracts);
    dutiesLabel->setObjectName(QStringLiteral("ContractDutiesLabel"));
    contractsLayout->addWidget(dutiesLabel);
    contractsLayout->addWidget(detailGrid(data_.dutiesPerformed, contracts), 1);
    addRecord(contracts, QStringLiteral("Kontrakte"));
    addRecord(detailGrid(data_.promotions, records), QStringLiteral("Bevorderings"));
    addRecord(detailGrid(data_.courses, records), QStringLiteral("Kursusse"));
    if (confidentialRecordsReadable(session_.accessLevel)) {
        auto *warnings = new QWidget(records);
        auto *warningsLayout = new QVBoxLayout(warnings);
        warningsLayout->addWidget(detailGrid(data_.warnings, warnings), 1);
        for (const auto &[caption, hook] :
             {std::pair{"Uitdruk van huidige persoon", &EmployeeFormHooks::warningsOfCurrent},
              {"Uitdruk van almal", &EmployeeFormHooks::warningsOfAll}}) {
            auto *print = new QPushButton(QString::fromLatin1(caption), warnings);
            connect(print, &QPushButton::clicked, this,
                    [this, print, hook = hook] { runHook(hooks_.*hook, print->text()); });
            warningsLayout->addWidget(print);
        }
        addRecord(warnings, QStringLiteral("Waarskuwings"));
        addRecord(detailGrid(data_.commendations, records), QStringLiteral("Aanprysings"));
        addRecord(confidentialNotesPage(records), QStringLiteral("Nota's"));
    } else {
        // Only the confidential records dialog's levels read them.
        for (const QString &name : {QStringLiteral("Waarskuwings"), QStringLiteral("Aanprysings"),
                                    QStringLiteral("Nota's")})
            addRecord(new QLabel(QString::fromLatin1(RecordsRefused), records), name);
    }
    biometric = new FingerprintsWidget(
        data_, hooks_.fingerprintPrograms,
        [this](const std::function<void()> &step) { runOnSaved(step); }, records);
    addRecord(biometric, QStringLiteral("Biometric"));
    otherInfoPanel->setVisible(false);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(otherInfoPanel, 1);
    return page;
}

// The confidential notes; their two print buttons print the debits and the
// credits, after "Druk almal uit ?".
QWidget *EmployeeForm::confidentialNotesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(detailGrid(data_.personalNotes, page), 1);
    for (const auto &[name, hook] : {std::pair{"PrintDebits", &EmployeeFormHooks::debitNotes},
                                     {"PrintCredits", &EmployeeFormHooks::creditNotes}}) {
        auto *print = new QPushButton(page);
        print->setObjectName(QString::fromLatin1(name));
        connect(print, &QPushButton::clicked, this,
                [this, print, hook = hook] { runHook(hooks_.*hook, print->text()); });
        layout->addWidget(print);
    }
    return page;
}

QWidget *EmployeeForm::buildSetupTab()
{
    auto *tabs = new QTabWidget(this);
    // A page of notes over its editor; the English face puts its own notes in.
    const auto addPage = [tabs](const QString &name, QWidget *page, QWidget *editor,
                                const QStringList &notes) {
        page->setObjectName(name);
        auto *layout = new QVBoxLayout(page);
        auto *label = new QLabel(notes.join(u'\n'), page);
        label->setObjectName(name + QStringLiteral("Notes"));
        label->setWordWrap(true);
        layout->addWidget(label);
        layout->addWidget(editor, 1);
        tabs->addTab(page, name);
    };
    const auto addReference = [this, tabs, &addPage](const ReferenceTable &description,
                                                     const QString &name) {
        auto *page = new QWidget(tabs);
        auto *editor =
            new ReferenceTableWidget(session_.prompt, data_.*description.view, description, page);
        referenceEditors_.append(editor);
        addPage(name, page, editor, description.notes);
    };
    addReference(banksTable(), QStringLiteral("Banks"));
    addReference(gradesTable(), QStringLiteral("Gradings"));
    addReference(departmentsTable(), QStringLiteral("Departments"));
    addReference(workGroupsTable(), QStringLiteral("Work Groups"));
    auto *benefits = new QWidget(tabs);
    addPage(QStringLiteral("Benefits"), benefits, jobs_.memo(QStringLiteral("Voordele"), benefits),
            {});
    auto *duties = new QWidget(tabs);
    addPage(QStringLiteral("Duties"), duties, detailGrid(data_.jobTitleDuties, duties), {});
    addReference(jobTitlesTable(), QStringLiteral("Jobs"));
    // The benefits and duties follow the job chosen on "Jobs".
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        run([this] { jobs_.post(); });
        jobs_.read();
        for (GridModel *grid : detailGrids_)
            grid->reload();
    });
    return tabs;
}

} // namespace velder
