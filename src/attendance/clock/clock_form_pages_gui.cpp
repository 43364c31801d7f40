// The clock form's ten tabs.
#include "attendance/clock/clock_form.h"

#include "attendance/clock/clock_help.h"
#include "attendance/clock_filters.h"
#include "attendance/clock_window_parts_gui.h"
#include "capture/registerweeks/day_grid_delegate_gui.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/typed_time_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/launcher/document_opener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The label and its shift boxes in one row of a grid.
void addShiftRow(QGridLayout *grid, const QString &text, const QList<QWidget *> &boxes)
{
    // rowCount() is one past the last row, so each call appends a row. With headings in row 0 the
    // first call fills row 1, the next row 2. An empty grid also reports one row.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(text), row, 0);
    // Column 0 holds the label, so box 0 goes to column 1, box 1 to column 2 and so on, under the
    // headings the caller placed.
    for (int shift = 0; shift < boxes.size(); ++shift)
        grid->addWidget(boxes[shift], row, shift + 1);
}

} // namespace

// Builds the buttons of one tab from the command table. `tab` must equal the items' `place`
// exactly; a text that matches none gives an empty box, not an error.
QWidget *ClockForm::commandButtons(const QString &tab, QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QGridLayout(box);
    int placed = 0;
    for (const ClockCommandItem &item : clockCommandItems()) {
        if (item.place != tab)
            continue;
        auto *button = new QPushButton(item.caption, box);
        // The object name comes from the command, so a button can be found by it whatever its
        // caption says.
        button->setObjectName(clockCommandName(item.command));
        // A hidden item still gets its button and its place in the grid, so showing it later does
        // not move the others.
        button->setVisible(!item.hidden);
        // The command is copied because the click comes long after this loop, when `item` no
        // longer exists.
        const ClockCommand command = item.command;
        connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
        // Three buttons to a row, in table order: the fourth has `placed` 3 and goes to row 1,
        // column 0; the fifth has 4 and goes to row 1, column 1.
        layout->addWidget(button, placed / 3, placed % 3);
        ++placed;
    }
    return box;
}

// Makes a button that opens the video stored under `videoKey`. The key is also the object name,
// which is therefore not unique: several steps of the Procedure tab share "ClockSteps2To6".
QPushButton *ClockForm::helpButton(const QString &text, const QString &videoKey, QWidget *page)
{
    auto *button = new QPushButton(text, page);
    button->setObjectName(videoKey);
    connect(button, &QPushButton::clicked, this, [this, videoKey] {
        // The address is looked up at the click, not when the page is built, so it uses the
        // program folder the session has then.
        opener_.openAddress(clockVideoAddress(session_.programFolder, videoKey));
    });
    return button;
}

// Makes a button that shows or hides `group`, and hides the group at once, so it starts closed.
// The group must exist before this call and live as long as the button, as the click handler keeps
// the bare pointer.
QPushButton *ClockForm::toggleButton(const QString &text, QWidget *group, QWidget *page)
{
    auto *button = new QPushButton(text, page);
    group->setVisible(false);
    // isVisible() is also false while a parent is hidden, but the button can be clicked only when
    // its page is on screen, so here it tells the group's own state.
    connect(button, &QPushButton::clicked, this,
            [group] { group->setVisible(!group->isVisible()); });
    return button;
}

QWidget *ClockForm::procedurePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // One entry for each row of the tab, shown in this order. `video` is the key handed to
    // helpButton(), so a changed key must exist among the video addresses too.
    const struct {
        const char *step;
        const char *text;
        const char *video;
    } steps[] = {
        {"Step 1 :", "Import the clock data (\"Import Clock Data\").", "ClockStep1"},
        {"Step 2 :", "Check the clock data on the Clock Data tab.", "ClockSteps2To6"},
        {"Step 3 :", "Check the clock numbers of the employees (\"Allocate Clock Numbers\").",
         "ClockSteps2To6"},
        {"Step 4 :", "Set up the pay period and its normal hours on the Pay Period tab.",
         "ClockSteps2To6"},
        {"Step 5 :", "Set up the overtime and holiday rules on the General Setup tab.",
         "ClockSteps2To6"},
        {"Step 6 :", "Trim the clock data to the pay period.", "ClockSteps2To6"},
        {"Step 6a :", "Set the IN and OUT statuses according to the time slots.", "ClockSteps2To6"},
        {"Step 6b :", "See video on how to check the IN and OUT statuses per person.",
         "ClockStep6b"},
        {"Step 7 :", "Reset and populate the attendance register.", "ClockSteps7And8"},
        {"Step 8 :", "Summarize the hours on the Attendance tab.", "ClockSteps7And8"},
        {"Step 9 :", "Check the hours in the pay sheet.", "ClockStep9"},
    };
    auto *stepsBox = new QGridLayout;
    for (const auto &step : steps) {
        // An empty grid layout already reports one row, so "Step 1 :" lands in row 1 and row 0
        // stays empty, taking no room.
        const int row = stepsBox->rowCount();
        stepsBox->addWidget(new QLabel(QString::fromLatin1(step.step), page), row, 0);
        stepsBox->addWidget(caption(QString::fromLatin1(step.text), page), row, 1);
        stepsBox->addWidget(
            helpButton(QStringLiteral("Video"), QString::fromLatin1(step.video), page), row, 2);
    }
    layout->addLayout(stepsBox);

    auto *importButton = new QPushButton(QStringLiteral("Import Clock Data"), page);
    importButton->setObjectName(QStringLiteral("ImportClockData"));
    connect(importButton, &QPushButton::clicked, this, [this, importButton] {
        // The menu is looked up at the click, so it need not exist when this page is built. The
        // point (0, height) is the button's lower left corner: for a button 30 pixels high the
        // menu opens 30 pixels below its top edge.
        menuAt(ImportMenu)->popup(importButton->mapToGlobal(QPoint(0, importButton->height())));
    });
    auto *fillNames = new QPushButton(QStringLiteral("Fill Names - optional"), page);
    fillNames->setObjectName(QStringLiteral("fillNamesButton"));
    fillNames->setVisible(false);
    connect(fillNames, &QPushButton::clicked, this, [this] { fillPunchNames(); });
    auto *row = new QHBoxLayout;
    row->addWidget(importButton);
    row->addWidget(fillNames);
    row->addWidget(new QLabel(QStringLiteral("Process data from selected date"), page));
    // Kept as a member because it is the start date that commands outside this page read.
    dateFrom = datePicker(QStringLiteral("fromDatePicker"), page);
    row->addWidget(dateFrom);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(commandButtons(QStringLiteral("Procedure"), page));

    // The instructions are built before their button, since toggleButton() hides the group it is
    // given; the button is then placed above them in the layout.
    step9Instructions = new QWidget(page);
    step9Instructions->setObjectName(QStringLiteral("Step9Instructions"));
    auto *instructions = new QVBoxLayout(step9Instructions);
    for (const char *line :
         {"A) Summarize all workers:", "Press \"Summarize\" on the Attendance tab.",
          "Check the Normal, Overtime and DoubleOT columns.",
          "Close the form and process the pay sheet.",
          "B) Summarize one worker:", "Choose the worker in the pay-sheet grid.",
          "Right-click and choose \"Summarize Current Worker\".",
          "Check his day totals before processing."})
        instructions->addWidget(new QLabel(QString::fromLatin1(line), step9Instructions));
    layout->addWidget(toggleButton(QStringLiteral("Step 9 instructions"), step9Instructions, page));
    layout->addWidget(step9Instructions);
    processingProgress = new QProgressBar(page);
    layout->addWidget(processingProgress);
    layout->addStretch();
    return page;
}

QWidget *ClockForm::clockDataPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    // The model belongs to the form, not to the page, and works on the life's own punch view. It
    // is kept as a member so that the filter handlers can reload it after they change the view.
    punchModel_ = new GridModel(PostCells{session_.prompt}, this);
    // Each column pairs a table field with the heading shown. The field names are those of the
    // table and must stay; the headings are free, as no code here looks these columns up by title.
    punchModel_->setTable(
        &life_.clockDetailsView,
        {{QStringLiteral("Datum"), QStringLiteral("Date"), GridColumn::Shown::Date},
         {QStringLiteral("Tyd"), QStringLiteral("Time")},
         {QStringLiteral("Magneetnr"), QStringLiteral("ClockNo")},
         {QStringLiteral("Naam"), QStringLiteral("Name")},
         {QStringLiteral("Status"), QStringLiteral("Status")},
         {QStringLiteral("Distance"), QStringLiteral("Distance")},
         {QStringLiteral("Lat"), QStringLiteral("Lat")},
         {QStringLiteral("Lon"), QStringLiteral("Lon")}});
    // The grid must get the same table as its model. Choosing a row moves that table's cursor, so
    // a command that works on the current record finds the punch the clerk chose.
    punchGrid = new RecordGridWidget(
        punchModel_, life_.clockDetailsView,
        [this](int row) { runSafely([this, row] { life_.clockDetailsView.setRecNo(row); }); },
        page);
    punchGrid->setObjectName(QStringLiteral("punchGrid"));
    // With this policy Qt sends customContextMenuRequested instead of handling the right click
    // itself. The position comes in the grid's coordinates, hence mapToGlobal() before the menu
    // opens.
    punchGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(punchGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { menuAt(PunchGridMenu)->popup(punchGrid->mapToGlobal(at)); });
    layout->addWidget(punchGrid, 3);

    auto *side = new QVBoxLayout;
    auto *counter = new QFormLayout;
    // The counter's start value is read here, once, so ClockFormLife::open() must have taken it
    // from the settings before this page is built. Later changes must be written to editCounter as
    // well, as resetCounter() does.
    const CounterControls counterBox =
        counterControls(page, values().backupCounter, [this] { resetCounter(); });
    editCounter = counterBox.counter;
    resetCounterButton = counterBox.reset;
    counter->addRow(QStringLiteral("Counter"), editCounter);
    counter->addRow(resetCounterButton);
    const ClockRangeBoxes range = clockRangeBoxes(page);
    editFromClock = range.from;
    editToClock = range.to;
    editFilterDate = new QLineEdit(page);
    editFilterDate->setObjectName(QStringLiteral("EditDate"));
    clockDataFilterCheck = new QCheckBox(QStringLiteral("Filter the clock data table"), page);
    clockDataFilterCheck->setObjectName(QStringLiteral("clockDataFilterCheck"));
    checkBoxDate = new QCheckBox(QStringLiteral("Filter Date"), page);
    checkBoxDate->setObjectName(QStringLiteral("CheckBoxDate"));
    // Both boxes are connected to clicked(), which setChecked() does not emit. So when
    // filterByDate() unticks its own box after a bad date, it is not run a second time.
    connect(clockDataFilterCheck, &QCheckBox::clicked, this, [this] { filterClockData(); });
    connect(checkBoxDate, &QCheckBox::clicked, this, [this] { filterByDate(); });
    counter->addRow(QStringLiteral("From Clock num :"), editFromClock);
    counter->addRow(QStringLiteral("to"), editToClock);
    counter->addRow(QStringLiteral("Date"), editFilterDate);
    counter->addRow(clockDataFilterCheck);
    counter->addRow(checkBoxDate);
    side->addLayout(counter);

    auto *slotsBox = new QGroupBox(QStringLiteral("TIME SLOTS"), page);
    auto *slotGrid = new QGridLayout(slotsBox);
    // The two headings take columns 1 and 2, where addShiftRow() puts its first and second box. In
    // this grid those boxes are the start and end of one slot, not two shifts.
    slotGrid->addWidget(new QLabel(QStringLiteral("From")), 0, 1);
    slotGrid->addWidget(new QLabel(QStringLiteral("To")), 0, 2);
    // Each slot is a pair of settings: V_IN1 to V_IN2 is the first IN slot and V_IN3 to V_IN4 the
    // second; the V_UIT settings pair up in the same way for OUT.
    addShiftRow(slotGrid, QStringLiteral("IN"),
                {settingTime(QStringLiteral("V_IN1"), slotsBox),
                 settingTime(QStringLiteral("V_IN2"), slotsBox)});
    addShiftRow(slotGrid, QStringLiteral("IN"),
                {settingTime(QStringLiteral("V_IN3"), slotsBox),
                 settingTime(QStringLiteral("V_IN4"), slotsBox)});
    addShiftRow(slotGrid, QStringLiteral("OUT"),
                {settingTime(QStringLiteral("V_UIT1"), slotsBox),
                 settingTime(QStringLiteral("V_UIT2"), slotsBox)});
    addShiftRow(slotGrid, QStringLiteral("OUT"),
                {settingTime(QStringLiteral("V_UIT3"), slotsBox),
                 settingTime(QStringLiteral("V_UIT4"), slotsBox)});
    side->addWidget(slotsBox);
    dateTo = datePicker(QStringLiteral("toDatePicker"), page);
    side->addWidget(new QLabel(QStringLiteral("TO date"), page));
    side->addWidget(dateTo);
    side->addWidget(commandButtons(QStringLiteral("Clock Data"), page));
    side->addWidget(
        helpButton(QStringLiteral("Clock history video"), QStringLiteral("ClockHistory"), page));
    side->addStretch();
    // The stretch factors 3 and 1 give the punch grid about three quarters of the width and the
    // controls the rest.
    layout->addLayout(side, 1);
    return page;
}

QWidget *ClockForm::notificationsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // The grid starts with no rows and five columns. Their order is a contract with
    // showNotifications(), which fills them by position, and takeNotificationEdits(), which reads
    // columns 2, 3 and 4 back.
    notificationsGrid = new QTableWidget(0, 5, page);
    notificationsGrid->setObjectName(QStringLiteral("DBGridNotifications"));
    notificationsGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Nr"), QStringLiteral("Name"),
         QStringLiteral("Attendance"), QStringLiteral("Notes")});
    notificationsGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(notificationsGrid);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("Save Notificaions"), page);
    save->setObjectName(QStringLiteral("SaveNotifications"));
    auto *clear = new QPushButton(QStringLiteral("Clear Notifications"), page);
    clear->setObjectName(QStringLiteral("ClearNotifications"));
    // Saving takes the typed text into the list first; clearing drops the list, and with it
    // whatever was typed and not yet taken.
    connect(save, &QPushButton::clicked, this, [this] { saveNotifications(); });
    connect(clear, &QPushButton::clicked, this, [this] { clearNotifications(); });
    buttons->addWidget(save);
    buttons->addWidget(clear);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Fills the grid from the list, so the notifications must have been read by
    // ClockFormLife::open() before the page is built, and the grid made above.
    showNotifications();
    return page;
}

QWidget *ClockForm::payPeriodPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    daysModel_ = new GridModel(PostCells{session_.prompt}, this);
    // The trailing `true` on "Day" and "Date" keeps them from being typed into although the model
    // is editable; editTable() lifts that. The remaining columns can be typed into from the start.
    daysModel_->setTable(
        &data_.paySheetHours,
        {{QStringLiteral("Day"), QStringLiteral("Day"), GridColumn::Shown::Text, 0, true},
         {QStringLiteral("Date"), QStringLiteral("Date"), GridColumn::Shown::Date, 0, true},
         {QStringLiteral("Nhrs"), QStringLiteral("NHrs1")},
         {QStringLiteral("Shift2"), QStringLiteral("NHrs2")},
         {QStringLiteral("Shift3"), QStringLiteral("NHrs3")},
         {QStringLiteral("Holiday"), QStringLiteral("Holiday")}});
    daysModel_->setEditable(true);
    // Choosing a row moves the period day table's cursor and nothing else; the other grids do not
    // depend on it.
    daysGrid = new RecordGridWidget(
        daysModel_, data_.paySheetHours,
        [this](int row) { runSafely([this, row] { data_.paySheetHours.setRecNo(row); }); }, page);
    daysGrid->setObjectName(QStringLiteral("DBGridDays"));
    // The delegate gets the period's first and last day as they stand now, so the dates must be in
    // `values()` before this page is built. The listed names are the table's fields, not the
    // headings: "Nhrs", not "NHrs1".
    daysGrid->setItemDelegate(new DayGridDelegate(
        values().bd, values().ed, daysGrid,
        {QStringLiteral("Nhrs"), QStringLiteral("Shift2"), QStringLiteral("Shift3")}));
    layout->addWidget(daysGrid, 1);

    auto *side = new QVBoxLayout;
    auto *shifts = new QGridLayout;
    shifts->addWidget(new QLabel(QStringLiteral("SHIFT1")), 0, 1);
    shifts->addWidget(new QLabel(QStringLiteral("SHIFT2")), 0, 2);
    shifts->addWidget(new QLabel(QStringLiteral("SHIFT3")), 0, 3);
    // Makes the three boxes of a row, one for each shift. Shift 1 uses the key `first`; shifts 2
    // and 3 add their digit to `other`. So "STARTINGTIME" and "STARTING" give STARTINGTIME,
    // STARTING2 and STARTING3, while "ETETEE" given twice gives ETETEE, ETETEE2 and ETETEE3.
    const auto perShift = [page](const char *first, const char *other, auto make) {
        return QList<QWidget *>{make(QString::fromLatin1(first), page),
                                make(QString::fromLatin1(other) + QLatin1Char('2'), page),
                                make(QString::fromLatin1(other) + QLatin1Char('3'), page)};
    };
    // The next three lambdas give the setting controls one common form, key and parent in and a
    // QWidget out, so that perShift() can make any of them.
    const auto edit = [this](const QString &key, QWidget *parent) -> QWidget * {
        return settingEdit(key, parent);
    };
    const auto time = [this](const QString &key, QWidget *parent) -> QWidget * {
        return settingTime(key, parent);
    };
    // "No" is item 0 and "Yes" item 1; keep this order, as a list may be read by index.
    const auto noYes = [this](const QString &key, QWidget *parent) -> QWidget * {
        return settingList(key, {QStringLiteral("No"), QStringLiteral("Yes")}, parent);
    };
    addShiftRow(shifts, QStringLiteral("Unpaid lunch and teabreaks - time in minutes"),
                perShift("ETETEE", "ETETEE", edit));
    addShiftRow(shifts, QStringLiteral("Deduct lunch only if a working day exceeds ... hours"),
                perShift("MINURE", "MINURE", edit));
    addShiftRow(shifts, QStringLiteral("Normal Starting Time"),
                perShift("STARTINGTIME", "STARTING", time));
    addShiftRow(shifts, QStringLiteral("Normal Closing Time"),
                perShift("CLOSINGTIME", "CLOSING", time));
    addShiftRow(shifts, QStringLiteral("Does the employee clock out for lunch?"),
                perShift("CLOCKLUNCH", "CLOCKLUNCH", noYes));
    // This setting exists for shift 3 alone. The two empty widgets fill columns 1 and 2, so that
    // the list falls in column 3, under "SHIFT3".
    addShiftRow(shifts, QStringLiteral("SHIFT 3 clock out on the next day"),
                {new QWidget(page), new QWidget(page), noYes(QStringLiteral("NEXTDAY"), page)});
    side->addLayout(shifts);
    side->addWidget(caption(QStringLiteral("Days of the period are the dated rows; every Sunday is "
                                           "a holiday (paid at double time)."),
                            page));
    side->addWidget(
        settingTick(QStringLiteral("AUTOCALC"), QStringLiteral("Autocalc on form show"), page));
    side->addWidget(commandButtons(QStringLiteral("Pay Period"), page));
    side->addStretch();
    layout->addLayout(side, 1);
    return page;
}

QWidget *ClockForm::attendancePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *filters = new QHBoxLayout;
    workgroupFilterCheck = new QCheckBox(QStringLiteral("Filter workgroup"), page);
    workgroupFilterCheck->setObjectName(QStringLiteral("workgroupFilterCheck"));
    comboBoxWorkgroup = new QComboBox(page);
    comboBoxWorkgroup->setObjectName(QStringLiteral("ComboBoxWorkgroup"));
    // The box is editable, so a work group that is not in the list can be typed; filterWorkgroup()
    // uses the current text, not the index.
    comboBoxWorkgroup->setEditable(true);
    // The work-group table is needed just to fill the list, so it is held open by an object local
    // to this step, and the names are copied into the box before that object goes.
    runSafely([this] {
        const ScopedOpen groups(data_.workgroups);
        for (const QVariantList &row : data_.workgroups.valuesOfRows({QStringLiteral("Werkspan")}))
            comboBoxWorkgroup->addItem(row[0].toString());
    });
    // Here the filter hangs on the tick alone: choosing another work group in the box does not
    // call filterWorkgroup() through this connection.
    connect(workgroupFilterCheck, &QCheckBox::clicked, this, [this] { filterWorkgroup(); });
    printWeekBox = new QComboBox(page);
    printWeekBox->setObjectName(QStringLiteral("printWeekBox"));
    printWeekBox->addItems({"1", "2", "3", "4", "5"});
    editSearchNo = new QLineEdit(page);
    editSearchNo->setObjectName(QStringLiteral("EditSearchNo"));
    // textChanged() comes with each keystroke, and also when code sets the text, so the search
    // runs on partly typed numbers.
    connect(editSearchNo, &QLineEdit::textChanged, this, [this] { searchNoChanged(); });
    // No member keeps this box; code that needs the shift must find it by its object name, so the
    // name must not change.
    auto *shift = new QComboBox(page);
    shift->setObjectName(QStringLiteral("ComboBoxShift"));
    shift->addItems({"0", "1", "2", "3"});
    dateShift = datePicker(QStringLiteral("shiftDatePicker"), page);
    filters->addWidget(workgroupFilterCheck);
    filters->addWidget(comboBoxWorkgroup);
    filters->addWidget(new QLabel(QStringLiteral("Weeknr to print"), page));
    filters->addWidget(printWeekBox);
    filters->addWidget(new QLabel(QStringLiteral("Search no :"), page));
    filters->addWidget(editSearchNo);
    filters->addWidget(new QLabel(QStringLiteral("Shift"), page));
    filters->addWidget(shift);
    filters->addWidget(dateShift);
    // The memo is made before the button because toggleButton() hides it straight away.
    step9Memo =
        caption(QStringLiteral("Step 9: check each worker's Normal, Overtime and DoubleOT "
                               "hours here, then close the form and process the pay sheet."),
                page);
    step9Memo->setObjectName(QStringLiteral("Step9Memo"));
    filters->addWidget(toggleButton(QStringLiteral("Step 9"), step9Memo, page));
    filters->addStretch();
    layout->addLayout(filters);
    layout->addWidget(step9Memo);

    // The headings matter here: holidayColumns() finds the columns to show or hide by title, so a
    // renamed heading must still agree with holidayAccountColumns().
    QList<GridColumn> paySheetColumns{
        {QStringLiteral("Nommer"), QStringLiteral("Number")},
        {QStringLiteral("Naam"), QStringLiteral("Name")},
        {QStringLiteral("Magneetnr"), QStringLiteral("Clocknr")},
        {QStringLiteral("Alfanommer"), QStringLiteral("SecondClocknr")},
        {QStringLiteral("Hoev1"), QStringLiteral("Normal")},
        {QStringLiteral("Hoev2"), QStringLiteral("Overtime")},
        {QStringLiteral("Hoev3"), QStringLiteral("DoubleOT")}};
    // Adds seven columns, from "Hoev4" shown as "Acc4" to "Hoev10" shown as "Acc10". The first
    // three fields have their own headings above.
    for (int account = 4; account <= 10; ++account)
        paySheetColumns.append(
            {QStringLiteral("Hoev%1").arg(account), QStringLiteral("Acc%1").arg(account)});
    // Unlike the register's model, this one is made without PostCells and is not set editable
    // here.
    paySheetModel_ = new GridModel(this);
    paySheetModel_->setTable(&data_.paySheet, paySheetColumns);
    // Choosing a worker moves the pay sheet's cursor first and then calls showPaySheetRow(), which
    // brings the register, the clock detail, the week cells and the labels to that worker. In the
    // other order they would show the previous one.
    paySheetGrid = new RecordGridWidget(
        paySheetModel_, data_.paySheet,
        [this](int row) {
            runSafely([this, row] { data_.paySheet.setRecNo(row); });
            showPaySheetRow();
        },
        page);
    paySheetGrid->setObjectName(QStringLiteral("DBGridPaySheet"));
    paySheetGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(paySheetGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        menuAt(PaySheetMenu)->popup(paySheetGrid->mapToGlobal(at));
    });

    // The clerk corrects a day's shift, holiday mark, hours and times; which
    // worker and day a row is stays.
    const auto fixed = [](const char *field, GridColumn::Shown shown = GridColumn::Shown::Text) {
        return GridColumn{QLatin1String(field), QLatin1String(field), shown, 0, true};
    };
    QList<GridColumn> registerColumns{fixed("No"),
                                      {QStringLiteral("Shift"), QStringLiteral("Shift")},
                                      fixed("Date", GridColumn::Shown::Date),
                                      fixed("DOW"),
                                      fixed("Dagno"),
                                      {QStringLiteral("Holiday"), QStringLiteral("Holiday")},
                                      {QStringLiteral("NHrs"), QStringLiteral("NHrs")},
                                      {QStringLiteral("Ure"), QStringLiteral("Hrs")},
                                      {QStringLiteral("WHrs"), QStringLiteral("WHrs")},
                                      {QStringLiteral("OT1"), QStringLiteral("OT1")},
                                      {QStringLiteral("OT2"), QStringLiteral("OT2")},
                                      {QStringLiteral("HHrs"), QStringLiteral("HHrs")}};
    // Appends In0, Out0, In1, Out1 and so on to Out9: ten pairs, 20 columns. With the 12 above,
    // the register grid has 32.
    for (int pair = 0; pair <= 9; ++pair)
        for (const char *side : {"In", "Out"})
            registerColumns.append({QLatin1String(side) + QString::number(pair),
                                    QLatin1String(side) + QString::number(pair)});
    registerModel_ = new GridModel(PostCells{session_.prompt}, this);
    registerModel_->setTable(&data_.attendanceRegister, registerColumns);
    registerModel_->setEditable(true);
    // Choosing a day moves the register's cursor but does not call showPaySheetRow(), since the
    // worker stays the same.
    registerGrid = new RecordGridWidget(
        registerModel_, data_.attendanceRegister,
        [this](int row) { runSafely([this, row] { data_.attendanceRegister.setRecNo(row); }); },
        page);
    registerGrid->setObjectName(QStringLiteral("DBGridRegister"));
    registerGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(registerGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        menuAt(RegisterMenu)->popup(registerGrid->mapToGlobal(at));
    });

    // Must be made before showPaySheetRow() is called below, which passes it to showWeekCells().
    weekGrid = weekCellsGrid(page);

    auto *grids = new QGridLayout;
    // The pay sheet and the week cells share the upper row; the register lies below them across
    // both columns.
    grids->addWidget(paySheetGrid, 0, 0);
    grids->addWidget(weekGrid, 0, 1);
    grids->addWidget(registerGrid, 1, 0, 1, 2);
    layout->addLayout(grids, 1);
    layout->addWidget(commandButtons(QStringLiteral("Attendance"), page));
    attendanceProgress = new QProgressBar(page);
    layout->addWidget(attendanceProgress);
    // Comes last because it uses the register model, the pay-sheet grid and the week grid made
    // above. The detail model may still be null at this point, and showPaySheetRow() allows for
    // that.
    showPaySheetRow();
    return page;
}

QWidget *ClockForm::detailPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // The row gets three callbacks: one for its move buttons and one for each search field. `step`
    // is a pointer to a member function of the table, so a single callback serves every move: it
    // is called on the pay sheet, then the new worker is shown.
    const WorkerRow worker = workerRow(
        page,
        [this](PaySheetMove step) {
            runSafely([this, step] { (data_.paySheet.*step)(); });
            showPaySheetRow();
        },
        [this] { searchNumberChanged(); }, [this] { searchNameChanged(); });
    // The search handlers read these two fields through the members, so they must be set before
    // the clerk can type.
    editSearchNumber = worker.searchNumber;
    editSearchName = worker.searchName;
    layout->addLayout(worker.layout);

    // From here on `detailModel_` is set, so showPaySheetRow() reloads the clock detail along with
    // the register.
    detailModel_ = new GridModel(this);
    detailModel_->setTable(&data_.clockDetails, clockDetailColumns());
    detailGrid = new RecordGridWidget(
        detailModel_, data_.clockDetails,
        [this](int row) { runSafely([this, row] { data_.clockDetails.setRecNo(row); }); }, page);
    detailGrid->setObjectName(QStringLiteral("DBGridDetail"));
    // statusFilterChanged() reads both controls through the members set just below; the list and
    // the tick share this one handler, which applies the two together.
    const StatusFilterRow filter = statusFilterRow(page, [this] { statusFilterChanged(); });
    comboBoxStatus = filter.status;
    checkBoxFiltered = filter.filtered;
    layout->addLayout(filter.layout);
    layout->addWidget(detailGrid, 1);
    return page;
}

QWidget *ClockForm::generalSetupPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *full = new QGridLayout;
    full->addWidget(new QLabel(QStringLiteral("Shift1")), 0, 1);
    full->addWidget(new QLabel(QStringLiteral("Shift2")), 0, 2);
    full->addWidget(new QLabel(QStringLiteral("Shift3")), 0, 3);
    // The three keys follow the pattern of the Pay Period tab: the bare name for shift 1, then the
    // name with 2 and 3.
    addShiftRow(full,
                QStringLiteral(
                    "Fullhours before overtime (45 per week : 90 per fortnight : 195 per month)"),
                {settingEdit(QStringLiteral("VOLURE"), page),
                 settingEdit(QStringLiteral("VOLURE2"), page),
                 settingEdit(QStringLiteral("VOLURE3"), page)});
    layout->addLayout(full);
    auto *form = new QFormLayout;
    // Unlike the rows below, this one is not made from a setting key: it is built from the payroll
    // folder.
    form->addRow(QStringLiteral("Conversion factor (Convert clock hours to days in Payslips)"),
                 hoursPerDayShown(session_.payrollFolder, page));
    form->addRow(QStringLiteral("Time for removal of Double Clockings (minutes)"),
                 settingEdit(QStringLiteral("DOUBLE"), page));
    form->addRow(QStringLiteral("Clock allowance time in minutes"),
                 settingEdit(QStringLiteral("ALLOWINCE"), page));
    layout->addLayout(form);
    // The text is fixed. Its 20 minutes are an example and do not follow the value in the
    // ALLOWINCE field above.
    allowanceExample =
        caption(QStringLiteral(
                    "Example: Allowance = 20 minutes\nA worker whose normal day ends at 17:00 and "
                    "who clocks out at 17:15 is paid normal hours only; clocking out at 17:25 "
                    "pays the time after 17:00 as overtime."),
                page);
    allowanceExample->setObjectName(QStringLiteral("AllowanceExample"));
    layout->addWidget(toggleButton(QStringLiteral("Example"), allowanceExample, page));
    layout->addWidget(allowanceExample);
    // The tick is bound to its setting by settingTick(); the clicked() connection below adds the
    // change on screen. holidayColumns() reads the controls themselves, so it does not matter
    // which of the two runs first.
    separateHolidayCheck =
        settingTick(QStringLiteral("HOLIDAY"), QStringLiteral("Keep holiday hours separate"), page);
    separateHolidayCheck->setObjectName(QStringLiteral("separateHolidayCheck"));
    // holidayColumns() uses this tick, the label and list below, and the pay-sheet model and grid
    // of the Attendance tab, so both tabs must be built before it can run.
    connect(separateHolidayCheck, &QCheckBox::clicked, this, [this] { holidayColumns(); });
    labelHolidayAccount = new QLabel(QStringLiteral("Select Holiday account"), page);
    // The empty first item means no account is chosen. Positions count as well as texts: index 1
    // is account 3 and index 8 is account 10, and the handlers work with the index, so an item
    // added in front would shift them all.
    holidayAccountBox = settingList(QStringLiteral("HOLIDAYACC"),
                                    {"", "3", "4", "5", "6", "7", "8", "9", "10"}, page);
    holidayAccountBox->setObjectName(QStringLiteral("holidayAccountBox"));
    // activated() comes when the clerk picks an item, even the one already chosen, and not when
    // code sets the index; so loading a stored account 3 does not bring up the warning.
    connect(holidayAccountBox, &QComboBox::activated, this, [this] { holidayAccountChosen(); });
    auto *holiday = new QHBoxLayout;
    holiday->addWidget(separateHolidayCheck);
    holiday->addWidget(labelHolidayAccount);
    holiday->addWidget(holidayAccountBox);
    holiday->addStretch();
    layout->addLayout(holiday);
    layout->addWidget(commandButtons(QStringLiteral("General Setup"), page));
    layout->addStretch();
    return page;
}

QWidget *ClockForm::mobileSetupPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    // These three fields have no handler of their own here; what is typed goes to the settings
    // through settingEdit().
    form->addRow(QStringLiteral("Authorised download Filename"),
                 settingEdit(QStringLiteral("FILENAME"), page));
    form->addRow(QStringLiteral("Reference Latitude :"),
                 settingEdit(QStringLiteral("LATITUDE"), page));
    form->addRow(QStringLiteral("Reference Longitude :"),
                 settingEdit(QStringLiteral("LONGITUDE"), page));
    layout->addLayout(form);
    // By this rule a point at 33 degrees 30 minutes south is typed as -33.5.
    layout->addWidget(
        caption(QStringLiteral("The reference point is where the workers clock: decimal "
                               "degrees, south and west negative. The mobile app's "
                               "punches show their distance from it."),
                page));
    layout->addStretch();
    return page;
}

QWidget *ClockForm::pieceworkPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    // In the order of the boxes, so entry 0 belongs to box 1.
    const char *descriptions[] = {"Break-Out", "Break-In", "OT-Out", "OT-In"};
    // Box 1 is labelled "Qty5", takes description 0, "Break-Out", and is bound to STUKW1; box 4 is
    // "Qty8", "OT-In" and STUKW4. The box number is also the grid row, so row 0 stays empty.
    for (int box = 1; box <= 4; ++box) {
        layout->addWidget(new QLabel(QStringLiteral("Qty%1").arg(box + 4), page), box, 0);
        layout->addWidget(new QLabel(QString::fromLatin1(descriptions[box - 1]), page), box, 1);
        layout->addWidget(
            settingTick(QStringLiteral("STUKW%1").arg(box), QStringLiteral("Use"), page), box, 2);
    }
    // Row 5 is the first below the four boxes, and the note spans all three columns. Another box
    // would need this row and the stretch row moved down.
    layout->addWidget(new QLabel(QStringLiteral("PIECEWORK ONLY APPLICABLE TO SHIFT 0"), page), 5,
                      0, 1, 3);
    // The empty row 6 takes the spare height, which keeps the boxes together at the top.
    layout->setRowStretch(6, 1);
    return page;
}

QWidget *ClockForm::clockManualsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // The manuals are ordinary commands whose place is "Clock Manuals"; the battery video is added
    // apart, as it is opened by key and not through a command.
    layout->addWidget(commandButtons(QStringLiteral("Clock Manuals"), page));
    layout->addWidget(helpButton(QStringLiteral("Replace Time Battery"),
                                 QStringLiteral("ClockTimeBattery"), page));
    layout->addStretch();
    return page;
}

// The register, the clock detail, the week cells and the Detail tab's labels
// of the pay sheet's current row.
void ClockForm::showPaySheetRow()
{
    runSafely([this] {
        Table &paySheet = data_.paySheet;
        // The register and the clock detail are details of the pay sheet, so their rows change
        // with its cursor. The pay-sheet model itself is not reloaded here; a caller that changed
        // its filter does that first.
        registerModel_->reload();
        // The Attendance tab calls this at the end of its own building, when the Detail tab may
        // not have made its model yet.
        if (detailModel_)
            detailModel_->reload();
        // Brings the grid's selection to the table's current row, which a search or a move button
        // may have changed without the grid.
        paySheetGrid->showCurrent();
        // The table is asked whether it is open before it is asked for rows. With a closed or
        // empty pay sheet the labels below are cleared, so no earlier worker's number or name
        // stays on screen.
        const bool hasRow = paySheet.isActive() && !paySheet.isEmpty();
        showWeekCells(weekGrid, paySheet);
        // No member holds the two labels, so they are found by object name; if one is not there
        // yet, findChild() gives null and its step is skipped.
        if (auto *number = findChild<QLabel *>(QStringLiteral("LabelNumber")))
            number->setText(hasRow ? paySheet.field(QStringLiteral("Nommer")).asString()
                                   : QString());
        if (auto *name = findChild<QLabel *>(QStringLiteral("LabelName")))
            name->setText(hasRow ? paySheet.field(QStringLiteral("Naam")).asString() : QString());
    });
}

} // namespace velder
