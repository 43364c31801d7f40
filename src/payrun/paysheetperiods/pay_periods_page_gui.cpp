// The "Periodes" page's controls over the period tools.
#include "payrun/paysheetperiods/pay_periods_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/history/history_rebuild.h"
#include "payrun/paysheetperiods/period_tools.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "setup/periods/delete_period_form.h"
#include "setup/periods/pay_periods.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Shows the pay periods in a grid, with boxes for the current period, the pay frequency and the
// period's dates, and passes changes to the period tools. Most actions go through run(), which
// shows an error and then fills the controls again from the tables, so the tables and not the
// controls hold the truth. The page opens locked; "Redigeer" unlocks it and leave() locks it
// again. Unlocking the posted figures is a separate switch that outlasts leave(). The grid, the
// boxes and the pay sheet share one periods cursor, so choosing a row also decides which period
// the tools change.
const QString PageText = QStringLiteral(
    "Aanvanklik hoef slegs een periode opgestel te word. Na POS sal die volgende periode "
    "outomaties bygevoeg word. Periodenr is 'n heelgetal wat gewoonlik by 1 begin");

const QString Locked = QStringLiteral("QTableView { background: lightgray; }");
const QString Open = QStringLiteral("QTableView { background: white; }");

using ShownAs = GridColumn::Shown;

// Only the start and end may be typed into, once the page is open for changes;
// every stored field once the posted figures are unlocked.
QList<GridColumn> periodColumns(bool figuresUnlocked = false)
{
    QList<GridColumn> columns;
    // Periodenr must stay first: fillCurrentPeriods and highlightedPeriods read the period number
    // from column 0.
    const std::pair<const char *, ShownAs> fields[] = {
        {"Periodenr", ShownAs::Text},     {"Begindatum", ShownAs::Date},
        {"Einddatum", ShownAs::Date},     {"Opdateer", ShownAs::Text},
        {"NrWkn", ShownAs::Text},         {"NrUif", ShownAs::Text},
        {"NrSdl", ShownAs::Text},         {"PayableUIF", ShownAs::Amount},
        {"PayableSDL", ShownAs::Amount},  {"LeviableUIF", ShownAs::Amount},
        {"LeviableSDL", ShownAs::Amount}, {"PAYE", ShownAs::Amount},
        {"NrETI", ShownAs::Text},         {"ETI", ShownAs::Amount},
        {"Total", ShownAs::Amount},
    };
    for (const auto &[field, shown] : fields) {
        const QString name = QString::fromLatin1(field);
        // Begindatum may be typed into either way, PAYE only with the figures unlocked, and Total
        // in neither case. The grid as a whole must also be editable, see setGridEditable.
        const bool typed = shown == ShownAs::Date || (figuresUnlocked && name != u"Total");
        columns.append({name, name, shown, 0, !typed});
    }
    return columns;
}

} // namespace

// An empty `empPost` is allowed; postToEmp201 then shows a message instead of posting.
PayPeriodsPage::PayPeriodsPage(Session &session, DataModule &data, PeriodsHook empPost,
                               QWidget *parent)
    : QWidget(parent), session_(session), data_(data),
      model_(new GridModel(PostCells{session.prompt}, this)), empPost_(std::move(empPost))
{
    setObjectName(QStringLiteral("Periodes"));
    model_->setTable(&data.periods, periodColumns());
    // Choosing a row moves the periods table itself to it, so the date boxes and the menu's tools
    // work on the row chosen last.
    periodsGrid = new RecordGridWidget(
        model_, data.periods,
        [this](int row) { run([this, row] { data_.periods.setRecNo(row); }); }, this);
    periodsGrid->setObjectName(QStringLiteral("PeriodGrid"));
    // Several periods are chosen together for the EMP201 post.
    periodsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    periodsGrid->setToolTip(
        QStringLiteral("Gebruiker regter muisknop om vandag se datum in te trek"));
    // Lets eventFilter see the grid lose the focus, which is when the current period's dates are
    // copied to the company.
    periodsGrid->installEventFilter(this);
    navigator = new NavigatorWidget({NavigatorButton::Post, NavigatorButton::Cancel}, this);
    navigator->onPress(NavigatorButton::Post, [this] {
        run([this] {
            // Posts only when an edit or a new row is pending; in Browse there is nothing to
            // store.
            if (data_.periods.state() != DatasetState::Browse)
                data_.periods.post();
        });
    });
    navigator->onPress(NavigatorButton::Cancel,
                       [this] { run([this] { data_.periods.cancel(); }); });
    // Needs periodsGrid, on which it sets the context menu.
    buildGridMenu();

    addPeriodButton =
        new QPushButton(pick(session.english, QStringLiteral("Voeg volgende periode by"),
                             QStringLiteral("Increment period")),
                        this);
    deletePeriodButton =
        new QPushButton(pick(session.english, QStringLiteral("Verwyder 'n periode"),
                             QStringLiteral("Remove period")),
                        this);
    redigeer = new QPushButton(QStringLiteral("Redigeer"), this);
    addPeriodButton->setObjectName(QStringLiteral("addPeriodButton"));
    deletePeriodButton->setObjectName(QStringLiteral("deletePeriodButton"));
    redigeer->setObjectName(QStringLiteral("Redigeer"));
    connect(addPeriodButton, &QPushButton::clicked, this, &PayPeriodsPage::addNextPeriod);
    connect(deletePeriodButton, &QPushButton::clicked, this, &PayPeriodsPage::deletePeriod);
    connect(redigeer, &QPushButton::clicked, this, &PayPeriodsPage::editDates);

    auto *text = new QLabel(PageText, this);
    text->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {addPeriodButton, deletePeriodButton, redigeer})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(navigator, 0, Qt::AlignLeft);
    layout->addWidget(periodsGrid, 1);
    layout->addWidget(buildChoices());
    layout->addLayout(buttons);
    layout->addWidget(text);
    // Must follow buildChoices, which creates the date and combo boxes that setEditing and
    // showCurrent touch.
    setEditing(false);
    showCurrent();
}

// Creates the four boxes and connects them to the tables. They start without values: showCurrent
// selects the period and the frequency, and editDates fills the dates.
QWidget *PayPeriodsPage::buildChoices()
{
    auto *box = new QWidget(this);
    currentPeriod = new QComboBox(box);
    currentPeriod->setObjectName(QStringLiteral("CurrentPeriod"));
    payFrequency = new QComboBox(box);
    payFrequency->setObjectName(QStringLiteral("PayFrequency"));
    payFrequency->addItems(payFrequencies());
    startDate = new TypedDateEdit(session_.prompt, QDate(), QStringLiteral("yyyy/MM/dd"), box);
    endDate = new TypedDateEdit(session_.prompt, QDate(), QStringLiteral("yyyy/MM/dd"), box);
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("Huidige periode"), currentPeriod);
    form->addRow(QStringLiteral("Betaal periode"), payFrequency);
    form->addRow(QStringLiteral("Begin datum verandering"), startDate);
    form->addRow(QStringLiteral("Einddatum verandering"), endDate);
    // `activated` answers only to a choice by the person. With currentIndexChanged, showCurrent's
    // own refilling would write to the company again.
    connect(currentPeriod, &QComboBox::activated, this, [this](int item) {
        run([this, item] {
            // The period number is the item's data, put there by fillCurrentPeriods, not the
            // item's position.
            setCurrentPeriodHoldingPayroll(session_, data_.periods, data_.company,
                                           currentPeriod->itemData(item).toInt());
        });
    });
    connect(payFrequency, &QComboBox::activated, this, [this](int item) {
        run([this, item] {
            // The change is made first and posted after it; an error in either ends the step and
            // run() puts the stored frequency back in the box.
            setPayFrequency(data_.company, payFrequency->itemText(item));
            postCompany(data_.company);
        });
    });
    const std::pair<TypedDateEdit *, PeriodBoundary> pickers[] = {
        {startDate, PeriodBoundary::Start}, {endDate, PeriodBoundary::End}};
    // The boundary is copied into both lambdas, as the pickers array is gone when a date is typed.
    for (const auto &[picker, boundary] : pickers)
        connect(picker, &TypedDateEdit::dateTyped, this,
                [this, boundary = boundary](const QDate &date) {
                    run([this, boundary = boundary, date] {
                        setPeriodDate(session_.databases, data_.periods, data_.company, boundary,
                                      date);
                    });
                });
    return box;
}

// Builds the right-click menu of the grid. The first three tools share one signature and are
// connected from a table of member pointers; they act on the period the cursor is on, while "EMP
// Post" takes all highlighted rows.
void PayPeriodsPage::buildGridMenu()
{
    gridMenu = new QMenu(this);
    const std::pair<const char *, void (PayPeriodsPage::*)()> tools[] = {
        {"Begindatum van periode is vandag", &PayPeriodsPage::startToday},
        {"Einddatum van periode is vandag", &PayPeriodsPage::endToday},
        {"Wysig \"opdateer\" status.", &PayPeriodsPage::changeStatus},
    };
    for (const auto &[caption, tool] : tools)
        connect(gridMenu->addAction(QString::fromLatin1(caption)), &QAction::triggered, this, tool);
    connect(gridMenu->addAction(QStringLiteral("Wysig syfers reeds gepos")), &QAction::triggered,
            this, &PayPeriodsPage::unlockPostedFigures);
    connect(gridMenu->addAction(QStringLiteral("EMP Post")), &QAction::triggered, this,
            &PayPeriodsPage::postToEmp201);
    periodsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives this position relative to the viewport, so it is mapped from
    // there; mapped from the grid itself, the menu would open off by the height of the headers.
    connect(periodsGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        gridMenu->popup(periodsGrid->viewport()->mapToGlobal(at));
    });
}

// The refresh also follows a step that failed, so a rejected choice does not stay in the boxes.
void PayPeriodsPage::run(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
    showCurrent();
}

// Does nothing while either table is closed, so it may be called at any time. The period list has
// to be filled before its item is selected, because filling clears the box.
void PayPeriodsPage::showCurrent()
{
    Table &company = data_.company;
    if (!data_.periods.isActive() || !company.isActive())
        return;
    periodsGrid->showCurrent();
    fillCurrentPeriods();
    // A frequency that is not in the list gives -1 from findText and leaves the box blank.
    payFrequency->setCurrentIndex(
        payFrequency->findText(company.field("BetaalPeriode").asString()));
    currentPeriod->setCurrentIndex(
        currentPeriod->findData(int(company.field("Periode").asInteger())));
}

// The look-up lists the period numbers; reading them leaves the periods where they were.
void PayPeriodsPage::fillCurrentPeriods()
{
    currentPeriod->clear();
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QString number = model_->index(row, 0).data().toString();
        currentPeriod->addItem(number, number.toInt());
    }
}

// Locks or unlocks the date boxes, the removal button, the two combo boxes and the grid together.
// "Voeg volgende periode by" and "Redigeer" are left out, so they can be used on a locked page.
void PayPeriodsPage::setEditing(bool editing)
{
    for (QWidget *control :
         {static_cast<QWidget *>(startDate), static_cast<QWidget *>(endDate),
          static_cast<QWidget *>(deletePeriodButton), static_cast<QWidget *>(currentPeriod),
          static_cast<QWidget *>(payFrequency)})
        control->setEnabled(editing);
    // Unlocked posted figures stay open whatever the page's own editing.
    setGridEditable(editing || figuresUnlocked_);
}

// The model, the view's edit triggers and the background colour change together, so the colour
// tells truly whether a cell can be typed into.
void PayPeriodsPage::setGridEditable(bool editable)
{
    model_->setEditable(editable);
    periodsGrid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked |
                                                QAbstractItemView::EditKeyPressed |
                                                QAbstractItemView::AnyKeyPressed
                                          : QAbstractItemView::NoEditTriggers);
    periodsGrid->setStyleSheet(editable ? Open : Locked);
}

// The posted figures stay open for typing until the pay sheet closes.
void PayPeriodsPage::unlockPostedFigures()
{
    // Without the right code the page stays exactly as it was.
    if (!authorizationCodeTyped(session_,
                                QStringLiteral("Authorization Code to edit values of Period table"),
                                QStringLiteral("Please submit authorization code"), true))
        return;
    // Set as a member so that the next setEditing(false), as from leave(), keeps the grid open.
    figuresUnlocked_ = true;
    // Whether a field can be typed into is part of its column, so the model gets a new set of
    // columns.
    model_->setTable(&data_.periods, periodColumns(true));
    setGridEditable(true);
}

void PayPeriodsPage::addNextPeriod()
{
    run([this] { addNextPeriodOnPaySheet(session_, data_.periods, data_.company); });
}

void PayPeriodsPage::deletePeriod()
{
    // Does not pass through run(), so the refresh is called here.
    runDeletePeriod(session_, data_, this);
    showCurrent();
}

void PayPeriodsPage::startToday()
{
    run([this] {
        datePeriodFromToday(session_, data_.periods, data_.company, DayOfToday::BeginsToday);
    });
}

void PayPeriodsPage::endToday()
{
    run([this] {
        datePeriodFromToday(session_, data_.periods, data_.company, DayOfToday::EndsToday);
    });
}

void PayPeriodsPage::changeStatus()
{
    run([this] { changePostedStatus(session_, data_.periods); });
}

void PayPeriodsPage::postToEmp201()
{
    // Tested first, because calling an empty std::function throws.
    if (!empPost_) {
        showNotBuiltYet(session_.prompt, QStringLiteral("EMP Post"));
        return;
    }
    empPost_(this, highlightedPeriods());
    showCurrent();
}

// Gives the period numbers of the highlighted rows in the order the selection model returns them,
// which need not be ascending. Qt's selectedRows counts only rows selected over all their columns.
// Reading through the model leaves the periods cursor alone.
QList<int> PayPeriodsPage::highlightedPeriods() const
{
    QList<int> periods;
    for (const QModelIndex &row : periodsGrid->selectionModel()->selectedRows())
        periods.append(model_->index(row.row(), 0).data().toInt());
    return periods;
}

void PayPeriodsPage::editDates()
{
    Table &periods = data_.periods;
    // Puts the dates of the period under the cursor in the boxes as a starting point. With no
    // period to read, the boxes keep what they had, but the page is still unlocked.
    if (periods.isActive() && !periods.isEmpty()) {
        startDate->setDate(periods.field("Begindatum").asDate());
        endDate->setDate(periods.field("Einddatum").asDate());
    }
    setEditing(true);
}

// To be called when the person leaves the page: it locks the controls first, in every case, and
// then puts the shared cursor back on the company's current period, whichever row was chosen here.
void PayPeriodsPage::leave()
{
    setEditing(false);
    // A posted period on the pay sheet keeps the periods where they are.
    if (session_.viewingPastPeriod || !data_.periods.isActive() || !data_.company.isActive())
        return;
    run([this] { data_.periods.findKey({data_.company.field("Periode").asInteger()}); });
}

// A cell editor or the grid's pop-up menu taking the focus is no leaving.
bool PayPeriodsPage::eventFilter(QObject *watched, QEvent *event)
{
    // isAncestorOf is false for a null widget, so losing the focus to nothing, as when another
    // program comes to the front, counts as leaving. Both tables must be open, since the step
    // reads one and writes to the other.
    if (watched == periodsGrid && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason &&
        !periodsGrid->isAncestorOf(QApplication::focusWidget()) && data_.periods.isActive() &&
        data_.company.isActive())
        run([this] { copyCurrentPeriodDates(data_.periods, data_.company); });
    // The event is passed on and not swallowed, so the grid still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace velder
