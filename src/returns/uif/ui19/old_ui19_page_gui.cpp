// The "Old UI19a Report" page's controls.
#include "returns/uif/ui19/old_ui19_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

// Builds a page whose editors work directly on the data module's employee, employment record and
// company tables, and whose button passes the options to runOldUi19 and shows the returned lists.
// The constructor creates the controls with no table behind the records grid. dialogShown then
// reads the editors and attaches the table, and dialogClosing detaches it again. The grid and the
// reason memo share the current row of the employment records, so moving to another employee
// refreshes both. Posting, choosing a record and printing go through run, which hands them to
// showingErrors with the session's prompt.
QList<GridColumn> recordColumns()
{
    return {{QStringLiteral("Indiensdatum"), QStringLiteral("Indiensdatum"),
             GridColumn::Shown::Date, 0, false},
            {QStringLiteral("Ontslagdatum"), QStringLiteral("Ontslagdatum"),
             GridColumn::Shown::Date, 0, false}};
}

QPlainTextEdit *column(const char *name, bool readOnly, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(readOnly);
    return memo;
}

QDateEdit *datePicker(const char *name, QWidget *parent)
{
    auto *picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    // Matches the checkbox, which starts unticked. Its toggled signal comes only with a change, so
    // useDatesToggled does not run to set this first state.
    picker->setEnabled(false);
    return picker;
}

} // namespace

OldUi19Page::OldUi19Page(Session &session, DataModule &data, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), employee_(data.employees, session.prompt),
      record_(data.dismissals, session.prompt), company_(data.company, session.prompt)
{
    setObjectName(QStringLiteral("TabSheetOldUi19"));
    auto *layout = new QGridLayout(this);
    // The employee navigator's callback uses records_, which recordsBox creates in the next call,
    // so it must not run before the constructor has finished building the boxes.
    layout->addWidget(employeeBox(), 0, 0);
    layout->addWidget(recordsBox(), 1, 0);
    layout->addWidget(optionsBox(), 0, 1, 2, 1);
    layout->addWidget(columnsBox(), 2, 0, 1, 2);
    auto *warning = new QLabel(QStringLiteral("BEGIN EN EINDDATUMS MOET KORREK WEES, ANDERS SAL "
                                              "VERSLAG SE BEDRAE NIE REG REFLEKTEER NIE."),
                               this);
    layout->addWidget(warning, 3, 0, 1, 2);
    spareButton = new QPushButton(this);
    spareButton->setObjectName(QStringLiteral("spareButton"));
    spareButton->hide();
}

QWidget *OldUi19Page::employeeBox()
{
    auto *box = new QWidget(this);
    auto *layout = new QFormLayout(box);
    numberLabel = employee_.display(QStringLiteral("Nommer"), box);
    nameLabel = employee_.display(QStringLiteral("Van & voorletters"), box);
    layout->addRow(QStringLiteral("Nommer"), numberLabel);
    layout->addRow(QStringLiteral("Naam"), nameLabel);
    // The employee is only shown here, so the navigator only moves.
    auto *navigator = movingNavigator(
        data_.employees, session_.prompt,
        [this] {
            // The employment records follow the current employee, so the grid and the reason memo
            // have to be refreshed along with the employee's own labels.
            employee_.read();
            records_->reload();
            record_.read();
        },
        box);
    navigator->setObjectName(QStringLiteral("employeeNavigator"));
    layout->addRow(navigator);
    return box;
}

QWidget *OldUi19Page::recordsBox()
{
    auto *box = new QGroupBox(QStringLiteral("Tydperke indiens"), this);
    auto *layout = new QVBoxLayout(box);
    records_ = new GridModel(box);
    // The columns are set up without a table, because the grid gets its records only when the
    // dialog shows.
    records_->setTable(nullptr, recordColumns());
    records_->setEditable(true);
    recordsGrid = new QTableView(box);
    recordsGrid->setObjectName(QStringLiteral("recordsGrid"));
    showGridModel(recordsGrid, records_);
    // A click makes the chosen row the current record of data_.dismissals. The move is made inside
    // record_.moveWith because the reason memo edits that same table and has to follow it.
    connect(recordsGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        run([this, index] {
            record_.moveWith([this, index] { data_.dismissals.setRecNo(index.row()); });
        });
    });
    layout->addWidget(recordsGrid);
    dismissalReasonText = record_.memo(QStringLiteral("RedeVirOntslag"), box);
    dismissalReasonText->setObjectName(QStringLiteral("dismissalReasonText"));
    layout->addWidget(dismissalReasonText);
    auto *navigator = new NavigatorWidget({NavigatorButton::Post, NavigatorButton::Cancel}, box);
    // Grid cells and reason memo are two editors on one table, so both are posted, the grid first.
    // If the grid's post throws, the memo's is not reached.
    navigator->onPress(NavigatorButton::Post, [this] {
        run([this] {
            records_->post();
            record_.post();
        });
    });
    // Cancels both editors for the same reason; cancelling only one would leave the other's
    // pending change behind.
    navigator->onPress(NavigatorButton::Cancel, [this] {
        records_->cancel();
        record_.cancel();
    });
    layout->addWidget(navigator);
    return box;
}

QWidget *OldUi19Page::optionsBox()
{
    auto *box = new QGroupBox(QStringLiteral(" Opsies "), this);
    auto *layout = new QFormLayout(box);
    payFrequencyLabel = company_.display(QStringLiteral("BetaalPeriode"), box);
    payFrequencyLabel->setStyleSheet(QStringLiteral("background: silver"));
    layout->addRow(QStringLiteral("Frekwensie"), payFrequencyLabel);
    const std::pair<const char *, const char *> ranges[] = {{"Begin werkspan", "BWspan"},
                                                            {"Eind werkspan", "EWspan"},
                                                            {"Begin werknemer", "BKlok"},
                                                            {"Eind werknemer", "EKlok"}};
    // These are the four company fields that inRange tests each employee against. The limits are
    // therefore kept in the company record and not in the page, and the Post button below stores
    // them.
    for (const auto &[caption, field] : ranges)
        layout->addRow(QString::fromLatin1(caption),
                       company_.lineEdit(QString::fromLatin1(field), box));
    auto *navigator = new NavigatorWidget({NavigatorButton::Post}, box);
    navigator->onPress(NavigatorButton::Post, [this] { run([this] { company_.post(); }); });
    layout->addRow(navigator);

    useDatesCheckBox = new QCheckBox(QStringLiteral("Gebruik datums"), box);
    useDatesCheckBox->setObjectName(QStringLiteral("useDatesCheckBox"));
    connect(useDatesCheckBox, &QCheckBox::toggled, this, &OldUi19Page::useDatesToggled);
    layout->addRow(useDatesCheckBox);
    beginDateEdit = datePicker("beginDateEdit", box);
    endDateEdit = datePicker("endDateEdit", box);
    layout->addRow(QStringLiteral("Begin datum"), beginDateEdit);
    layout->addRow(QStringLiteral("Eind datum"), endDateEdit);
    dismissalReasonEdit = new QLineEdit(box);
    dismissalReasonEdit->setObjectName(QStringLiteral("dismissalReasonEdit"));
    layout->addRow(QStringLiteral("Ontslagrede"), dismissalReasonEdit);
    printFormsButton = new QPushButton(QStringLiteral("Druk UI19 vorms"), box);
    printFormsButton->setObjectName(QStringLiteral("printFormsButton"));
    connect(printFormsButton, &QPushButton::clicked, this, &OldUi19Page::printForms);
    layout->addRow(printFormsButton);
    return box;
}

QWidget *OldUi19Page::columnsBox()
{
    auto *box = new QWidget(this);
    auto *layout = new QGridLayout(box);
    // Holds the addresses of the page's memo members, so the loop can store each new widget in its
    // member. The order is the order on screen, left to right.
    const std::pair<const char *, QPlainTextEdit **> columns[] = {
        {"Verdienste", &earningsText},
        {"Frekwensie", &frequencyText},
        {"Bedraers bedrag", &contributionsText},
        {"Begin datum", &startsText},
        {"Einddatum", &endsText},
        {"Rede vir ontslag", &reasonsText}};
    // Runs parallel to the captions above: entry 0 names the memo under "Verdienste", entry 5 the
    // one under "Rede vir ontslag". Adding a column means extending both arrays and the loop's
    // bound of 6.
    const char *names[] = {"earningsText", "frequencyText", "contributionsText",
                           "startsText",   "endsText",      "reasonsText"};
    for (int at = 0; at < 6; ++at) {
        layout->addWidget(new QLabel(QString::fromLatin1(columns[at].first), box), 0, at);
        *columns[at].second = column(names[at], false, box);
        layout->addWidget(*columns[at].second, 1, at);
    }
    return box;
}

// Expects the dialog to have opened the tables before this call, since the editors read their
// current records here.
void OldUi19Page::dialogShown()
{
    run([this] {
        employee_.read();
        record_.read();
        company_.read();
    });
    // An employment records table that is not open leaves the grid without a table, so the model
    // never works on a closed one.
    records_->setTable(data_.dismissals.isActive() ? &data_.dismissals : nullptr, recordColumns());
}

// Takes the table away from the grid model while it is still open, so the model holds no pointer
// to it once the dialog closes it.
void OldUi19Page::dialogClosing()
{
    records_->setTable(nullptr, recordColumns());
}

void OldUi19Page::useDatesToggled()
{
    beginDateEdit->setEnabled(useDatesCheckBox->isChecked());
    endDateEdit->setEnabled(useDatesCheckBox->isChecked());
}

// Everything is one step: if runOldUi19 throws, the memos keep the text they had and the ceiling
// is not passed on.
void OldUi19Page::printForms()
{
    run([this] {
        // Dates and reason are always passed, even while the pickers are disabled. The useDates
        // flag decides whether runOldUi19 looks at them.
        const OldUi19Result result =
            runOldUi19(session_, data_,
                       {useDatesCheckBox->isChecked(), beginDateEdit->date(), endDateEdit->date(),
                        dismissalReasonEdit->text()});
        // The callback is optional and is set from outside the page. Calling an empty
        // std::function would throw, and the columns would then not be filled.
        if (showCeiling)
            showCeiling(result.ceiling);
        const std::pair<QPlainTextEdit *, const QStringList *> shown[] = {
            {earningsText, &result.columns.earnings},
            {frequencyText, &result.columns.frequency},
            {contributionsText, &result.columns.contributions},
            {startsText, &result.columns.starts},
            {endsText, &result.columns.ends},
            {reasonsText, &result.columns.reasons}};
        // Each list replaces the memo's whole text, one entry per employment period, so nothing
        // from an earlier run remains. An empty list clears the memo.
        for (const auto &[memo, lines] : shown)
            memo->setPlainText(lines->join(QLatin1Char('\n')));
        // runOldUi19 walks the shared employee table and leaves it on the first employee, so the
        // labels and the grid must be read again to match.
        employee_.read();
        records_->reload();
    });
}

// The step is handed over as one callable, so an exception partway skips whatever remains of it.
void OldUi19Page::run(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
}

} // namespace velder
