// The speed entries' leave tab: "Post to Leave File" with its choices, the
// sick-leave link's settings, the grid's layout for opening balances and the
// leave grid's tools.
#include "capture/speed_entry_form.h"

#include "capture/speed_entry_leave.h"
#include "capture/speed_entry_leave_tools.h"
#include "capture/speed_entry_settings.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/record_grid_widget.h"
#include "setup/payrules/overtime_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString LeaveGrid = QStringLiteral("DBGrid2");
const QString IncrementField = QStringLiteral("Verlofink");

QLabel *leaveLegend(QWidget *parent)
{
    return new QLabel(QStringLiteral("ENTER THE NUMBER OF DAYS\n"
                                     "AWOL = absent without leave   PL = paid leave    UL = unpaid leave    "
                                     "SL = sick leave    CL = compas. leave\n"
                                     "Remember to use right click menu on each grid"),
                      parent);
}

} // namespace

QWidget *SpeedEntryForm::buildLeaveControls(QWidget *page)
{
    auto *panel = new QWidget(page);
    auto *layout = new QVBoxLayout(panel);
    auto *posting = new QHBoxLayout;
    posting->addWidget(commandButton(QStringLiteral("Button3"), QStringLiteral("Post to Leave File"), panel,
                                     &SpeedEntryForm::Button3Click));
    CheckBox6 = new QCheckBox(QStringLiteral("Post opening balances"), panel);
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
    connect(CheckBox6, &QCheckBox::clicked, this, &SpeedEntryForm::CheckBox6Click);
    posting->addWidget(CheckBox6);
    CheckBox7 = new QCheckBox(QStringLiteral("Don't use pay period Dates"), panel);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    connect(CheckBox7, &QCheckBox::clicked, this, &SpeedEntryForm::CheckBox7Click);
    posting->addWidget(CheckBox7);
    for (const auto &[name, caption] : {std::pair{"DateTimePicker2", "Begin"}, std::pair{"DateTimePicker3", "End"}}) {
        auto *label = new QLabel(QString::fromLatin1(caption), panel);
        auto *picker = new QDateEdit(panel);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setCalendarPopup(true);
        customDates_ += {label, picker};
        posting->addWidget(label);
        posting->addWidget(picker);
    }
    DateTimePicker2 = static_cast<QDateEdit *>(customDates_.at(1));
    DateTimePicker3 = static_cast<QDateEdit *>(customDates_.at(3));
    auto *navigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                                           NavigatorButton::Last, NavigatorButton::Post, NavigatorButton::Cancel},
                                          panel);
    navigator->setObjectName(QStringLiteral("DBNavigator7"));
    Table &paySheet = data_.paySheet;
    navigator->onPress(NavigatorButton::First, [this, &paySheet] { run([&] { paySheet.first(); }); });
    navigator->onPress(NavigatorButton::Prior, [this, &paySheet] { run([&] { paySheet.prior(); }); });
    navigator->onPress(NavigatorButton::Next, [this, &paySheet] { run([&] { paySheet.next(); }); });
    navigator->onPress(NavigatorButton::Last, [this, &paySheet] { run([&] { paySheet.last(); }); });
    navigator->onPress(NavigatorButton::Post, [this, &paySheet] { run([&] { paySheet.post(); }); });
    navigator->onPress(NavigatorButton::Cancel, [this, &paySheet] { run([&] { paySheet.cancel(); }); });
    posting->addWidget(navigator);
    posting->addStretch(1);
    layout->addLayout(posting);
    layout->addWidget(buildSickLeaveLink(panel));
    layout->addWidget(leaveLegend(panel));
    CheckBox7Click();
    return panel;
}

QWidget *SpeedEntryForm::buildSickLeaveLink(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    CheckBox8 = new QCheckBox(QStringLiteral("Auto Sick Leave Ajust"), panel);
    CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
    connect(CheckBox8, &QCheckBox::clicked, this, &SpeedEntryForm::showSickLeaveLink);
    layout->addWidget(CheckBox8);
    auto *linkLabel = new QLabel(QStringLiteral("Link account "), panel);
    ComboBox7 = new QComboBox(panel);
    ComboBox7->setObjectName(QStringLiteral("ComboBox7"));
    for (int account = 4; account <= 10; ++account)
        ComboBox7->addItem(QString::number(account));
    ComboBox7->setCurrentIndex(-1);
    auto *withLabel = new QLabel(QStringLiteral("with sick leave."), panel);
    auto *factorLabel = new QLabel(QStringLiteral("Factor"), panel);
    Edit50 = new QLineEdit(panel);
    Edit50->setObjectName(QStringLiteral("Edit50"));
    Edit50->setReadOnly(true);
    Edit50->setToolTip(QStringLiteral(
        "Tariff1 in the paysheet file will be used. The factor should be 1 in case the unit of tariff1 "
        "is in days and it should be 9 in case unit of tariff1 is in hours"));
    RadioGroup1 = new QGroupBox(QStringLiteral("Add sick leave values to linked account or replace"), panel);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *choices = new QVBoxLayout(RadioGroup1);
    addToOldValues_ = new QRadioButton(QStringLiteral("Add to old values"), RadioGroup1);
    auto *replace = new QRadioButton(QStringLiteral("Replace old values"), RadioGroup1);
    replace->setChecked(true);
    choices->addWidget(addToOldValues_);
    choices->addWidget(replace);
    CheckBox9 = new QCheckBox(QStringLiteral("Convert HOURS leave to DAYS leave"), panel);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    connect(CheckBox9, &QCheckBox::clicked, this, [this](bool checked) {
        run([&] { saveLeaveConvertToDays(session_.PayrollFolder, checked); });
    });
    sickLeaveLink_ = {linkLabel, ComboBox7, withLabel, factorLabel, Edit50, RadioGroup1, CheckBox9};
    for (QWidget *control : sickLeaveLink_)
        layout->addWidget(control);
    layout->addStretch(1);
    return panel;
}

void SpeedEntryForm::showLeaveSettings(const SpeedLeaveSettings &settings)
{
    CheckBox8->setChecked(settings.autoSickLeave);
    Edit50->setText(settings.leaveFactor);
    ComboBox7->setCurrentIndex(settings.linkedAccount >= -1 && settings.linkedAccount < ComboBox7->count()
                                   ? settings.linkedAccount
                                   : -1);
    CheckBox9->setChecked(settings.convertHoursLeave);
    showSickLeaveLink();
}

void SpeedEntryForm::showSickLeaveLink()
{
    for (QWidget *control : sickLeaveLink_)
        control->setVisible(CheckBox8->isChecked());
}

void SpeedEntryForm::Button3Click()
{
    SpeedLeavePosting posting;
    posting.openingBalances = CheckBox6->isChecked();
    if (CheckBox7->isChecked()) {
        posting.customBegin = DateTimePicker2->date();
        posting.customEnd = DateTimePicker3->date();
    }
    posting.autoSickLeave = CheckBox8->isChecked();
    posting.linkedAccount = ComboBox7->currentIndex() < 0 ? 0 : ComboBox7->currentText().toInt();
    posting.addToOldValues = addToOldValues_->isChecked();
    posting.factor = Edit50->text();
    bool posted = false;
    runWithBar([&](Progress *progress) { posted = postSpeedLeave(data_, posting, progress); });
    if (posted && posting.openingBalances) {
        CheckBox5->setChecked(false);
        CheckBox1Click();
    }
}

// Opening balances: only the number, the name and the balance to post;
// otherwise the leave columns with the increment hidden.
void SpeedEntryForm::CheckBox6Click()
{
    const bool opening = CheckBox6->isChecked();
    QList<GridColumn> &columns = columns_[LeaveGrid];
    RecordGridWidget *view = grids_.value(LeaveGrid);
    GridModel *model = models_.value(LeaveGrid);
    for (GridColumn &column : columns)
        if (column.field == IncrementField) {
            column.title = opening ? QStringLiteral("Opening Balance") : QStringLiteral("Inc");
            column.width = opening ? 100 : 64;
        }
    if (model->table())
        model->setTable(model->table(), columns);
    for (int index = 0; index < columns.size(); ++index) {
        const QString &field = columns.at(index).field;
        const bool increment = field == IncrementField;
        const bool always = field == QLatin1String("Nommer") || field == QLatin1String("Naam");
        view->setColumnHidden(index, opening ? !(always || increment) : increment);
        if (increment)
            view->setColumnWidth(index, columns.at(index).width);
    }
}

void SpeedEntryForm::CheckBox7Click()
{
    const bool custom = CheckBox7->isChecked();
    if (custom) {
        DateTimePicker2->setDate(session_.now().date());
        DateTimePicker3->setDate(session_.now().date());
    }
    for (QWidget *control : customDates_)
        control->setVisible(custom);
}

void SpeedEntryForm::Resetpage1Click()
{
    run([this] { resetLeavePage(data_); });
}

void SpeedEntryForm::Determineabsence1Click()
{
    runWithBar([this](Progress *progress) { determineAbsence(data_, Edit2->text(), progress); });
}

void SpeedEntryForm::Determineleaveincrement1Click()
{
    runWithBar([this](Progress *progress) { determineLeaveIncrement(data_, Edit2->text(), progress); });
}

void SpeedEntryForm::LeaveCalcClick()
{
    run([this] { fillNormalWorkingHours(data_); });
}

} // namespace velder
