// The hours window: its three pages and what its buttons run.
#include "attendance/hours/week_hours_form.h"

#include "attendance/hours/holiday_box_delegate_gui.h"
#include "attendance/hours/week_hours.h"
#include "attendance/hours/week_hours_texts.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/current_period_strip_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const QStringList TimeWorkFields = {"No", "Naam", "Ma", "Di", "Wo", "Do",
                                    "Vr", "Sa",   "So", "N",  "O1", "O2"};
const QStringList AbsentFields = {"No", "Naam", "ASV", "BV", "OV", "MV", "SV", "Rede"};
const QStringList SetupFields = {"Dag", "Vakansie", "Normale"};

// The hours sheet's rows come only from "Reset": no insert, no delete.
const QList<NavigatorButton> HoursSheetButtons = {
    NavigatorButton::First, NavigatorButton::Prior,  NavigatorButton::Next,   NavigatorButton::Last,
    NavigatorButton::Post,  NavigatorButton::Cancel, NavigatorButton::Refresh};

const QStringList Procedure = {
    "GAAN NA DIE OPSTEL BLADSY",
    "Vir een week vul die normale werksure in en merk Sondae en vakansie dae",
    "",
    "GAAN NA DIE TYWERK BLADSY",
    "Kliek op reset.",
    "Vul dan net die ure in van die werkers wat anders gewerk het.",
    "Kliek op VERWERK om totale ure, oortyd ure en ASV te bereken",
    "",
    "GAAN NA DIE AFWESIG BLASY",
    "Vul siekverlof en ander verlof in",
    "Kliek dan op RESET + POS vir die eerste week van die periode",
    "of POS + VOEGBY vir ander weke van die periode.",
};

// The grid's columns: every one typed into except those named read-only.
QList<GridColumn> columnsOf(const QStringList &fields, const QStringList &readOnly, bool eng)
{
    const QStringList titles = weekHoursTitles(fields, eng);
    QList<GridColumn> columns;
    for (int column = 0; column < fields.size(); ++column)
        columns.append({.field = fields[column],
                        .title = titles[column],
                        .readOnly = readOnly.contains(fields[column])});
    return columns;
}

QLabel *wrappingLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

std::unique_ptr<Table> payrollTable(Session &session, const QString &name)
{
    auto table = std::make_unique<Table>(session.databases, name);
    table->setDatabaseFolder(session.payrollFolder);
    table->open();
    return table;
}

} // namespace

WeekHoursForm::WeekHoursForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data),
      hours_(payrollTable(session, QStringLiteral("Ure"))),
      setup_(payrollTable(session, QStringLiteral("UreOpstel"))),
      paySheetOpen_(std::make_unique<ScopedOpen>(data.paySheet)),
      companyOpen_(std::make_unique<ScopedOpen>(data.company)), timeWork_(new GridModel(this)),
      absent_(new GridModel(this)), setupModel_(new GridModel(this))
{
    const bool eng = session.english;
    setObjectName(QStringLiteral("UreForm"));
    setWindowTitle(weekHoursText(WeekHoursText::Window, eng));
    data.paySheet.first();
    timeWork_->setTable(hours_.get(),
                        columnsOf(TimeWorkFields, {"No", "Naam", "N", "O1", "O2"}, eng));
    absent_->setTable(hours_.get(), columnsOf(AbsentFields, {"No", "Naam"}, eng));
    setupModel_->setTable(setup_.get(), columnsOf(SetupFields, {"Dag", "Vakansie"}, eng));
    for (GridModel *model : {timeWork_, absent_, setupModel_})
        model->setEditable(true);
    tabPages = new QTabWidget(this);
    tabPages->addTab(buildTimeWorkPage(), weekHoursText(WeekHoursText::TimeWorkPage, eng));
    tabPages->addTab(buildAbsentPage(), weekHoursText(WeekHoursText::AbsentPage, eng));
    tabPages->addTab(buildSetupPage(), weekHoursText(WeekHoursText::SetupPage, eng));
    tabPages->setCurrentIndex(2);
    connect(tabPages, &QTabWidget::currentChanged, this, [this] { run([] {}); });
    voltooiButton = new QPushButton(weekHoursText(WeekHoursText::Close, eng), this);
    connect(voltooiButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new CurrentPeriodStrip(data.company, session.prompt, this));
    layout->addWidget(tabPages);
    layout->addWidget(voltooiButton, 0, Qt::AlignRight);
}

WeekHoursForm::~WeekHoursForm() = default;

QWidget *WeekHoursForm::buildTimeWorkPage()
{
    const bool eng = session_.english;
    auto *page = new QWidget(this);
    resetButton = new QPushButton(weekHoursText(WeekHoursText::Reset, eng), page);
    verwerkButton = new QPushButton(weekHoursText(WeekHoursText::Process, eng), page);
    weekBox = new QComboBox(page);
    showPeriodWeeks();
    tydwerkGrid = gridOver(timeWork_);
    tydwerkNavigator = navigatorOver(tydwerkGrid, timeWork_, HoursSheetButtons, page);
    connect(resetButton, &QPushButton::clicked, this, [this] {
        run([this] { resetWeekHours(session_.databases, *hours_, *setup_, data_.paySheet); });
    });
    connect(verwerkButton, &QPushButton::clicked, this, [this] {
        run([this] {
            const int week = weekBox->currentIndex() + 1;
            requireWeeksShownCurrent(week);
            const WeekHoursLeftOut leftOut = calculateWeekHours(data_, *hours_, *setup_, week);
            splitStamp_ = weeksStamp_;
            if (leftOut.setupRows > 0)
                session_.prompt.warn(ignoredSetupRowsMessage(leftOut.setupRows, session_.english));
            if (!leftOut.otherPeriodsDays.isEmpty())
                session_.prompt.warn(
                    otherPeriodsDaysMessage(leftOut.otherPeriodsDays, session_.english));
        });
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(resetButton);
    buttons->addWidget(weekBox);
    buttons->addWidget(verwerkButton);
    buttons->addWidget(tydwerkNavigator);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(tydwerkGrid);
    return page;
}

QWidget *WeekHoursForm::buildAbsentPage()
{
    const bool eng = session_.english;
    auto *page = new QWidget(this);
    afwesigGrid = gridOver(absent_);
    afwesigNavigator = navigatorOver(afwesigGrid, absent_, HoursSheetButtons, page);
    postReplaceButton = new QPushButton(weekHoursText(WeekHoursText::PostReplace, eng), page);
    postAddButton = new QPushButton(weekHoursText(WeekHoursText::PostAdd, eng), page);
    connect(postReplaceButton, &QPushButton::clicked, this, [this] {
        post({WeekPostingKind::Replace, weekBox->currentIndex() + 1});
    });
    connect(postAddButton, &QPushButton::clicked, this, [this] {
        post({WeekPostingKind::Add, weekBox->currentIndex() + 1});
    });
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(postReplaceButton);
    buttons->addWidget(postAddButton);
    for (int week = 1; week <= 5; ++week) {
        auto *button = new QPushButton(
            QStringLiteral("Pos ure vir elke dag en verlof totale vir week%1").arg(week), page);
        connect(button, &QPushButton::clicked, this, [this, week] {
            post({WeekPostingKind::Days, week});
        });
        weekButtons.append(button);
        buttons->addWidget(button);
    }
    // Leaves the speed entries' leave setting as it stands: it only ever
    // looked at "VERWERK.INI" without writing.
    speedLeaveButton = new QPushButton(QStringLiteral("Maak spoedverlof onaktief"), page);
    speedLeaveButton->hide();
    buttons->addWidget(speedLeaveButton);
    buttons->addWidget(wrappingLabel(
        QStringLiteral("Wanneer u op VERWERK kliek op die TYDWERK bladsy, sal die ASV outomaties "
                       "bereken word."),
        page));
    buttons->addWidget(wrappingLabel(
        QStringLiteral("Wanneer u op die AFWESIG bladsy POS, word hierdie totale oorgedra na die "
                       "VERLOF DETAIL legger."),
        page));
    buttons->addStretch();
    auto *grid = new QVBoxLayout;
    grid->addWidget(afwesigNavigator, 0, Qt::AlignLeft);
    grid->addWidget(afwesigGrid);
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget *WeekHoursForm::buildSetupPage()
{
    auto *page = new QWidget(this);
    opstelGrid = gridOver(setupModel_);
    opstelGrid->setItemDelegateForColumn(
        int(SetupFields.indexOf(QStringLiteral("Vakansie"))),
        new HolidayBoxDelegate([this](int row) { toggleHoliday(row); }, opstelGrid));
    vakansieBox = new QCheckBox(opstelGrid->viewport());
    vakansieBox->setFixedSize(13, 13);
    vakansieBox->hide();
    connect(vakansieBox, &QCheckBox::clicked, this,
            [this] { toggleHoliday(opstelGrid->currentIndex().row()); });
    connect(opstelGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { placeHolidayBox(); });
    connect(setupModel_, &QAbstractItemModel::modelReset, this, [this] { placeHolidayBox(); });
    connect(setupModel_, &QAbstractItemModel::dataChanged, this, [this] { placeHolidayBox(); });
    opstelNavigator = navigatorOver(opstelGrid, setupModel_,
                                    {NavigatorButton::Post, NavigatorButton::Cancel}, page);
    auto *procedure = new QVBoxLayout;
    auto *heading = new QLabel(QStringLiteral("PROSEDURE"), page);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    procedure->addWidget(heading);
    procedure->addWidget(wrappingLabel(Procedure.join(QLatin1Char('\n')), page));
    procedure->addWidget(wrappingLabel(
        QStringLiteral("Wanneer hierdie bywoningsmetode gebruik word, word die VERLOF BY SPOED "
                       "inskrywings afgeskakel tydens die POS funksies op hierdie bladsye."),
        page));
    procedure->addStretch();
    auto *grid = new QVBoxLayout;
    grid->addWidget(opstelNavigator, 0, Qt::AlignLeft);
    grid->addWidget(opstelGrid);
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(procedure, 1);
    return page;
}

QTableView *WeekHoursForm::gridOver(GridModel *model)
{
    auto *grid = new QTableView(this);
    showGridModel(grid, model);
    postRowWhenLeft(grid, model, session_.prompt);
    grid->verticalHeader()->hide();
    return grid;
}

NavigatorWidget *WeekHoursForm::navigatorOver(QTableView *grid, GridModel *model,
                                              const QList<NavigatorButton> &buttons,
                                              QWidget *parent)
{
    auto *navigator = new NavigatorWidget(buttons, parent);
    const auto moveTo = [grid, model](auto row) {
        return [grid, model, row] {
            const int to = row(grid->currentIndex().row(), model->rowCount());
            if (to >= 0 && to < model->rowCount())
                grid->setCurrentIndex(model->index(to, std::max(grid->currentIndex().column(), 0)));
        };
    };
    const auto post = [this, model] { run([model] { model->post(); }); };
    navigator->onPress(NavigatorButton::First, [post, moveTo] {
        post();
        moveTo([](int, int) { return 0; })();
    });
    navigator->onPress(NavigatorButton::Prior, [post, moveTo] {
        post();
        moveTo([](int row, int) { return row - 1; })();
    });
    navigator->onPress(NavigatorButton::Next, [post, moveTo] {
        post();
        moveTo([](int row, int) { return row + 1; })();
    });
    navigator->onPress(NavigatorButton::Last, [post, moveTo] {
        post();
        moveTo([](int, int rows) { return rows - 1; })();
    });
    navigator->onPress(NavigatorButton::Post, post);
    navigator->onPress(NavigatorButton::Cancel, [model] { model->cancel(); });
    navigator->onPress(NavigatorButton::Refresh, [this] { run([] {}); });
    return navigator;
}

void WeekHoursForm::run(const std::function<void()> &step)
{
    showingErrors(session_.prompt, [this, &step] {
        for (GridModel *model : {timeWork_, absent_, setupModel_})
            model->post();
        hours_->refresh();
        setup_->refresh();
        step();
    });
    for (GridModel *model : {timeWork_, absent_, setupModel_})
        model->reload();
}

// Every way out (Voltooi, Escape, the close box) ends here.
void WeekHoursForm::done(int result)
{
    if (storeTypingOf({timeWork_, absent_, setupModel_}, session_.prompt))
        QDialog::done(result);
}

void WeekHoursForm::post(const WeekPosting &posting)
{
    run([this, &posting] {
        requireWeeksShownCurrent(
            posting.kind == WeekPostingKind::Days ? posting.week : weekBox->currentIndex() + 1);
        if (posting.kind != WeekPostingKind::Days)
            requireTotalsSplitByTheWeeksShown();
        runWeekPosting(session_.prompt, data_, *hours_, *setup_, posting);
    });
}

void WeekHoursForm::showPeriodWeeks()
{
    // The stamp first: a period moved while the dates are read is refused
    // once more rather than missed.
    weeksStamp_ = hours_->sharedStamp().value_or(QVariant());
    const PeriodDates period = companyPeriodDates(data_);
    const int chosen = std::max(weekBox->currentIndex(), 0);
    weekBox->clear();
    for (int week = 1; week <= periodWeekCount(period.begin, period.end); ++week)
        weekBox->addItem(periodWeekCaption(week, periodWeekDates(period.begin, week)));
    weekBox->setCurrentIndex(std::min(chosen, weekBox->count() - 1));
}

void WeekHoursForm::requireWeeksShownCurrent(int week)
{
    const QVariant now = hours_->sharedStamp().value_or(QVariant());
    if (sameStoredValue(now, weeksStamp_))
        return;
    showPeriodWeeks();
    throw ChangedElsewhere(
        paySheetStampChangedForStepText(QStringLiteral("Week %1").arg(week), now));
}

// Totals "Verwerk" split here by the weeks of a period another computer has
// since moved on from are split again before they are posted.
void WeekHoursForm::requireTotalsSplitByTheWeeksShown()
{
    if (!splitStamp_ || sameStoredValue(*splitStamp_, weeksStamp_))
        return;
    const bool eng = session_.english;
    throw Error(pick(eng,
                     QStringLiteral("Die totale is volgens die weke van die vorige periode "
                                    "verdeel: druk \"%1\" om hulle volgens die weke wat nou "
                                    "gewys word te verdeel. Niks is gepos nie."),
                     QStringLiteral("The totals were split by the weeks of the period before: "
                                    "press \"%1\" to split them by the weeks shown now. Nothing "
                                    "was posted."))
                    .arg(weekHoursText(WeekHoursText::Process, eng)));
}

// Back at the window, the week box shows the weeks of a period another
// computer may have set meanwhile, as the strip above it does.
bool WeekHoursForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        showingErrors(session_.prompt, [this] {
            if (!sameStoredValue(hours_->sharedStamp().value_or(QVariant()), weeksStamp_))
                showPeriodWeeks();
        });
    return QDialog::event(event);
}

void WeekHoursForm::toggleHoliday(int row)
{
    run([this, row] {
        Transaction transaction(session_.databases);
        setup_->setRecNo(row);
        setup_->edit();
        const Field holiday = setup_->field(QStringLiteral("Vakansie"));
        setup_->field(QStringLiteral("Vakansie")).setBool(!holiday.asBool());
        setup_->post();
        transaction.commit();
    });
}

void WeekHoursForm::placeHolidayBox()
{
    const QModelIndex cell = opstelGrid->currentIndex();
    if (!cell.isValid() || cell.column() != SetupFields.indexOf(QStringLiteral("Vakansie"))) {
        vakansieBox->hide();
        return;
    }
    const QRect rect = opstelGrid->visualRect(cell);
    vakansieBox->move(rect.left() + rect.width() / 2 - 7, rect.top() + rect.height() / 2 - 7);
    vakansieBox->setChecked(isTicked(cell));
    vakansieBox->show();
}

void runWeekHoursForm(Session &session, DataModule &data, QWidget *parent)
{
    std::unique_ptr<WeekHoursForm> form;
    if (!showingErrors(session.prompt,
                       [&] { form = std::make_unique<WeekHoursForm>(session, data, parent); }))
        return;
    form->exec();
}

} // namespace velder
