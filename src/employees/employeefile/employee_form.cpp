// The employee form: its header, bottom panel, life (show, activation,
// close) and the operations its menus and buttons start.
#include "employees/employeefile/employee_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_photo.h"
#include "employees/employee_tables.h"
#include "employees/employeefile/employee_file.h"
#include "employees/identity_number.h"
#include "employees/pay_file.h"
#include "employees/scans/fingerprints_widget.h"
#include "employees/scans/scanned_ids_widget.h"
#include "platform/error.h"
#include "platform/forms/editors/picture_file_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/reference/reference_table_widget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace velder {

namespace {

constexpr int BlinkMilliseconds = 400;

} // namespace

EmployeeForm::EmployeeForm(Session &session, DataModule &data, const EmployeeFormHooks &hooks,
                           QWidget *parent)
    : QDialog(parent), session_(session), data_(data), hooks_(hooks),
      master_(data.employees, session.prompt), jobs_(data.jobTitles, session.prompt)
{
    setObjectName(QStringLiteral("FormIndiens"));
    // No close box: the form closes through its exit button or "E&xit".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    new QVBoxLayout(this);
    buildHeader();
    buildTabs();
    buildBottom();
    buildMenus();
    buildPopupMenus();
    buildBranchCodePanel();
    applyCaptions();
    installKeyNavigation();
    payrollNameEdit->setText(session_.payrollName);
    if (session_.paySheetOpen)
        for (QPushButton *button : {increaseButton, renumberAllButton, renumberCurrentButton})
            button->setVisible(false);
    data_.setEmployeeFormCopy([this] { copyNamesToPaySheet(data_); });
    blinkTimer_ = new QTimer(this);
    connect(blinkTimer_, &QTimer::timeout, this, &EmployeeForm::blink);
    blinkTimer_->start(BlinkMilliseconds);
    setWindowState(Qt::WindowMaximized);
}

EmployeeForm::~EmployeeForm()
{
    data_.setEmployeeFormCopy({});
}

void EmployeeForm::buildHeader()
{
    auto *header = new QHBoxLayout;
    nameField = master_.lineEdit(QStringLiteral("Van & voorletters"), this);
    nameField->setObjectName(QStringLiteral("a4"));
    nameField->setReadOnly(true);
    nameField->setStyleSheet(QStringLiteral("QLineEdit { background: lightgray; }"));
    nameField->setMinimumWidth(240);
    numberField = master_.lineEdit(QStringLiteral("Nommer"), this);
    numberField->setObjectName(QStringLiteral("a1"));
    numberField->setReadOnly(true);
    numberField->setStyleSheet(QStringLiteral("QLineEdit { background: lightgray; }"));
    numberField->setMaximumWidth(70);
    backNavigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior}, this);
    forwardNavigator = new NavigatorWidget({NavigatorButton::Next, NavigatorButton::Last}, this);
    postNavigator = new NavigatorWidget({NavigatorButton::Post, NavigatorButton::Cancel}, this);
    Table &employees = data_.employees;
    backNavigator->onPress(NavigatorButton::First,
                           [this, &employees] { moveEmployee([&] { employees.first(); }); });
    backNavigator->onPress(NavigatorButton::Prior,
                           [this, &employees] { moveEmployee([&] { employees.prior(); }); });
    forwardNavigator->onPress(NavigatorButton::Next,
                              [this, &employees] { moveEmployee([&] { employees.next(); }); });
    forwardNavigator->onPress(NavigatorButton::Last,
                              [this, &employees] { moveEmployee([&] { employees.last(); }); });
    postNavigator->onPress(NavigatorButton::Post, [this] {
        if (savedTyped())
            showCurrent();
    });
    postNavigator->onPress(NavigatorButton::Cancel, [this] { showCurrent(); });
    payrollNameEdit = new QLineEdit(this);
    payrollNameEdit->setObjectName(QStringLiteral("payrollNameEdit"));
    payrollNameEdit->setReadOnly(true);
    onlyActiveBox = new QCheckBox(QStringLiteral("Show only active employee's"), this);
    onlyActiveBox->setObjectName(QStringLiteral("onlyActiveBox"));
    connect(onlyActiveBox, &QCheckBox::toggled, this, &EmployeeForm::showOnlyActive);
    exitButton = new QPushButton(this);
    exitButton->setObjectName(QStringLiteral("ExitButton"));
    connect(exitButton, &QPushButton::clicked, this, &EmployeeForm::exitForm);
    header->addWidget(nameField, 3);
    header->addWidget(backNavigator);
    header->addWidget(numberField);
    header->addWidget(forwardNavigator);
    header->addWidget(postNavigator);
    header->addWidget(payrollNameEdit, 2);
    header->addWidget(onlyActiveBox);
    header->addWidget(exitButton);
    static_cast<QVBoxLayout *>(QDialog::layout())->addLayout(header);
}

void EmployeeForm::buildBottom()
{
    auto *bottom = new QHBoxLayout;
    idBirthWarning = master_.display(QStringLiteral("IDGebore"), this);
    idBirthWarning->setObjectName(QStringLiteral("idBirthWarning"));
    QFont bold = idBirthWarning->font();
    bold.setBold(true);
    idBirthWarning->setFont(bold);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressEmployeeLabel = new QLabel(this);
    progressEmployeeLabel->setObjectName(QStringLiteral("progressEmployeeLabel"));
    progressStepLabel = new QLabel(this);
    progressStepLabel->setObjectName(QStringLiteral("progressStepLabel"));
    showProgressCaptions({}, {});
    bottom->addWidget(idBirthWarning, 2);
    bottom->addWidget(progressBar, 1);
    bottom->addWidget(progressEmployeeLabel);
    bottom->addWidget(progressStepLabel);
    // Buttons no entry shows; their captions come with the caption table.
    const auto button = [this, bottom](QPushButton *&target, const char *name,
                                       std::function<void()> action) {
        target = new QPushButton(this);
        target->setObjectName(QString::fromLatin1(name));
        connect(target, &QPushButton::clicked, this, std::move(action));
        bottom->addWidget(target);
        target->setVisible(false);
    };
    button(updatePaySheetButton, "updatePaySheetButton", [this] { updatePaySheet(); });
    button(renumberAllButton, "renumberAllButton", [this] { renumberAll(); });
    button(renumberCurrentButton, "renumberCurrentButton", [this] { renumberCurrent(); });
    button(dismissButton, "dismissButton",
           [this] { runHook(hooks_.dismiss, dismissButton->text()); });
    button(createPayFileButton, "createPayFileButton", [this] { createPayFile(); });
    static_cast<QVBoxLayout *>(QDialog::layout())->addLayout(bottom);
}

void EmployeeForm::showProgressCaptions(const QString &employee, const QString &step)
{
    for (auto [caption, text] :
         {std::pair{progressEmployeeLabel, employee}, {progressStepLabel, step}}) {
        caption->setText(text);
        caption->setVisible(!text.isEmpty());
    }
    repaint();
}

void EmployeeForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    showSteps();
    activate();
}

bool EmployeeForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && shown_)
        activate();
    return QDialog::event(event);
}

void EmployeeForm::showSteps()
{
    run([this] {
        tellFingerprintFinderThePayroll(session_);
        fingerprints_.emplace(data_.fingerprints);
        deleteFirstRowWithoutNumber(data_.employees);
        if (!session_.paySheetOpen)
            walkPaySheet(session_, data_.paySheet);
    });
    showPayFileMessage = true;
    run([this] { scanPage->fillChoices(); });
    fillLookUps();
    showCurrent();
    pageTabs->setCurrentIndex(0);
    nameField->setFocus();
}

// The pay sheet keeps its own copy of the accounts while it is open.
void EmployeeForm::activate()
{
    if (session_.paySheetOpen)
        return;
    run([this] {
        const ScopedOpen accountsOpen(data_.accounts);
        loadAccountSetup(session_, data_.accounts);
    });
}

void EmployeeForm::closeEvent(QCloseEvent *event)
{
    if (closing_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// Escape does not close the form either.
void EmployeeForm::reject() {}

void EmployeeForm::exitForm()
{
    try {
        closeSteps();
    } catch (const Error &error) {
        tellFailure(session_.prompt, error.message());
        return; // what was typed stays on the screen
    } catch (const Abort &) {
        return;
    }
    blinkTimer_->stop();
    closing_ = true;
    accept();
}

void EmployeeForm::closeSteps()
{
    for (ReferenceTableWidget *editor : referenceEditors_)
        editor->finish();
    postTyped();
    closeEmployeeFile(data_);
}

// Reading the record again drops what the grids and editors hold, so every
// step that moves or rewrites the master posts it first.
void EmployeeForm::postTyped()
{
    for (GridModel *grid : detailGrids_)
        grid->post();
    jobs_.post();
    master_.post();
}

// Saves what was typed, or says why it cannot be saved and is false; an
// entry then does not open over an unsaved record.
bool EmployeeForm::savedTyped()
{
    bool saved = false;
    run([&] {
        postTyped();
        saved = true;
    });
    return saved;
}

void EmployeeForm::blink()
{
    QPalette palette = idBirthWarning->palette();
    blinkRed_ = !blinkRed_;
    palette.setColor(QPalette::WindowText,
                     blinkRed_ ? QColor(Qt::red) : palette.color(QPalette::Button));
    idBirthWarning->setPalette(palette);
}

void EmployeeForm::run(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
}

void EmployeeForm::notAvailable(const QString &caption)
{
    showNotBuiltYet(session_.prompt, caption);
}

void EmployeeForm::runOnSaved(const std::function<void()> &step)
{
    if (!savedTyped())
        return; // what was typed stays on the screen
    run(step);
    showCurrent();
}

void EmployeeForm::runHook(const EmployeeFormHook &hook, const QString &caption)
{
    if (!hook) {
        notAvailable(caption);
        return;
    }
    if (!savedTyped())
        return; // what was typed stays on the screen
    hook(this);
    showCurrent();
}

void EmployeeForm::moveEmployee(const std::function<void()> &move)
{
    if (!savedTyped())
        return; // what was typed stays on the screen
    run([&] { master_.moveWith(move); });
    showCurrent();
}

void EmployeeForm::showCurrent()
{
    master_.read();
    for (GridModel *grid : detailGrids_)
        grid->reload();
    if (nameList_) {
        nameListModel_->reload();
        nameList_->showCurrent();
        nameList_->resizeColumnToContents(NameListNameColumn);
    }
    biometric->showCurrent();
}

void EmployeeForm::updatePaySheet()
{
    run([this] {
        postTyped();
        copyNamesToPaySheet(data_);
    });
}

void EmployeeForm::createPayFile()
{
    run([this] {
        postTyped();
        makePayFile(data_, showPayFileMessage);
    });
}

// The pay sheet's key refuses a second row for the employee; the refusal is
// shown and nothing is left half made.
void EmployeeForm::createPayFileForCurrent()
{
    run([this] {
        postTyped();
        const ScopedOpen paySheetOpen(data_.paySheet);
        try {
            buildPaySheetRow(data_);
        } catch (...) {
            data_.paySheet.cancel();
            throw;
        }
    });
}

void EmployeeForm::makeIrp5PaySheets()
{
    run([this] {
        postTyped();
        createIrp5PaySheets(data_);
    });
    showCurrent();
}

void EmployeeForm::reappoint()
{
    run([this] {
        postTyped();
        reappointEmployee(data_, showPayFileMessage);
    });
    showCurrent();
}

void EmployeeForm::addNewEmployee()
{
    if (!savedTyped() || !canAddEmployee(data_))
        return;
    if (!hooks_.addEmployee) {
        notAvailable(QStringLiteral("&Add an employee"));
        return;
    }
    // The wizard opens modally over the form: hiding a modal form would end it.
    run([this] { data_.employees.setIndexName(ByNumberIndex); });
    hooks_.addEmployee(this);
    run([this] { data_.employees.setIndexName(BrowsingIndex); });
    showCurrent();
}

void EmployeeForm::jobTitleChosen()
{
    run([this] {
        postTyped();
        changeJobTitle(data_, data_.employees.field("Posbenaming").asString());
    });
    showCurrent();
}

void EmployeeForm::showOnlyActive(bool onlyActive)
{
    run([&] {
        postTyped();
        showOnlyActiveEmployees(data_.employees, onlyActive);
    });
    showCurrent();
}

void EmployeeForm::sortBy(const QString &indexName)
{
    run([&] {
        postTyped();
        data_.employees.setIndexName(indexName);
    });
    showCurrent();
}

void EmployeeForm::takeIdentityFacts(const QString &idNumber)
{
    const std::optional<IdentityFacts> facts = identityFacts(idNumber, session_.now().date());
    if (!facts)
        return;
    findChild<TypedDateEdit *>(QStringLiteral("Geboortedatum"))->setDate(facts->birth);
    findChild<QComboBox *>(QStringLiteral("a6"))->setCurrentText(facts->gender);
}

void EmployeeForm::warnOfIdNumber(QLineEdit *edit)
{
    auto warned = std::make_shared<QString>();
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, warned] {
        const QString warning = idNumberWarning(edit->text(), session_.english);
        if (warning.isEmpty() || *warned == edit->text())
            return;
        *warned = edit->text();
        session_.prompt.warn(warning);
    });
}

void EmployeeForm::importPhoto()
{
    const auto image = choosePicture(session_.prompt, session_.programFolder);
    if (!image)
        return;
    run([&] {
        postTyped();
        storePhoto(data_.employees, *image);
    });
    showCurrent();
}

void EmployeeForm::deletePhoto()
{
    run([this] {
        postTyped();
        removePhoto(session_, data_.employees);
    });
    showCurrent();
}

void EmployeeForm::editName()
{
    nameField->setReadOnly(false);
    nameField->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    nameField->setFocus();
}

void EmployeeForm::showStatusList()
{
    statusList->show();
}

void EmployeeForm::unlockServiceTable()
{
    serviceGrid_->setEditable(true);
    auto *view = findChild<QWidget *>(QStringLiteral("ServiceGrid"))->findChild<QTableView *>();
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Qt::white);
    view->setPalette(palette);
}

void EmployeeForm::showOtherInfo()
{
    otherInfoPanel->show();
}

void EmployeeForm::setEquityFlagsWritable(bool writable)
{
    setListsWritable(equityFlags, writable, QStringLiteral("silver"));
}

} // namespace velder
