// The older clock window's four tabs.
#include "attendance/older/older_clock_window.h"

#include "attendance/clock_window_parts_gui.h"
#include "attendance/older/older_clock_commands.h"
#include "capture/registerweeks/day_grid_delegate_gui.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/typed_time_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

QPushButton *plainButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// A grid over a table whose chosen row becomes the table's current row.
RecordGridWidget *tableGrid(GridModel *model, Table &table, const QString &name, QWidget *parent,
                            const std::function<void()> &afterMove = {})
{
    auto *grid = new RecordGridWidget(
        model, table,
        [&table, afterMove](int row) {
            table.setRecNo(row);
            if (afterMove)
                afterMove();
        },
        parent);
    grid->setObjectName(name);
    return grid;
}

} // namespace

QLineEdit *OlderClockWindow::settingEdit(const QString &key, QWidget *page)
{
    return velder::settingEdit(settings(), key, page);
}

TypedTimeEdit *OlderClockWindow::settingTime(const QString &key, QWidget *page)
{
    return velder::settingTime(settings(), session().prompt, key, life_.formats.longTime, page);
}

QCheckBox *OlderClockWindow::settingTick(const QString &key, const QString &text, QWidget *page)
{
    return velder::settingTick(settings(), key, text, page);
}

QWidget *OlderClockWindow::clockDataPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    punchModel_ = new GridModel(PostCells{session_.prompt}, this);
    punchModel_->setTable(
        &life_.clockDetailsView,
        {{QStringLiteral("Datum"), QStringLiteral("Datum"), GridColumn::Shown::Date},
         {QStringLiteral("Tyd"), QStringLiteral("Tyd")},
         {QStringLiteral("Magneetnr"), QStringLiteral("Magneetnr")},
         {QStringLiteral("Naam"), QStringLiteral("Naam")},
         {QStringLiteral("Status"), QStringLiteral("Status")}});
    punchGrid = tableGrid(punchModel_, life_.clockDetailsView, QStringLiteral("punchGrid"), page);
    auto *punchMenu = new QMenu(punchGrid);
    commandItem(punchMenu, olderClockCaption(OlderClockCommand::StatusByTimeSlots),
                OlderClockCommand::StatusByTimeSlots);
    punchGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(punchGrid, &QWidget::customContextMenuRequested, this,
            [this, punchMenu](const QPoint &at) { punchMenu->popup(punchGrid->mapToGlobal(at)); });
    punchGrid->setMinimumWidth(460);
    layout->addWidget(punchGrid, 1);

    auto *flash = plainButton(QStringLiteral("Download from flashdrive"),
                              QStringLiteral("flashDriveButton"), page);
    flash->setToolTip(QStringLiteral(
        "Data from flash drive will also be written to the harddrive for backup purposes."));
    connect(flash, &QPushButton::clicked, this, [this] {
        importing([](ClockImports &imports) { return imports.downloadLog(1, false); });
    });
    auto *backup = plainButton(
        QStringLiteral(
            "Load clockdata from harddisk, that is any data previously downloaded from flashdrive"),
        QStringLiteral("harddiskButton"), page);
    connect(backup, &QPushButton::clicked, this,
            [this] { importing([](ClockImports &imports) { return imports.loadBackup(false); }); });
    auto *coin =
        plainButton(QStringLiteral("Download Coin system"), QStringLiteral("coinButton"), page);
    connect(coin, &QPushButton::clicked, this,
            [this] { importing([](ClockImports &imports) { return imports.downloadCoin(); }); });
    auto *fillNames = plainButton(QStringLiteral("Fill Names - optional"),
                                  QStringLiteral("fillNamesButton"), page);
    fillNames->setVisible(false);
    connect(fillNames, &QPushButton::clicked, this, [this] { fillPunchNames(); });
    dateTo = datePicker(QStringLiteral("toDatePicker"), page);
    dateFrom = datePicker(QStringLiteral("fromDatePicker"), page);
    QPushButton *fromDate = commandButton(OlderClockCommand::ProcessFromDate, page);
    fromDate->setToolTip(QStringLiteral("From date to be completed"));

    const struct {
        const char *help;
        QList<QWidget *> controls;
    } steps[] = {
        {"Bring the clock data in: from the flash drive, a backup on the hard disk or the coin "
         "clock.",
         {flash, backup, coin, fillNames}},
        {"Remove the double clockings.",
         {commandButton(OlderClockCommand::RemoveDoubleClockings, page)}},
        {"Start afresh: remove all clock data, or the clock data up to the TO date.",
         {commandButton(OlderClockCommand::ResetClockData, page),
          commandButton(OlderClockCommand::TrimToDate, page), dateTo}},
        {"Reset the attendance register and place the punches of the pay period.",
         {commandButton(OlderClockCommand::ResetAndProcess, page),
          commandButton(OlderClockCommand::ResetRegisterCells, page, true)}},
        {"Or place only the punches from the FROM date on.", {fromDate, dateFrom}},
        {"Check the attendance register of each worker on the Attendance tab.", {}},
        {"Determine the working and overtime hours (Attendance tab, right-click the workers).", {}},
        {"Check the hours in the pay sheet, then close this window.", {}},
    };
    auto *side = new QVBoxLayout;
    labelClock = new QLabel(page);
    labelClock->setObjectName(QStringLiteral("LabelClock"));
    side->addWidget(labelClock);
    auto *stepsBox = new QVBoxLayout;
    int number = 0;
    for (const auto &step : steps) {
        stepsBox->addWidget(caption(
            QStringLiteral("Step %1 : %2").arg(++number).arg(QString::fromLatin1(step.help)),
            page));
        auto *controls = new QHBoxLayout;
        for (QWidget *control : step.controls)
            controls->addWidget(control);
        controls->addStretch();
        stepsBox->addLayout(controls);
    }
    side->addLayout(stepsBox);
    processingProgress = new QProgressBar(page);
    processingProgress->setObjectName(QStringLiteral("processingProgress"));
    side->addWidget(processingProgress);

    auto *counter = new QFormLayout;
    const CounterControls counterBox =
        counterControls(page, values().backupCounter, [this] { resetCounter(); });
    editCounter = counterBox.counter;
    resetCounterButton = counterBox.reset;
    counter->addRow(QStringLiteral("Counter"), editCounter);
    counter->addRow(resetCounterButton);
    const ClockRangeBoxes range = clockRangeBoxes(page);
    editFromClock = range.from;
    editToClock = range.to;
    clockDataFilterCheck = new QCheckBox(QStringLiteral("Filter the clock data table above"), page);
    clockDataFilterCheck->setObjectName(QStringLiteral("clockDataFilterCheck"));
    connect(clockDataFilterCheck, &QCheckBox::clicked, this, [this] { filterClockData(); });
    auto *history = plainButton(QStringLiteral("Export clock history of selected workers to Excel"),
                                QStringLiteral("exportHistoryButton"), page);
    connect(history, &QPushButton::clicked, this, [this] { exportHistoryToExcel(); });
    counter->addRow(QStringLiteral("From Clock num :"), editFromClock);
    counter->addRow(QStringLiteral("to"), editToClock);
    counter->addRow(clockDataFilterCheck);
    counter->addRow(history);
    side->addLayout(counter);
    side->addStretch();
    layout->addLayout(side, 1);
    return page;
}

QWidget *OlderClockWindow::attendancePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    paySheetModel_ = new GridModel(PostCells{session_.prompt}, this);
    paySheetModel_->setTable(
        &data_.paySheet,
        {{QStringLiteral("Nommer"), QStringLiteral("Nommer"), GridColumn::Shown::Text, 0, true},
         {QStringLiteral("Naam"), QStringLiteral("Naam"), GridColumn::Shown::Text, 0, true},
         {QStringLiteral("Magneetnr"), QStringLiteral("Magneetnr")},
         {QStringLiteral("Alfanommer"), QStringLiteral("Alfanommer")},
         {QStringLiteral("Hoev1"), QStringLiteral("Normal")},
         {QStringLiteral("Hoev2"), QStringLiteral("1.5")},
         {QStringLiteral("Hoev3"), QStringLiteral("Dubbel")}});
    paySheetModel_->setEditable(true);
    paySheetGrid = tableGrid(paySheetModel_, data_.paySheet, QStringLiteral("DBGridPaySheet"), page,
                             [this] { showPaySheetRow(); });
    paySheetGrid->setToolTip(QStringLiteral("See Rightclick menu"));
    auto *paySheetMenu = new QMenu(paySheetGrid);
    paySheetMenu->addAction(QStringLiteral("Autocreate clock number"), this,
                            [this] { autocreateClockNumbers(); });
    commandItem(paySheetMenu, olderClockCaption(OlderClockCommand::CalculateWorkingHours),
                OlderClockCommand::CalculateWorkingHours);
    commandItem(paySheetMenu, olderClockCaption(OlderClockCommand::FullHoursBeforeOvertime),
                OlderClockCommand::FullHoursBeforeOvertime);
    paySheetGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(paySheetGrid, &QWidget::customContextMenuRequested, this,
            [this, paySheetMenu](const QPoint &at) {
                paySheetMenu->popup(paySheetGrid->mapToGlobal(at));
            });

    weekGrid = weekCellsGrid(page);

    auto *piecework = new QGroupBox(QStringLiteral("Piecework"), page);
    auto *quantities = new QGridLayout(piecework);
    for (int box = 1; box <= 4; ++box) {
        quantities->addWidget(new QLabel(QStringLiteral("Qty%1").arg(box + 4), piecework), box, 0);
        for (const char *field : {"Hoev", "Beskr"}) {
            auto *value = new QLabel(piecework);
            value->setObjectName(QLatin1String(field) + QString::number(box + 4));
            quantities->addWidget(value, box, *field == 'H' ? 1 : 2);
        }
        quantities->addWidget(
            settingTick(QStringLiteral("STUKW%1").arg(box), QStringLiteral("Use"), piecework), box,
            3);
    }

    auto *controls = new QHBoxLayout;
    printWeekBox = new QComboBox(page);
    printWeekBox->setObjectName(QStringLiteral("printWeekBox"));
    printWeekBox->addItems({"1", "2", "3", "4", "5"});
    comboBoxWorkgroup = new QComboBox(page);
    comboBoxWorkgroup->setObjectName(QStringLiteral("ComboBoxWorkgroup"));
    comboBoxWorkgroup->setToolTip(QStringLiteral("WERKSPAN / WORK GROUP"));
    runSafely([this] {
        const ScopedOpen groups(data_.workgroups);
        for (const QVariantList &row : data_.workgroups.valuesOfRows({QStringLiteral("Werkspan")}))
            comboBoxWorkgroup->addItem(row[0].toString());
    });
    workgroupFilterCheck = new QCheckBox(QStringLiteral("Filter workgroup"), page);
    workgroupFilterCheck->setObjectName(QStringLiteral("workgroupFilterCheck"));
    connect(workgroupFilterCheck, &QCheckBox::clicked, this, [this] { filterWorkgroup(); });
    auto *detail = plainButton(QStringLiteral("Detail"), QStringLiteral("Detail"), page);
    connect(detail, &QPushButton::clicked, this, [this] { showDetail(); });
    controls->addWidget(new QLabel(QStringLiteral("Weeknr to print"), page));
    controls->addWidget(printWeekBox);
    controls->addWidget(commandButton(OlderClockCommand::FillWeeklyPrint, page));
    controls->addWidget(new QLabel(QStringLiteral("WORKGROUP"), page));
    controls->addWidget(comboBoxWorkgroup);
    controls->addWidget(workgroupFilterCheck);
    controls->addWidget(detail);
    controls->addWidget(commandButton(OlderClockCommand::ResetRegisterOfAll, page, true));
    controls->addWidget(commandButton(OlderClockCommand::ResetRegisterOfWorker, page, true));
    controls->addStretch();

    QList<GridColumn> registerColumns;
    for (const char *field :
         {"No", "Date", "DOW", "Dagno", "Holiday", "Hrs", "NHrs", "WHrs", "OT1", "OT2", "HHrs"})
        registerColumns.append({QString::fromLatin1(field), QString::fromLatin1(field),
                                QLatin1String(field) == QLatin1String("Date")
                                    ? GridColumn::Shown::Date
                                    : GridColumn::Shown::Text});
    for (int pair = 0; pair <= 9; ++pair)
        for (const char *side : {"In", "Out"})
            registerColumns.append({QLatin1String(side) + QString::number(pair),
                                    QLatin1String(side) + QString::number(pair)});
    registerModel_ = new GridModel(this);
    registerModel_->setTable(&life_.registerView, registerColumns);
    registerGrid =
        tableGrid(registerModel_, life_.registerView, QStringLiteral("DBGridRegister"), page);

    auto *grids = new QGridLayout;
    grids->addWidget(paySheetGrid, 0, 0, 2, 1);
    grids->addWidget(weekGrid, 0, 1);
    grids->addWidget(piecework, 1, 1);
    layout->addLayout(grids, 1);
    layout->addLayout(controls);
    attendanceProgress = new QProgressBar(page);
    attendanceProgress->setObjectName(QStringLiteral("attendanceProgress"));
    layout->addWidget(attendanceProgress);
    layout->addWidget(registerGrid, 1);
    return page;
}

QWidget *OlderClockWindow::detailPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    const WorkerRow worker = workerRow(
        page, [this](PaySheetMove step) { moveWorker(step); }, [this] { searchNumberChanged(); },
        [this] { searchNameChanged(); });
    editSearchNumber = worker.searchNumber;
    editSearchName = worker.searchName;
    layout->addLayout(worker.layout);

    const StatusFilterRow filter = statusFilterRow(page, [this] { statusFilterChanged(); });
    comboBoxStatus = filter.status;
    checkBoxFiltered = filter.filtered;
    filter.layout->insertWidget(0, new QLabel(QStringLiteral("Filter"), page));
    layout->addLayout(filter.layout);

    detailModel_ = new GridModel(this);
    detailModel_->setTable(&data_.clockDetails, clockDetailColumns());
    detailGrid = tableGrid(detailModel_, data_.clockDetails, QStringLiteral("DBGridDetail"), page);

    QList<GridColumn> weekColumns;
    for (const char *field : {"No", "Naam", "Magneetnr", "Ma", "Di", "Wo", "Do", "Vr", "Sa", "So",
                              "NUre", "Otr1", "Otr2"})
        weekColumns.append({QString::fromLatin1(field), QString::fromLatin1(field)});
    weekPrintModel_ = new GridModel(this);
    weekPrintModel_->setTable(&data_.weekOneHours, weekColumns);
    weekPrintGrid =
        tableGrid(weekPrintModel_, data_.weekOneHours, QStringLiteral("DBGridWeekPrint"), page);
    auto *grids = new QHBoxLayout;
    grids->addWidget(detailGrid, 1);
    grids->addWidget(weekPrintGrid, 2);
    layout->addLayout(grids, 1);
    auto *print = plainButton(QStringLiteral("Print"), QStringLiteral("ButtonPrint"), page);
    print->setVisible(false);
    layout->addWidget(print);
    return page;
}

QWidget *OlderClockWindow::setupPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    daysModel_ = new GridModel(PostCells{session_.prompt}, this);
    daysModel_->setTable(
        &data_.paySheetHours,
        {{QStringLiteral("Day"), QStringLiteral("Day"), GridColumn::Shown::Text, 0, true},
         {QStringLiteral("Date"), QStringLiteral("Date"), GridColumn::Shown::Date, 0, true},
         {QStringLiteral("Nhrs"), QStringLiteral("Nhrs")},
         {QStringLiteral("Holiday"), QStringLiteral("Holiday")}});
    daysModel_->setEditable(true);
    daysGrid = tableGrid(daysModel_, data_.paySheetHours, QStringLiteral("daysGrid"), page);
    daysGrid->setItemDelegate(
        new DayGridDelegate(values().periodBegin, values().periodEnd, daysGrid));
    layout->addWidget(daysGrid, 1);

    auto *side = new QVBoxLayout;
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Conversion factor (normal hrs per day)"),
                 hoursPerDayShown(session_.payrollFolder, page));
    form->addRow(QStringLiteral("Unpaid lunch and teabreaks - time in minutes"),
                 settingEdit(QStringLiteral("ETETEE"), page));
    auto *threshold = new QHBoxLayout;
    threshold->addWidget(settingEdit(QStringLiteral("MINURE"), page));
    threshold->addWidget(new QLabel(QStringLiteral("hours"), page));
    form->addRow(QStringLiteral("Deduct lunch only if a working day exceeds"), threshold);
    form->addRow(QStringLiteral("Fullhours before overtime"),
                 settingEdit(QStringLiteral("VOLURE"), page));
    form->addRow(caption(QStringLiteral("45 per week : 90 per fortnight : 195 per month"), page));
    side->addLayout(form);

    auto *window = new QGroupBox(QStringLiteral("WINDOW"), page);
    auto *bounds = new QGridLayout(window);
    bounds->addWidget(new QLabel(QStringLiteral("From")), 0, 1);
    bounds->addWidget(new QLabel(QStringLiteral("To")), 0, 2);
    const struct {
        const char *row;
        const char *from;
        const char *to;
    } rows[] = {{"IN", "V_IN1", "V_IN2"}, {"OUT", "V_UIT1", "V_UIT2"}};
    for (const auto &row : rows) {
        const int at = bounds->rowCount();
        bounds->addWidget(new QLabel(QString::fromLatin1(row.row)), at, 0);
        bounds->addWidget(settingTime(QString::fromLatin1(row.from), window), at, 1);
        bounds->addWidget(settingTime(QString::fromLatin1(row.to), window), at, 2);
    }
    side->addWidget(window);
    side->addWidget(
        caption(QStringLiteral("Normal hours: type each working day's normal hours into the Nhrs "
                               "column of the days in bold, the days of the pay period."),
                page));
    side->addWidget(
        caption(QStringLiteral("Holiday: tick the public holidays; every Sunday is ticked by "
                               "itself. A holiday's clocked hours are paid as double time."),
                page));
    side->addStretch();
    layout->addLayout(side, 1);
    return page;
}

} // namespace velder
