// The attendance register's window: its five pages and what its buttons run.
#include "attendance/register/register_form.h"

#include "attendance/register/register_period_check.h"
#include "attendance/register/register_steps.h"
#include "core/help_links.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/db_errors.h"
#include "platform/db/schema/table_def.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/navigators/grid_navigator_gui.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/overtime_settings.h"
#include "setup/periods/current_period_strip_gui.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString ProcessFile = QStringLiteral("VERWERK.INI");
const QString HelpFile = QStringLiteral("Register.hlp");

const QList<NavigatorButton> BrowseButtons = {
    NavigatorButton::First, NavigatorButton::Prior,  NavigatorButton::Next,   NavigatorButton::Last,
    NavigatorButton::Post,  NavigatorButton::Cancel, NavigatorButton::Refresh};
const QList<NavigatorButton> EditButtons = {
    NavigatorButton::First, NavigatorButton::Prior,  NavigatorButton::Next,
    NavigatorButton::Last,  NavigatorButton::Insert, NavigatorButton::Delete,
    NavigatorButton::Post,  NavigatorButton::Cancel, NavigatorButton::Refresh};

// Columns: field, title (empty: the field's name), read-only.
struct RegisterColumn {
    const char *field;
    const char *title;
    bool readOnly;
};

QList<GridColumn> registerColumns(std::initializer_list<RegisterColumn> columns)
{
    QList<GridColumn> grid;
    for (const RegisterColumn &column : columns)
        grid.append({.field = QLatin1String(column.field),
                     .title = QLatin1String(*column.title ? column.title : column.field),
                     .readOnly = column.readOnly});
    return grid;
}

// A cursor of the open payroll, not yet open.
std::unique_ptr<Table> registerCursor(Session &session, const QString &name)
{
    auto table = std::make_unique<Table>(session.databases, name);
    table->setDatabaseFolder(session.payrollFolder);
    return table;
}

// A calculated figure: blank when exactly 0.
void setFigure(Table &table, const char *field, double value)
{
    const Field figure = table.field(QLatin1String(field));
    if (value == 0)
        figure.clear();
    else
        figure.setFloat(value);
}

} // namespace

RegisterForm::RegisterForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data),
      week_(registerCursor(session, QStringLiteral("RegWeek"))),
      setup_(registerCursor(session, QStringLiteral("RegPeriode"))),
      entries_(registerCursor(session, QStringLiteral("RegInlees"))),
      paySheetOpen_(std::make_unique<ScopedOpen>(data.paySheet)),
      companyOpen_(std::make_unique<ScopedOpen>(data.company)), leaveLines_(new GridModel(this)),
      leave_(new GridModel(this)), registerLines_(new GridModel(this)),
      register_(new GridModel(this)), period_(new GridModel(this)), weekModel_(new GridModel(this))
{
    setObjectName(QStringLiteral("RegisterForm"));
    setWindowTitle(QStringLiteral("Bywoningsregister"));
    urePerDagEdit = new QLineEdit(this);
    omskakelBox = new QCheckBox(
        QStringLiteral("Verlof ure moet na verlof dae omgeskakel word vir die verlof lêer"), this);
    const RegisterSettings settings =
        readRegisterSettings(inFolder(session.payrollFolder, ProcessFile));
    urePerDagEdit->setText(settings.hoursPerDay);
    omskakelBox->setChecked(settings.inDays);
    addCalculatedFields();
    week_->open();
    setup_->open();
    entries_->setIndexName(QStringLiteral("No"));
    entries_->setMasterSource(&data.paySheet, {QStringLiteral("Nommer")});
    entries_->open();
    seedWeekTemplate(session.databases, *week_);
    workedWeekdays_ = workedWeekdays(*week_);
    data.paySheet.first();
    periodPanel = new QLabel(this);
    periodPanel->setObjectName(QStringLiteral("periodPanel"));
    showCurrentPeriod();
    tabPages = new QTabWidget(this);
    tabPages->addTab(buildLeavePage(), QStringLiteral("Verlof"));
    tabPages->addTab(buildRegisterPage(), QStringLiteral("Register"));
    tabPages->addTab(buildPeriodPage(), QStringLiteral("Periode Opstelling"));
    tabPages->addTab(buildWeekPage(), QStringLiteral("Week Opstelling"));
    helpText = new QPlainTextEdit(this);
    helpText->setReadOnly(true);
    tabPages->addTab(helpText, QStringLiteral("Hulp"));
    tabPages->setCurrentIndex(1);
    showChosenEmployee();
    connect(tabPages, &QTabWidget::currentChanged, this, [this] { run([] {}); });
    voltooiButton = new QPushButton(QStringLiteral("Voltooi"), this);
    connect(voltooiButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(periodPanel);
    layout->addWidget(new CurrentPeriodStrip(data.company, session.prompt, this));
    layout->addWidget(tabPages);
    layout->addWidget(voltooiButton, 0, Qt::AlignRight);
    loadHelp();
}

RegisterForm::~RegisterForm()
{
    try {
        auto settings = inFolder(session_.payrollFolder, ProcessFile);
        writeRegisterSettings(settings, {urePerDagEdit->text(), omskakelBox->isChecked()});
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
    entries_->clearMasterSource();
}

void RegisterForm::addCalculatedFields()
{
    for (const char *field : {"Norm"})
        week_->addCalculatedField(number(QLatin1String(field)));
    week_->setOnCalcFields([](Table &week) { setFigure(week, "Norm", weekRowNorm(week)); });
    week_->setAfterPost([this](Table &) {
        workedWeekdays_ = storedWorkedWeekdays();
        shownRowsDays_.reset(); // a period's own week is spread over these days
    });
    for (const char *field : {"UreGewerk", "Oortyd0", "Oortyd 1", "Oortyd 2", "Oortyd3", "ASV"})
        entries_->addCalculatedField(number(QLatin1String(field)));
    // A row's normal hours the clerk typed make an hourly worker's day on his
    // other rows; a step's own posts are shown afresh once it ends.
    entries_->setAfterPost([this](Table &) {
        if (!stepRunning_)
            shownRowsDays_.reset();
    });
    // The figures stay empty while D's box holds no hours of a day; a
    // day-paid employee's are worked out in his own day, as the carry does.
    entries_->setOnCalcFields([this](Table &entries) {
        const std::optional<double> hoursPerDay = typedHoursPerDay(urePerDagEdit->text());
        if (!hoursPerDay)
            return;
        const OrdinaryWeek week =
            shownRowsDays().of(entries.field(QStringLiteral("No")).asInteger(), *hoursPerDay);
        const RegisterSplit split = splitRegisterDay(registerDayOf(entries, week, workedWeekdays_));
        setFigure(entries, "UreGewerk", split.worked);
        setFigure(entries, "Oortyd0", split.wage);
        setFigure(entries, "Oortyd 1", split.overtime);
        setFigure(entries, "Oortyd 2", split.double_);
        setFigure(entries, "Oortyd3", split.doubleDays);
        setFigure(entries, "ASV", split.absent);
    });
}

void RegisterForm::loadHelp()
{
    const QString path = QDir(session_.programFolder).filePath(HelpFile);
    helpText->clear();
    if (!QFileInfo::exists(path)) {
        session_.prompt.error(helpFileMissingText(session_.english));
        return;
    }
    showingErrors(session_.prompt,
                  [&] { helpText->setPlainText(readAnsiLines(path).join(QLatin1Char('\n'))); });
}

QWidget *RegisterForm::buildLeavePage()
{
    auto *page = new QWidget(this);
    leaveLines_->setTable(&data_.paySheet, registerColumns({{"Nommer", "", true},
                                                            {"Naam", "", true},
                                                            {"UreGewerk", "", true},
                                                            {"Afwesig", "", true},
                                                            {"BV", "", true},
                                                            {"OV", "", true},
                                                            {"SV", "", true},
                                                            {"MV", "", true},
                                                            {"Opmerking", "", true}}));
    leave_->setTable(entries_.get(),
                     registerColumns({{"Datum", "", false},
                                      {"Normale Ure", "Norm Ure", false},
                                      {"UreGewerk", "Gewerk", true},
                                      {"ASV", "", true},
                                      {"BV", "", false},
                                      {"OV", "", false},
                                      {"SV", "", false},
                                      {"MV", "", false},
                                      {"Opmerking", "Rede vir afwesigheid", false}}));
    leave_->setEditable(true);
    leaveLinesGrid = linesGridOver(leaveLines_);
    leaveGrid = gridOver(leave_);
    leaveNavigator = gridNavigator(leave_, leaveGrid, session_.prompt, BrowseButtons, page);
    spoedButton = new QPushButton(QStringLiteral("Dra oor na verlof by SPOED"), page);
    resetButton = new QPushButton(QStringLiteral("Reset"), page);
    resetButton->setToolTip(QStringLiteral("Maak die verlof syfers nul."));
    connect(spoedButton, &QPushButton::clicked, this, [this] {
        if (!confirmed({pick(session_.english,
                             QStringLiteral("Sommeer verlof en dra oor na betaalstate ?"),
                             QStringLiteral("Sum leave and carry over to pay sheets ?"))}))
            return;
        run([this] {
            requireCarryIntoPeriodShown(spoedButton->text());
            auto settings = inFolder(session_.payrollFolder, ProcessFile);
            const QString refusal =
                carryLeave(data_, *entries_, urePerDagEdit->text(), omskakelBox->isChecked(),
                           storedWorkedWeekdays(), settings);
            if (!refusal.isEmpty())
                session_.prompt.error(refusal);
        });
    });
    connect(resetButton, &QPushButton::clicked, this, [this] {
        const QString question =
            pick(session_.english, QStringLiteral("Maak verlof syfers skoon ?"),
                 QStringLiteral("Clear leave figures ?"));
        if (confirmed({question, lastWarning() + question}))
            run([this] { clearRegisterLeave(session_.databases, data_.paySheet, *entries_); });
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(spoedButton);
    buttons->addWidget(resetButton);
    buttons->addWidget(leaveNavigator);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(leaveLinesGrid);
    layout->addLayout(buttons);
    layout->addWidget(wrappedLabel(
        QStringLiteral("Verlof hier bereken en gedoen word oorgedra na Spoedinskrywings se verlof "
                       "bladsy waarna dit gepos word na die permanente verlof legger saam met die "
                       "POS van lone. "),
        page));
    layout->addWidget(wrappedLabel(
        QStringLiteral("Wanneer daar op hierdie blasy gepos word, word die verlof bladsy by "
                       "spoedinskrywings in die betaallegger outomaties ge-aktiveer."),
        page));
    layout->addWidget(leaveGrid);
    return page;
}

QWidget *RegisterForm::buildRegisterPage()
{
    auto *page = new QWidget(this);
    registerLines_->setTable(&data_.paySheet, registerColumns({{"Nommer", "", true},
                                                               {"Naam", "", true},
                                                               {"Hoev1", "", true},
                                                               {"Hoev2", "", true},
                                                               {"Hoev3", "", true},
                                                               {"Hoev5", "", true},
                                                               {"UreGewerk", "", true}}));
    register_->setTable(entries_.get(), registerColumns({{"Datum", "", false},
                                                         {"Begin1", "", false},
                                                         {"Eind1", "", false},
                                                         {"Begin2", "", false},
                                                         {"Eind2", "", false},
                                                         {"Begin3", "", false},
                                                         {"Eind3", "", false},
                                                         {"Normale Ure", "Norm Ure", false},
                                                         {"UreGewerk", "Gewerk", true},
                                                         {"Oortyd0", "Uurloon", true},
                                                         {"Oortyd 1", "Oortyd", true},
                                                         {"Oortyd 2", "UurX2", true},
                                                         {"Oortyd3", "DagX2", true}}));
    register_->setEditable(true);
    registerLinesGrid = linesGridOver(registerLines_);
    registerGrid = gridOver(register_);
    registerNavigator = gridNavigator(register_, registerGrid, session_.prompt, EditButtons, page);
    skepButton =
        new QPushButton(QStringLiteral("Skep register vir elk volgens periode opstelling"), page);
    registerButton = new QPushButton(QStringLiteral("Register"), page);
    // The two reports the menu names are not offered yet: they do nothing.
    auto *menu = new QMenu(registerButton);
    menu->addAction(QStringLiteral("Bywoningsregister verslag"));
    menu->addAction(QStringLiteral("Skoon bywoningsregister"));
    registerButton->setMenu(menu);
    draOorButton = new QPushButton(QStringLiteral("Dra oor na betaalstate"), page);
    connect(skepButton, &QPushButton::clicked, this, [this] {
        const QString question =
            pick(session_.english,
                 QStringLiteral("Verwyder huidige register en voer nuwe periode datums in ?"),
                 QStringLiteral("Remove current register and enter new period dates ?"));
        if (confirmed({question, lastWarning() + question}))
            run([this] { createRegister(session_.databases, data_.paySheet, *setup_, *entries_); });
    });
    connect(draOorButton, &QPushButton::clicked, this, [this] {
        if (confirmed(
                {pick(session_.english, QStringLiteral("Dra hoeveelhede oor na betaalstate ?"),
                      QStringLiteral("Carry quantities over to pay sheets ?"))}))
            run([this] {
                requireCarryIntoPeriodShown(draOorButton->text());
                carryQuantities(data_, *entries_, urePerDagEdit->text(), storedWorkedWeekdays());
            });
    });
    auto *buttons = new QHBoxLayout;
    for (QWidget *widget :
         {static_cast<QWidget *>(skepButton), static_cast<QWidget *>(registerButton),
          static_cast<QWidget *>(draOorButton), static_cast<QWidget *>(registerNavigator)})
        buttons->addWidget(widget);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(registerLinesGrid);
    layout->addLayout(buttons);
    layout->addWidget(wrappedLabel(
        QStringLiteral("Hoev1 : Normale Uurloon (Uurloon) ; Hoev2 : Normale Oortyd uurloon "
                       "(Oortyd) ; Hoev3 : Dubbel uurloon ( UurX2) ; Hoev5 : Dubbel dagloon "
                       "(DagX2)"),
        page));
    layout->addWidget(registerGrid);
    return page;
}

QWidget *RegisterForm::buildPeriodPage()
{
    auto *page = new QWidget(this);
    period_->setTable(setup_.get(), registerColumns({{"Datum", "", false},
                                                     {"Dag", "", false},
                                                     {"Normale Ure", "", false},
                                                     {"Begin1", "", false},
                                                     {"Eind1", "", false},
                                                     {"Begin2", "", false},
                                                     {"Eind2", "", false}}));
    period_->setEditable(true);
    periodGrid = gridOver(period_);
    postRowWhenLeft(periodGrid, period_, session_.prompt);
    voerInButton = new QPushButton(QStringLiteral("Voer huidige periode in"), page);
    connect(voerInButton, &QPushButton::clicked, this, [this] {
        if (!confirmed({pick(session_.english,
                             QStringLiteral("Reset huidige periode en voer nuwe periode in ?"),
                             QStringLiteral("Reset current period and enter new period ?"))}))
            return;
        run([this] {
            const std::optional<RegisterPeriod> period = showCurrentPeriod();
            if (period)
                fillPeriodSetup(session_.databases, *period, *week_, *setup_);
        });
    });
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(periodGrid);
    layout->addWidget(wrappedLabel(
        QStringLiteral("Merk spesiale oortyd (Sondae en vakansiedae) met 'n -1 as Normale Ure"),
        page));
    layout->addWidget(voerInButton, 0, Qt::AlignLeft);
    return page;
}

QWidget *RegisterForm::buildWeekPage()
{
    auto *page = new QWidget(this);
    weekModel_->setTable(week_.get(), registerColumns({{"Dag", "", false},
                                                       {"Begin1", "", false},
                                                       {"Eind1", "", false},
                                                       {"Begin2", "", false},
                                                       {"Eind2", "", false},
                                                       {"Norm", "", true}}));
    weekModel_->setEditable(true);
    weekGrid = gridOver(weekModel_);
    postRowWhenLeft(weekGrid, weekModel_, session_.prompt);
    auto *hours = new QHBoxLayout;
    hours->addWidget(new QLabel(RegisterHoursPerDayCaption, page));
    hours->addWidget(urePerDagEdit);
    hours->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(weekGrid);
    layout->addLayout(hours);
    layout->addWidget(omskakelBox);
    layout->addWidget(wrappedLabel(
        QStringLiteral("Op Sondae sal die normale ure gelyk aan -1 wees.  DIE TABEL MOET SLEGS "
                       "VIR EEN WEEK VOLTOOI WORD."),
        page));
    return page;
}

QTableView *RegisterForm::gridOver(GridModel *model)
{
    auto *grid = new QTableView(this);
    showGridModel(grid, model);
    grid->verticalHeader()->hide();
    return grid;
}

// Every way out (Voltooi, Escape, the close box) ends here.
void RegisterForm::done(int result)
{
    if (storeTypingOf({leave_, register_, period_, weekModel_}, session_.prompt))
        QDialog::done(result);
}

// Back at the window, the caption shows the period another computer may
// have set meanwhile, as the strip below it does.
bool RegisterForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        showingErrors(session_.prompt, [this] { showCurrentPeriod(); });
    return QDialog::event(event);
}

std::optional<RegisterPeriod> RegisterForm::showCurrentPeriod()
{
    // The stamp first: a period moved while the caption is read is refused
    // once more rather than missed.
    periodStamp_ = entries_->sharedStamp().value_or(QVariant());
    const std::optional<RegisterPeriod> period = storedCurrentPeriod(session_);
    periodPanel->setText(registerPeriodCaption(period));
    return period;
}

void RegisterForm::requireCarryIntoPeriodShown(const QString &step)
{
    const QVariant now = entries_->sharedStamp().value_or(QVariant());
    if (sameStoredValue(now, periodStamp_))
        return;
    showCurrentPeriod();
    throw ChangedElsewhere(paySheetStampChangedForStepText(step, now));
}

// Read through a cursor of its own: the grid's stays where the clerk is.
WorkedWeekdays RegisterForm::storedWorkedWeekdays()
{
    const std::unique_ptr<Table> week = registerCursor(session_, QStringLiteral("RegWeek"));
    week->open();
    return workedWeekdays(*week);
}

QString RegisterForm::lastWarning() const
{
    return pick(session_.english, QStringLiteral("LAASTE WAARSKUWING. "),
                QStringLiteral("LAST WARNING. "));
}

bool RegisterForm::confirmed(const QStringList &questions)
{
    for (const QString &question : questions)
        if (askDefaultNo(session_.prompt, question, QuestionKind::Confirmation) != Answer::Yes)
            return false;
    return true;
}

const RegisterRowsDays &RegisterForm::shownRowsDays()
{
    if (!shownRowsDays_) {
        try {
            shownRowsDays_.emplace(data_, *entries_, workedWeekdays_);
        } catch (const Error &) {
            shownRowsDays_.emplace(); // the carry says why
        }
    }
    return *shownRowsDays_;
}

void RegisterForm::run(const std::function<void()> &step)
{
    const QVariant chosen = data_.paySheet.field(QStringLiteral("Nommer")).storedValue();
    showingErrors(session_.prompt, [&] {
        for (GridModel *model : {leave_, register_, period_, weekModel_})
            model->post();
        const QScopedValueRollback running(stepRunning_, true);
        step();
    });
    // What another computer typed into the week template shows in the rows' figures.
    showingErrors(session_.prompt, [this] { workedWeekdays_ = storedWorkedWeekdays(); });
    shownRowsDays_.reset();
    // A step walks every line: the clerk's stays chosen.
    if (!chosen.isNull())
        data_.paySheet.locate({QStringLiteral("Nommer")}, {chosen});
    for (GridModel *model : {leave_, register_, period_, weekModel_})
        model->reload();
    showChosenEmployee();
}

void runRegisterForm(Session &session, DataModule &data, QWidget *parent)
{
    RegisterForm form(session, data, parent);
    form.exec();
}

} // namespace velder
