// The pieces both clock windows share.
#include "attendance/clock_window_parts_gui.h"

#include "attendance/clock_filters.h"
#include "attendance/clock_settings.h"
#include "attendance/punches/punch_matching.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/forms/editors/typed_time_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/line_one_pay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace velder {

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QDateEdit *datePicker(const QString &name, QWidget *parent)
{
    auto *picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    return picker;
}

QLineEdit *hoursPerDayShown(const QString &payrollFolder, QWidget *parent)
{
    auto *edit = new QLineEdit(savedPayrollsOrdinaryDay(payrollFolder), parent);
    edit->setObjectName(QStringLiteral("DEELTAL"));
    edit->setReadOnly(true);
    edit->setToolTip(QStringLiteral("Set in Setup > Overtime Calculation"));
    return edit;
}

QLineEdit *settingEdit(ClockSettings &settings, const QString &key, QWidget *parent)
{
    auto *edit = new QLineEdit(settings.text(key), parent);
    edit->setObjectName(key);
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [&settings, key](const QString &text) { settings.set(key, text); });
    return edit;
}

TypedTimeEdit *settingTime(ClockSettings &settings, Prompt &prompt, const QString &key,
                           const QString &timeFormat, QWidget *parent)
{
    auto *edit = new TypedTimeEdit(prompt, settings.time(key), timeFormat, parent);
    edit->setObjectName(key);
    QObject::connect(edit, &TypedTimeEdit::timeTyped, edit,
                     [&settings, key](const QTime &time) { settings.set(key, time); });
    return edit;
}

QCheckBox *settingTick(ClockSettings &settings, const QString &key, const QString &text,
                       QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(key);
    box->setChecked(settings.ticked(key));
    QObject::connect(box, &QCheckBox::clicked, box,
                     [&settings, key](bool ticked) { settings.set(key, ticked); });
    return box;
}

WorkerRow workerRow(QWidget *page, const std::function<void(PaySheetMove)> &move,
                    const std::function<void()> &numberChanged,
                    const std::function<void()> &nameChanged)
{
    auto *layout = new QHBoxLayout;
    for (const char *name : {"LabelNumber", "LabelName"}) {
        auto *label = new QLabel(page);
        label->setObjectName(QString::fromLatin1(name));
        layout->addWidget(label);
    }
    const struct {
        const char *text;
        PaySheetMove move;
    } moves[] = {
        {"|<", &Table::first}, {"<", &Table::prior}, {">", &Table::next}, {">|", &Table::last}};
    for (const auto &entry : moves) {
        auto *button = new QPushButton(QString::fromLatin1(entry.text), page);
        QObject::connect(button, &QPushButton::clicked, page,
                         [move, step = entry.move] { move(step); });
        layout->addWidget(button);
    }
    auto *searchNumber = new QLineEdit(page);
    searchNumber->setObjectName(QStringLiteral("EditSearchNumber"));
    auto *searchName = new QLineEdit(page);
    searchName->setObjectName(QStringLiteral("EditSearchName"));
    QObject::connect(searchNumber, &QLineEdit::textChanged, page, numberChanged);
    QObject::connect(searchName, &QLineEdit::textChanged, page, nameChanged);
    layout->addWidget(new QLabel(QStringLiteral("Search Number"), page));
    layout->addWidget(searchNumber);
    layout->addWidget(new QLabel(QStringLiteral("Search Name"), page));
    layout->addWidget(searchName);
    return {layout, searchNumber, searchName};
}

StatusFilterRow statusFilterRow(QWidget *page, const std::function<void()> &changed)
{
    auto *layout = new QHBoxLayout;
    auto *status = new QComboBox(page);
    status->setObjectName(QStringLiteral("ComboBoxStatus"));
    status->addItems({"", "IN", "OUT", "BI3", "BO2", "OO5", "OI4"});
    auto *filtered = new QCheckBox(QStringLiteral("Filtered"), page);
    filtered->setObjectName(QStringLiteral("CheckBoxFiltered"));
    QObject::connect(status, &QComboBox::currentIndexChanged, page, changed);
    QObject::connect(filtered, &QCheckBox::clicked, page, changed);
    layout->addWidget(status);
    layout->addWidget(filtered);
    layout->addWidget(
        new QLabel(QStringLiteral("WHEN FINISHED, REMEMBER TO UNCHECK \"FILTERED\" "), page));
    layout->addStretch();
    return {layout, status, filtered};
}

CounterControls counterControls(QWidget *page, int counter, const std::function<void()> &reset)
{
    auto *edit = new QLineEdit(QString::number(counter), page);
    edit->setObjectName(QStringLiteral("Counter"));
    edit->setReadOnly(true);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *button = new QPushButton(QStringLiteral("Reset Counter"), page);
    button->setObjectName(QStringLiteral("resetCounterButton"));
    button->setToolTip(QStringLiteral("Reset only once a year"));
    button->setVisible(false);
    QObject::connect(button, &QPushButton::clicked, page, reset);
    QObject::connect(edit, &QWidget::customContextMenuRequested, page,
                     [edit, button](const QPoint &at) {
                         QMenu menu;
                         menu.addAction(QStringLiteral("Reset the counter"), button,
                                        [button] { button->setVisible(true); });
                         menu.exec(edit->mapToGlobal(at));
                     });
    return {edit, button};
}

ClockRangeBoxes clockRangeBoxes(QWidget *page)
{
    auto *from = new QLineEdit(QStringLiteral("1"), page);
    from->setObjectName(QStringLiteral("EditFrom"));
    auto *to = new QLineEdit(QStringLiteral("9999"), page);
    to->setObjectName(QStringLiteral("EditTo"));
    return {from, to};
}

QTableWidget *weekCellsGrid(QWidget *page)
{
    auto *grid = new QTableWidget(5, 7, page);
    grid->setObjectName(QStringLiteral("DBGridWeeks"));
    grid->setHorizontalHeaderLabels({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"});
    grid->setVerticalHeaderLabels({"Week1", "Week2", "Week3", "Week4", "Week5"});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

void showWeekCells(QTableWidget *grid, Table &paySheet)
{
    const bool hasRow = paySheet.isActive() && !paySheet.isEmpty();
    for (int week = 1; week <= 5; ++week)
        for (int day = 0; day < 7; ++day)
            grid->setItem(
                week - 1, day,
                new QTableWidgetItem(hasRow ? paySheet.field(registerCell(week, day)).asString()
                                            : QString()));
}

QList<GridColumn> clockDetailColumns()
{
    return {{QStringLiteral("No"), QStringLiteral("No")},
            {QStringLiteral("Datum"), QStringLiteral("Datum"), GridColumn::Shown::Date},
            {QStringLiteral("Tyd"), QStringLiteral("Tyd")},
            {QStringLiteral("Clockno"), QStringLiteral("Clockno")},
            {QStringLiteral("Status"), QStringLiteral("Status")}};
}

void fillNamesAsked(Prompt &prompt, Databases &databases, Table &punches, Table &paySheet,
                    QWidget *punchGrid, QWidget *paySheetGrid)
{
    setFilterOn(paySheet, false, {});
    if (askDefaultNo(prompt, QStringLiteral("Fill in the names?"), QuestionKind::Confirmation) !=
        Answer::Yes)
        return;
    struct HeldUpdates {
        QWidget *grids[2];
        ~HeldUpdates()
        {
            for (QWidget *grid : grids)
                grid->setUpdatesEnabled(true);
        }
    } held{{punchGrid, paySheetGrid}};
    for (QWidget *grid : held.grids)
        grid->setUpdatesEnabled(false);
    fillPunchNames(databases, punches, paySheet);
}

bool counterResetAsked(Prompt &prompt)
{
    return askDefaultNo(prompt, QStringLiteral("Reset the backup counter?"),
                        QuestionKind::Confirmation) == Answer::Yes;
}

void editEveryColumn(GridModel &model, Table &table)
{
    QList<GridColumn> columns;
    for (int column = 0; column < model.columnCount(); ++column) {
        GridColumn shown = model.column(column);
        shown.readOnly = false;
        columns.append(shown);
    }
    model.setTable(&table, columns);
    model.setEditable(true);
}

} // namespace velder
