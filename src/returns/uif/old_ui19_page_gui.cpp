// The "Old UI19a Report" page's controls.
#include "returns/uif/old_ui19_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/grid_view_gui.h"
#include "platform/forms/moving_navigator_gui.h"
#include "platform/forms/navigator_widget.h"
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
    layout->addWidget(employeeBox(), 0, 0);
    layout->addWidget(recordsBox(), 1, 0);
    layout->addWidget(optionsBox(), 0, 1, 2, 1);
    layout->addWidget(columnsBox(), 2, 0, 1, 2);
    auto *warning = new QLabel(QStringLiteral("BEGIN EN EINDDATUMS MOET KORREK WEES, ANDERS SAL "
                                              "VERSLAG SE BEDRAE NIE REG REFLEKTEER NIE."),
                               this);
    layout->addWidget(warning, 3, 0, 1, 2);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->hide();
}

QWidget *OldUi19Page::employeeBox()
{
    auto *box = new QWidget(this);
    auto *layout = new QFormLayout(box);
    DBEdit24 = employee_.display(QStringLiteral("Nommer"), box);
    DBEdit25 = employee_.display(QStringLiteral("Van & voorletters"), box);
    layout->addRow(QStringLiteral("Nommer"), DBEdit24);
    layout->addRow(QStringLiteral("Naam"), DBEdit25);
    // The employee is only shown here, so the navigator only moves.
    auto *navigator = movingNavigator(
        data_.employees, session_.prompt,
        [this] {
            employee_.read();
            records_->reload();
            record_.read();
        },
        box);
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    layout->addRow(navigator);
    return box;
}

QWidget *OldUi19Page::recordsBox()
{
    auto *box = new QGroupBox(QStringLiteral("Tydperke indiens"), this);
    auto *layout = new QVBoxLayout(box);
    records_ = new GridModel(box);
    records_->setTable(nullptr, recordColumns());
    records_->setEditable(true);
    DBGrid1 = new QTableView(box);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    showGridModel(DBGrid1, records_);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &index) {
        run([this, index] {
            record_.moveWith([this, index] { data_.dismissals.setRecNo(index.row()); });
        });
    });
    layout->addWidget(DBGrid1);
    DBMemo2 = record_.memo(QStringLiteral("RedeVirOntslag"), box);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    layout->addWidget(DBMemo2);
    auto *navigator = new NavigatorWidget({NavigatorButton::Post, NavigatorButton::Cancel}, box);
    navigator->onPress(NavigatorButton::Post, [this] {
        run([this] {
            records_->post();
            record_.post();
        });
    });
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
    DBEdit30 = company_.display(QStringLiteral("BetaalPeriode"), box);
    DBEdit30->setStyleSheet(QStringLiteral("background: silver"));
    layout->addRow(QStringLiteral("Frekwensie"), DBEdit30);
    const std::pair<const char *, const char *> ranges[] = {{"Begin werkspan", "BWspan"},
                                                            {"Eind werkspan", "EWspan"},
                                                            {"Begin werknemer", "BKlok"},
                                                            {"Eind werknemer", "EKlok"}};
    for (const auto &[caption, field] : ranges)
        layout->addRow(QString::fromLatin1(caption),
                       company_.lineEdit(QString::fromLatin1(field), box));
    auto *navigator = new NavigatorWidget({NavigatorButton::Post}, box);
    navigator->onPress(NavigatorButton::Post, [this] { run([this] { company_.post(); }); });
    layout->addRow(navigator);

    CheckBox1 = new QCheckBox(QStringLiteral("Gebruik datums"), box);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(CheckBox1, &QCheckBox::toggled, this, &OldUi19Page::CheckBox1Click);
    layout->addRow(CheckBox1);
    DateTimePicker1 = datePicker("DateTimePicker1", box);
    DateTimePicker2 = datePicker("DateTimePicker2", box);
    layout->addRow(QStringLiteral("Begin datum"), DateTimePicker1);
    layout->addRow(QStringLiteral("Eind datum"), DateTimePicker2);
    Edit5 = new QLineEdit(box);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    layout->addRow(QStringLiteral("Ontslagrede"), Edit5);
    Button3 = new QPushButton(QStringLiteral("Druk UI19 vorms"), box);
    Button3->setObjectName(QStringLiteral("Button3"));
    connect(Button3, &QPushButton::clicked, this, &OldUi19Page::Button3Click);
    layout->addRow(Button3);
    return box;
}

QWidget *OldUi19Page::columnsBox()
{
    auto *box = new QWidget(this);
    auto *layout = new QGridLayout(box);
    const std::pair<const char *, QPlainTextEdit **> columns[] = {
        {"Verdienste", &Memo4},  {"Frekwensie", &Memo3}, {"Bedraers bedrag", &Memo6},
        {"Begin datum", &Memo7}, {"Einddatum", &Memo8},  {"Rede vir ontslag", &Memo9}};
    const char *names[] = {"Memo4", "Memo3", "Memo6", "Memo7", "Memo8", "Memo9"};
    for (int at = 0; at < 6; ++at) {
        layout->addWidget(new QLabel(QString::fromLatin1(columns[at].first), box), 0, at);
        *columns[at].second = column(names[at], false, box);
        layout->addWidget(*columns[at].second, 1, at);
    }
    return box;
}

void OldUi19Page::dialogShown()
{
    run([this] {
        employee_.read();
        record_.read();
        company_.read();
    });
    records_->setTable(data_.dismissals.isActive() ? &data_.dismissals : nullptr,
                       recordColumns());
}

void OldUi19Page::dialogClosing()
{
    records_->setTable(nullptr, recordColumns());
}

void OldUi19Page::CheckBox1Click()
{
    DateTimePicker1->setEnabled(CheckBox1->isChecked());
    DateTimePicker2->setEnabled(CheckBox1->isChecked());
}

void OldUi19Page::Button3Click()
{
    run([this] {
        const OldUi19Result result =
            velder::Button3Click(session_, data_,
                                 {CheckBox1->isChecked(), DateTimePicker1->date(),
                                  DateTimePicker2->date(), Edit5->text()});
        if (showCeiling)
            showCeiling(result.ceiling);
        const std::pair<QPlainTextEdit *, const QStringList *> shown[] = {
            {Memo4, &result.columns.earnings},      {Memo3, &result.columns.frequency},
            {Memo6, &result.columns.contributions}, {Memo7, &result.columns.starts},
            {Memo8, &result.columns.ends},          {Memo9, &result.columns.reasons}};
        for (const auto &[memo, lines] : shown)
            memo->setPlainText(lines->join(QLatin1Char('\n')));
        employee_.read();
        records_->reload();
    });
}

void OldUi19Page::run(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
}

} // namespace velder
