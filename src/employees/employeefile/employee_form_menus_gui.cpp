// The employee form's menus, its captions in both languages and its
// keyboard moves.
#include "employees/employeefile/employee_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/employeefile/employee_file.h"
#include "employees/employeefile/employee_keys.h"
#include "employees/group/group_corrections.h"
#include "platform/i18n/texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// An entry acts on the form, opens a form through a hook, or, with neither,
// says that it is not available yet.
struct MenuEntry {
    // The menu it belongs to ("Grou&p/Export": the submenu "Export" of
    // "Grou&p"); empty for an entry of the bar itself.
    const char *menu;
    const char *caption;
    void (EmployeeForm::*handler)() = nullptr;
    EmployeeFormHook EmployeeFormHooks::*hook = nullptr;
    const char *hint = nullptr;
};

using F = EmployeeForm;
using H = EmployeeFormHooks;

const MenuEntry MainMenuEntries[] = {
    {"&Employee", "&Add an employee", &F::addNewEmployee},
    {"&Employee", "&Delete current employee", nullptr, &H::deleteEmployee},
    {"&Employee", "&Import employee from other payroll", nullptr, &H::importEmployee},
    {"&Employee", "&Blacklist current employee", nullptr, &H::blacklistEmployee},
    {"&Employee", "Check if current employee is black&listed", nullptr, &H::checkBlacklisted},
    {"&Employee", "Re&number current employee", &F::renumberCurrent},
    {"&Employee", "&Reappoint current employee", &F::reappoint},
    {"&Employee", "&Create a new payfile for current employee", &F::createPayFileForCurrent},
    {"Grou&p", "&Renumber all employees - make backup beforehand", &F::renumberAll},
    {"Grou&p", "Consolidate workers with same ID", &F::consolidateSameId},
    {"Grou&p", "Remove inactive emplo&yees", nullptr, &H::removeInactive},
    {"Grou&p", "Remove Commas In Name", nullptr, &H::removeCommasInNames},
    {"Grou&p", "Clear ID Numbers", nullptr, &H::clearIdNumbers},
    {"Grou&p", "Clear ID Number if Passport Number is filled", nullptr,
     &H::clearIdNumbersWithPassport},
    {"Grou&p/Export", "Export Tax numbers", nullptr, &H::exportTaxNumbers},
    {"Grou&p/Export", "Export IRP5 data", nullptr, &H::exportIrp5Data},
    {"Grou&p/Import", "Import Taxno from SARS csv", nullptr, &H::importTaxNumbersFromSars},
    {"Grou&p/Import", "Import Taxno from csv", nullptr, &H::importTaxNumbers},
    {"Grou&p/Import", "Import IRP5 data", nullptr, &H::importIrp5Data, "Verify Employee no"},
    {"Grou&p/Import", "Import IRP5 data2", nullptr, &H::importIrp5DataByName,
     "Verify Employee no + Name"},
    {"Grou&p", "Import/Export Format", nullptr, &H::exchangeFormat},
    {"Grou&p", "Fill in Bank Branch Code for all Employees", &F::openBranchCodePanel},
    {"E&quity/EEA2", "Occupational Categories including disabilities", nullptr,
     &H::equityCategories},
    {"E&quity/EEA2", "Occupational Categories with disabilities only", nullptr,
     &H::equityCategoriesDisabled},
    {"E&quity/EEA2", "Occupational Levels including disabilities", nullptr, &H::equityLevels},
    {"E&quity/EEA2", "Occupational Levels with disabilities only", nullptr,
     &H::equityLevelsDisabled},
    {"E&quity", "Operational", nullptr, &H::equityOperational},
    {"E&quity", "Supportive", nullptr, &H::equitySupportive},
    {"E&quity/Workforce movement", "Recruited including disabilities", nullptr, &H::recruited},
    {"E&quity/Workforce movement", "Recruited with disabilities only", nullptr,
     &H::recruitedDisabled},
    {"E&quity/Workforce movement", "Promoted including disabilities", nullptr, &H::promoted},
    {"E&quity/Workforce movement", "Promoted with disabilities only", nullptr,
     &H::promotedDisabled},
    {"E&quity/Workforce movement", "Terminated including disabilities", nullptr, &H::terminated},
    {"E&quity/Workforce movement", "Terminated with disabilities only", nullptr,
     &H::terminatedDisabled},
    {"E&quity/Termination", "All", nullptr, &H::terminationsAll},
    {"E&quity/Termination", "Disabilities only", nullptr, &H::terminationsDisabled},
    {"E&quity/Skills training", "Categories - All", nullptr, &H::trainedCategories},
    {"E&quity/Skills training", "Categories - disabilities only", nullptr,
     &H::trainedCategoriesDisabled},
    {"E&quity/Skills training", "Levels - All", nullptr, &H::trainedLevels},
    {"E&quity/Skills training", "Levels - disabilities only", nullptr, &H::trainedLevelsDisabled},
    {"E&quity", "General Report", nullptr, &H::generalEquityReport},
    {"", "&Zoom", nullptr, &H::search},
    {"Reports", "Profile", nullptr, &H::profileReport},
    {"Reports", "Tariff", nullptr, &H::tariffReport},
    {"Reports", "Tariffs inactive included", nullptr, &H::tariffReportAll},
    {"Reports", "Start and Dismissal-Summary", nullptr, &H::startDismissalReport},
    {"Reports", "Custom Report", nullptr, &H::customReport},
    {"Reports", "Available Employee Numbers", nullptr, &H::availableNumbers},
    {"Reports", "Age Analysis", nullptr, &H::ageAnalysis},
    {"Scale", "Increase", &F::enlarge},
    {"Scale", "Decrease", &F::shrink},
};

const MenuEntry NameMenuEntries[] = {
    {"", "&Edit or rename", &F::editName},
    {"", "&Search", nullptr, &H::search},
    {"", "&Add employee", &F::addNewEmployee},
    {"", "&Delete employee", nullptr, &H::deleteEmployee},
    {"", "&Blacklist employee", nullptr, &H::blacklistEmployee},
    {"", "Check if black&listed", nullptr, &H::checkBlacklisted},
    {"", "&Reappoint", &F::reappoint},
    {"", "&Create a payfile", &F::createPayFileForCurrent},
    {"", "&Other info", &F::showOtherInfo},
};

const MenuEntry NumberMenuEntries[] = {
    {"", "&Renumber current employee", &F::renumberCurrent},
    {"", "&Search", nullptr, &H::search},
    {"", "&Add employee", &F::addNewEmployee},
    {"", "&Delete employee", nullptr, &H::deleteEmployee},
    {"", "&Blacklist employee", nullptr, &H::blacklistEmployee},
    {"", "Check &if blacklisted", nullptr, &H::checkBlacklisted},
    {"", "&Reappoint", &F::reappoint},
    {"", "&Create payfile", &F::createPayFileForCurrent},
    {"", "&Other info", &F::showOtherInfo},
};

const MenuEntry NameEditEntries[] = {
    {"", "Edit", &F::showStatusList},
    {"", "Remove Commas ", nullptr, &H::removeCommasInNames},
};

const MenuEntry ServiceEntries[] = {
    {"", "Service Dates Validation", nullptr, &H::serviceDatesValidation},
    {"", "Edit Table", &F::unlockServiceTable},
    {"", "Export", nullptr, &H::exportServiceRecord},
    {"", "Import", nullptr, &H::importServiceRecord},
    {"", "Import Procedure", nullptr, &H::importProcedure},
    {"", "Corrections", nullptr, &H::serviceCorrections},
    {"", "Change to Inactive If Dismissed", nullptr, &H::changeToInactiveIfDismissed},
    {"", "Edit Status", &F::showStatusList},
};

// Texts in the program's two languages; where only one is known it serves both.
struct Caption {
    const char *control; // empty: the form's own caption
    const char *afrikaans;
    const char *english;
};

const Caption Captions[] = {
    {"", "VELDER LONE - EMPLOYEE INFORMATION", "EMPLOYEE PERSONAL DETAILS"},
    {"ExitButton", "E&xit", "E&xit"},
    {"updatePaySheetButton", "&Opdateer inligting MOENIE UITHAAL",
     "&Opdateer inligting MOENIE UITHAAL"},
    {"renumberAllButton",
     "&Hernommer alle persone outomaties - hou 'n werkspan se nommers bymekaar.  Maak 'n "
     "rugsteun vooraf.  ",
     "Renumber all persons. Persons in a workgroup will remain together. Make a backup first."},
    {"renumberCurrentButton",
     "Verander die nommer van slegs een persoon - die naam wat nou verskyn",
     "Renumber the current person."},
    {"dismissButton",
     "&Ontslag van 'n persoon - betaalleêr word verwyder + persoon word op onaktief gestel + "
     "ontslagdatum word ingevul",
     "Dismissal - paysheet will be removed - status will be set to INACTIVE"},
    {"createPayFileButton", "Skep Betaallêer", "Skep Betaallêer"},
    {"Ander", "Ander", "Other"},
    {"PrintAllNotes", "Druk bylae van almal", "Print report for all"},
    {"PrintCurrentNotes", "Druk bylae van huidige persoon", "Print report for current person"},
    {"PrintDebits", "Druk Debiete", "Print Debits"},
    {"PrintCredits", "Druk Krediete", "Print Credits"},
    {"Kontrakte", "Kontrakte", "Service Contracts"},
    {"Banks", "Banks", "Bankers"},
    {"Gradings", "Gradings", "Grading"},
    {"Work Groups", "Work Groups", "Workgroups"},
    {"Jobs", "Jobs", "Positions"},
    {"PhotoHint", "Righthandclick menu to import/clear photo",
     "Righthandclick menu to import/clear photo"},
    {"AgeLabel",
     "Age is mandatory for tax calculation. Persons over 65 yrs falls in another tax scale. "
     "Computer date must also be set correctly.",
     "Age is mandatory for tax calculation. Persons over 65 yrs falls in another tax scale. "
     "Computer date must also be set correctly."},
    {"importPhoto", "Voer nuwe beeld in...", "Import photo"},
    {"removePhoto", "Verwyder huidige beeld", "Remove photo"},
};

// Notes of the "Setup" tabs that only the English face shows (the Afrikaans
// face shows the reference table's own notes).
const Caption EnglishNotes[] = {
    {"BanksNotes", "", "Setup Bankers\nPersons paid by BANK TRANSFER must be linked to a bank"},
    {"GradingsNotes", "",
     "Optional field\nEmployee grading. Example : Skilled , Semi-skilled , Unskilled "},
    {"DepartmentsNotes", "",
     "Costing can be done by department\nExample : Production, Finance, Technical, Workshop, "
     "etc.\nOptional field"},
    {"Work GroupsNotes", "",
     "Every employee has to be linked to a workgroup.\nPayslips and attendance registers will "
     "be printed per workgroup.\nCoinage and costing can be done per workgroup"},
    {"BenefitsNotes", "",
     "Benefits can be set up for each position. First select relative position from POSITION "
     "page. Benefits below will be stated in the service contract."},
    {"DutiesNotes", "",
     "Duties can be set up for each position. First select relative position from POSITION "
     "page. Duties below will be stated in the service contract."},
    {"JobsNotes", "", "Enter the minimum tariff for each position."},
};

// The object name an entry's caption gives, in camelCase: "Import IRP5 data"
// is "importIrp5Data".
QString actionName(QString caption)
{
    caption.remove(u'&');
    static const QRegularExpression Gaps(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString name;
    for (QString word : caption.split(Gaps, Qt::SkipEmptyParts)) {
        if (word == word.toUpper())
            word = word.toLower();
        word[0] = name.isEmpty() ? word[0].toLower() : word[0].toUpper();
        name += word;
    }
    return name;
}

void setText(QObject *target, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(text);
    else if (auto *page = qobject_cast<QWidget *>(target))
        for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
                tabs->setTabText(tabs->indexOf(page), text);
                break;
            }
}

} // namespace

void EmployeeForm::runEntry(void (EmployeeForm::*handler)(),
                            EmployeeFormHook EmployeeFormHooks::*hook, const QString &caption)
{
    if (handler)
        (this->*handler)();
    else if (hook)
        runHook(hooks_.*hook, caption);
    else
        notAvailable(caption);
}

template <typename Entries> void EmployeeForm::addEntries(QWidget *menu, const Entries &entries)
{
    for (const MenuEntry &entry : entries) {
        const QString caption = QString::fromUtf8(entry.caption);
        auto *action = new QAction(caption, menu);
        action->setObjectName(actionName(caption));
        if (entry.hint) {
            action->setToolTip(QString::fromUtf8(entry.hint));
            action->setStatusTip(action->toolTip());
            if (auto *popup = qobject_cast<QMenu *>(menu))
                popup->setToolTipsVisible(true);
        }
        connect(action, &QAction::triggered, this,
                [this, entry, caption] { runEntry(entry.handler, entry.hook, caption); });
        menu->addAction(action);
    }
}

void EmployeeForm::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMap<QString, QMenu *> menus;
    const auto menuNamed = [&](const QString &name) {
        const qsizetype sub = name.indexOf(u'/');
        const QString top = name.left(sub);
        if (!menus.contains(top))
            menus.insert(top, bar->addMenu(top));
        if (sub >= 0 && !menus.contains(name))
            menus.insert(name, menus.value(top)->addMenu(name.mid(sub + 1)));
        return menus.value(name);
    };
    for (const MenuEntry &entry : MainMenuEntries) {
        const QString menuName = QString::fromUtf8(entry.menu);
        if (menuName.isEmpty()) {
            addEntries(bar, std::initializer_list<MenuEntry>{entry});
            continue;
        }
        addEntries(menuNamed(menuName), std::initializer_list<MenuEntry>{entry});
    }
    QMenu *sort = menus.value(QStringLiteral("Grou&p"))->addMenu(QStringLiteral("&Sort"));
    for (const SortOrder &order : EmployeeSortOrders) {
        const QString caption = QString::fromLatin1(order.caption);
        QAction *action = sort->addAction(caption);
        action->setObjectName(actionName(caption));
        const QString index = QString::fromLatin1(order.indexName);
        connect(action, &QAction::triggered, this, [this, index] { sortBy(index); });
    }
    addGroupTools(menus.value(QStringLiteral("Grou&p")));
    auto *exit = bar->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("exitForm"));
    connect(exit, &QAction::triggered, this, &EmployeeForm::exitForm);
    layout()->setMenuBar(bar);
}

// The group tools, in sub-menus where the table names one.
void EmployeeForm::addGroupTools(QMenu *group)
{
    QMap<QString, QMenu *> subMenus;
    for (const GroupCorrection &tool : groupCorrections()) {
        QMenu *menu = group;
        if (*tool.subMenu) {
            QMenu *&subMenu = subMenus[QString::fromUtf8(tool.subMenu)];
            if (!subMenu)
                subMenu = group->addMenu(QString::fromUtf8(tool.subMenu));
            menu = subMenu;
        }
        const QString caption = QString::fromUtf8(tool.caption);
        QAction *action = menu->addAction(caption);
        action->setObjectName(actionName(caption));
        connect(action, &QAction::triggered, this, [this, &tool] { runGroupTool(tool); });
    }
}

void EmployeeForm::buildPopupMenus()
{
    const auto popup = [this](const char *name, auto &entries) {
        auto *menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        addEntries(menu, entries);
        return menu;
    };
    nameMenu = popup("NameMenu", NameMenuEntries);
    numberMenu = popup("NumberMenu", NumberMenuEntries);
    nameEditMenu = popup("NameEditMenu", NameEditEntries);
    serviceMenu = popup("ServiceMenu", ServiceEntries);
    const auto item = [this](QMenu *menu, const char *name, const QString &text,
                             std::function<void()> action) {
        QAction *entry = menu->addAction(text);
        entry->setObjectName(QString::fromLatin1(name));
        connect(entry, &QAction::triggered, this, std::move(action));
    };
    photoMenu = new QMenu(this);
    item(photoMenu, "importPhoto", QString(), [this] { importPhoto(); });
    item(photoMenu, "removePhoto", QString(), [this] { deletePhoto(); });
    equityMenu = new QMenu(this);
    item(equityMenu, "editEquityFlags", QStringLiteral("edit"),
         [this] { setEquityFlagsWritable(true); });
    item(equityMenu, "protectEquityFlags", QStringLiteral("protect"),
         [this] { setEquityFlagsWritable(false); });
    nameField->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(nameField, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { nameEditMenu->popup(nameField->mapToGlobal(at)); });
    statusList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(statusList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { nameEditMenu->popup(statusList->mapToGlobal(at)); });
    // A click on the name or the number opens its menu below it.
    nameField->installEventFilter(this);
    numberField->installEventFilter(this);
}

void EmployeeForm::applyCaptions()
{
    const bool eng = session_.english;
    for (const Caption &caption : Captions) {
        const QString text =
            pick(eng, QString::fromUtf8(caption.afrikaans), QString::fromUtf8(caption.english));
        if (!*caption.control) {
            setWindowTitle(text);
            continue;
        }
        if (QObject *target = findChild<QObject *>(QString::fromLatin1(caption.control)))
            setText(target, text);
    }
    if (!eng)
        return;
    for (const Caption &note : EnglishNotes)
        if (auto *label = findChild<QLabel *>(QString::fromLatin1(note.control)))
            label->setText(QString::fromUtf8(note.english));
}

void EmployeeForm::installKeyNavigation()
{
    for (QWidget *control : findChildren<QWidget *>())
        if (keyMovesOf(control->objectName()))
            control->installEventFilter(this);
}

bool EmployeeForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (control && event->type() == QEvent::KeyPress)
        return handleKey(control, static_cast<QKeyEvent *>(event)->key());
    if ((watched == nameField || watched == numberField) &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        static_cast<QLineEdit *>(watched)->isReadOnly()) {
        QMenu *menu = watched == nameField ? nameMenu : numberMenu;
        menu->popup(control->mapToGlobal(QPoint(0, control->height())));
    }
    return QDialog::eventFilter(watched, event);
}

bool EmployeeForm::handleKey(QWidget *control, int key)
{
    const KeyMoves *moves = keyMovesOf(control->objectName());
    if (!moves)
        return false;
    if (moves->pages && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        Table &employees = data_.employees;
        moveEmployee([&] { key == Qt::Key_PageUp ? employees.prior() : employees.next(); });
        return true;
    }
    static const QList<std::pair<int, FormKey>> Keys = {
        {Qt::Key_Left, FormKey::Left},    {Qt::Key_Up, FormKey::Up},
        {Qt::Key_Right, FormKey::Right},  {Qt::Key_Down, FormKey::Down},
        {Qt::Key_Return, FormKey::Enter}, {Qt::Key_Enter, FormKey::Enter},
    };
    for (const auto &[code, formKey] : Keys) {
        if (code != key)
            continue;
        const QString target = keyTarget(*moves, formKey);
        if (target.isEmpty())
            return false;
        if (auto *next = findChild<QWidget *>(target))
            next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

} // namespace velder
