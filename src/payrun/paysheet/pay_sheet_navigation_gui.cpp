// Moving about the pay sheet: the "Navigasie" menu, the two search fields,
// and the steps back through the posted pay sheets of earlier periods
// (red, read-only, most commands off) and forward again.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/search/number_search.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheet/pay_sheet_search.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace velder {

namespace {

// The "Navigasie" menu: caption and move.
const std::pair<const char *, void (Table::*)()> NavigationItems[] = {
    {"Vorige werknemer = Page up", &Table::prior},
    {"Volgende werknemer = Page Down", &Table::next},
    {"Eerste werknemer", &Table::first},
    {"Laaste werknemer", &Table::last},
};

// The function panel's pages a posted period hides.
const char *const PagesHiddenInThePast[] = {"Funksies",    "Evaluering",         "Werknemer",
                                            "Oorplasings", "Rekening uitdrukke", "Statistiek",
                                            "Opstelling",  "Video Tutorials"};

// The main menu's entries and the buttons a posted period turns off; Process
// too, since it works on the current pay sheets only.
const char *const ActionsOffInThePast[] = {"SPOED/SPEED", "VERWERK/PROCESS", "EXIT"};
// These are object names, not captions. showPastPeriod looks up each one with findChild and uses
// the result at once, so the form must hold a push button under every name listed here.
const char *const ButtonsOffInThePast[] = {"CloseButton", "UpdatePeriod", "DisplayTaxCodes",
                                           "processButton"};
// Object names of group boxes. showPastPeriod also puts them into a style sheet selector, so a
// changed name must be changed in both the box and this list.
const char *const LinePanels[] = {"EarningLines", "DeductionLines"};

// Week 6 of the register: its day cells and its totals.
QStringList weekSixFields()
{
    // The names must match those dayCellsPage builds for week 6: the week number before the day,
    // as in "6Th", and "W6" before a total, as in "W6O1". That gives seven day fields and four
    // totals.
    QStringList fields;
    for (const char *day : {"M", "T", "W", "Th", "F", "S", "Su"})
        fields.append(QStringLiteral("6") + QString::fromLatin1(day));
    for (const char *total : {"tot", "N", "O1", "O2"})
        fields.append(QStringLiteral("W6") + QString::fromLatin1(total));
    return fields;
}

// The caption is also the key by which showPastPeriod recognises the action, so giving the action
// another text would leave it out of that switch.
const QString RebuildHistory = QStringLiteral("Rebuild History from Paysheets");

} // namespace

// Both fields search on every change of their text. Qt sends textChanged for changes made by code
// as well as for typing, so setting either field from code also moves the employee.
QWidget *PaySheetForm::buildSearchFields(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    searchNumber = new QLineEdit(box);
    searchNumber->setObjectName(QStringLiteral("SearchNumber"));
    searchName = new QLineEdit(box);
    searchName->setObjectName(QStringLiteral("SearchName"));
    row->addWidget(new QLabel(QStringLiteral("Search number :"), box));
    row->addWidget(searchNumber);
    row->addWidget(new QLabel(QStringLiteral("Search name :"), box));
    row->addWidget(searchName);
    row->addStretch();
    // The finder is a plain function pointer, and the text is copied into the step handed to
    // moveEmployee, so the step does not depend on the field's text staying the same.
    const auto search = [this](void (*find)(Table &, const QString &), const QString &typed) {
        moveEmployee([this, find, typed] {
            // The order is switched only while the current pay sheets show, and only when it
            // differs, so further keystrokes do not set the same index again.
            if (!session_.viewingPastPeriod &&
                data_.paySheet.indexName() != QLatin1String("Numeries"))
                data_.paySheet.setIndexName(QStringLiteral("Numeries"));
            // The search runs on whichever table the sheet shows, so it also works within a posted
            // period.
            find(sheet_.table(), typed);
        });
    };
    // This inner lambda captures nothing, which is what lets it convert to the function pointer
    // that search takes.
    connect(searchNumber, &QLineEdit::textChanged, this, [search](const QString &typed) {
        search([](Table &rows, const QString &text) { searchByNumber(rows, text); }, typed);
    });
    connect(searchName, &QLineEdit::textChanged, this,
            [search](const QString &typed) { search(findEmployeeByName, typed); });
    for (QLineEdit *field : {searchNumber, searchName})
        field->installEventFilter(this);
    return box;
}

void PaySheetForm::buildNavigationMenu(QMenuBar *bar, QMenu *menu)
{
    QAction *back = bar->addAction(QStringLiteral("VorigePeriode"));
    QAction *forward = bar->addAction(QStringLiteral("VolgendePeriode"));
    connect(back, &QAction::triggered, this, &PaySheetForm::periodBack);
    connect(forward, &QAction::triggered, this, &PaySheetForm::periodForward);
    navigation = bar->addMenu(QStringLiteral("Navigasie"));
    // A structured binding is copied into the lambda by naming it again, so each entry keeps its
    // own move after the loop has ended.
    for (const auto &[caption, move] : NavigationItems)
        connect(navigation->addAction(QString::fromLatin1(caption)), &QAction::triggered, this,
                [this, move = move] { moveShown(move); });
    // Rebuilding the payment history comes with the period's corrections.
    QAction *rebuild = menu->addAction(RebuildHistory);
    // It starts disabled because the form begins on the current period; showPastPeriod enables it
    // on entering a posted period and disables it again on return.
    rebuild->setEnabled(false);
    connect(rebuild, &QAction::triggered, this,
            [this] { runHook(hooks_.rebuildHistory, RebuildHistory); });
}

void PaySheetForm::moveShown(void (Table::*move)())
{
    // The table is asked for when the move runs, not when the menu is built, so one entry serves
    // both the current pay sheet and a posted one.
    moveEmployee([this, move] { (sheet_.table().*move)(); });
}

void PaySheetForm::periodBack()
{
    // The step starts as None, so if the work below ends before the assignment, takePeriodStep
    // leaves the form as it is. Posting comes first so that edits in the current row are dealt
    // with before the sheet turns to another table.
    PeriodStep step = PeriodStep::None;
    run([&] {
        sheet_.post();
        step = past_.back();
    });
    takePeriodStep(step);
}

void PaySheetForm::periodForward()
{
    // Nothing is posted here, unlike in periodBack: while a posted period shows, the editors are
    // read-only.
    PeriodStep step = PeriodStep::None;
    run([&] { step = past_.forward(); });
    takePeriodStep(step);
}

void PaySheetForm::takePeriodStep(PeriodStep step)
{
    // Entering and returning mirror each other. Week 6 is detached before the posted table comes
    // in and attached only after the pay sheet is back, so those editors are not attached to a
    // table without their fields. A move between two posted periods needs neither step, only the
    // refresh at the end.
    switch (step) {
    case PeriodStep::None:
        return;
    case PeriodStep::EnteredPast:
        switchWeekSixCells(false);
        showPastPeriod(true);
        break;
    case PeriodStep::MovedInPast:
        break;
    case PeriodStep::Returned:
        showPastPeriod(false);
        switchWeekSixCells(true);
        break;
    }
    showCurrent();
}

// The editors show the posted row read-only, or the pay sheet's row again.
void PaySheetForm::showPastPeriod(bool past)
{
    // past_ has already moved by now, so shown() decides which table the editors take; the
    // argument only sets how the form looks and what it allows.
    run([&] { sheet_.setTable(past_.shown()); });
    sheet_.setReadOnly(past);
    findChild<QLabel *>(QStringLiteral("Difference"))->setVisible(!past);
    for (QLabel *current : std::as_const(currentPeriodFields_))
        current->setVisible(!past);
    for (QLabel *viewed : std::as_const(viewedPeriodFields_))
        viewed->setVisible(past);
    // The selector names the box itself, as in "QGroupBox#EarningLines", so group boxes of other
    // names do not turn red. An empty style sheet takes the colour off again.
    for (const char *name : LinePanels)
        findChild<QGroupBox *>(QString::fromLatin1(name))
            ->setStyleSheet(past ? QStringLiteral("QGroupBox#%1 { background: red; }")
                                       .arg(QString::fromLatin1(name))
                                 : QString());
    // Pages are found by object name, which buildFunctionPanel sets to the Afrikaans caption. The
    // lookup therefore still works after panelToEnglish has changed the tab texts.
    for (const char *page : PagesHiddenInThePast)
        functionPanel->setTabVisible(
            functionPanel->indexOf(functionPanel->findChild<QWidget *>(QString::fromLatin1(page))),
            !past);
    // Actions are matched by their exact caption, and one that is in neither group keeps its
    // state.
    for (QAction *action : findChildren<QAction *>()) {
        const QString caption = action->text();
        if (std::any_of(std::begin(ActionsOffInThePast), std::end(ActionsOffInThePast),
                        [&](const char *off) { return caption == QLatin1String(off); }))
            action->setEnabled(!past);
        else if (caption == RebuildHistory)
            action->setEnabled(past);
    }
    for (const char *name : ButtonsOffInThePast)
        findChild<QPushButton *>(QString::fromLatin1(name))->setEnabled(!past);
    // This button runs opposite to the ones above: it works only while a posted period shows.
    findChild<QPushButton *>(QStringLiteral("oldPayslipsButton"))->setEnabled(past);
}

// The posted pay sheets keep no week 6 and no leave hours: those editors
// stand apart while a posted period shows.
void PaySheetForm::switchWeekSixCells(bool attached)
{
    run([&] {
        // A day of week 6 has a cell on both pages that dayCellsPage builds, so all editors of
        // that name are switched, not just the first one found.
        for (const QString &field : weekSixFields())
            for (QLineEdit *cell : findChildren<QLineEdit *>(field)) {
                if (attached)
                    sheet_.attach(cell, field);
                else
                    sheet_.detach(cell);
            }
        // This box is reached through its pointer, because leavePage gives it an object name that
        // is not a field name.
        if (attached)
            sheet_.attach(leaveHours, QStringLiteral("LeaveHrs"));
        else
            sheet_.detach(leaveHours);
    });
}

} // namespace velder
