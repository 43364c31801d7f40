// The speed entries' leave tab: "Post to Leave File" with its choices, the
// sick-leave link's settings, the grid's layout for opening balances and the
// leave grid's tools.
#include "capture/speedentry/speed_entry_form.h"

#include "capture/bulkcommands/speed_entry_leave.h"
#include "capture/bulkcommands/speed_entry_leave_tools.h"
#include "capture/speedentry/speed_entry_settings.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "setup/payrules/overtime_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString LeaveGrid = QStringLiteral("leaveGrid");
const QString IncrementField = QStringLiteral("Verlofink");

QLabel *leaveLegend(QWidget *parent)
{
    return new QLabel(
        QStringLiteral("ENTER THE NUMBER OF DAYS\n"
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
    posting->addWidget(commandButton(QStringLiteral("postToLeaveFileButton"),
                                     QStringLiteral("Post to Leave File"), panel,
                                     &SpeedEntryForm::postToLeaveFile));
    openingBalancesCheck = new QCheckBox(QStringLiteral("Post opening balances"), panel);
    openingBalancesCheck->setObjectName(QStringLiteral("openingBalancesCheck"));
    connect(openingBalancesCheck, &QCheckBox::clicked, this,
            &SpeedEntryForm::openingBalancesChanged);
    posting->addWidget(openingBalancesCheck);
    customDatesCheck = new QCheckBox(QStringLiteral("Don't use pay period Dates"), panel);
    customDatesCheck->setObjectName(QStringLiteral("customDatesCheck"));
    connect(customDatesCheck, &QCheckBox::clicked, this, &SpeedEntryForm::customDatesChanged);
    posting->addWidget(customDatesCheck);
    for (const auto &[name, caption] :
         {std::pair{"customBeginEdit", "Begin"}, std::pair{"customEndEdit", "End"}}) {
        auto *label = new QLabel(QString::fromLatin1(caption), panel);
        auto *picker = new QDateEdit(panel);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setCalendarPopup(true);
        customDates_ += {label, picker};
        posting->addWidget(label);
        posting->addWidget(picker);
    }
    customBeginEdit = static_cast<QDateEdit *>(customDates_.at(1));
    customEndEdit = static_cast<QDateEdit *>(customDates_.at(3));
    auto *navigator =
        new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                             NavigatorButton::Last, NavigatorButton::Post, NavigatorButton::Cancel},
                            panel);
    navigator->setObjectName(QStringLiteral("leaveNavigator"));
    Table &paySheet = data_.paySheet;
    navigator->onPress(NavigatorButton::First,
                       [this, &paySheet] { run([&] { paySheet.first(); }); });
    navigator->onPress(NavigatorButton::Prior,
                       [this, &paySheet] { run([&] { paySheet.prior(); }); });
    navigator->onPress(NavigatorButton::Next, [this, &paySheet] { run([&] { paySheet.next(); }); });
    navigator->onPress(NavigatorButton::Last, [this, &paySheet] { run([&] { paySheet.last(); }); });
    navigator->onPress(NavigatorButton::Post, [this, &paySheet] { run([&] { paySheet.post(); }); });
    navigator->onPress(NavigatorButton::Cancel,
                       [this, &paySheet] { run([&] { paySheet.cancel(); }); });
    posting->addWidget(navigator);
    posting->addStretch(1);
    layout->addLayout(posting);
    layout->addWidget(buildSickLeaveLink(panel));
    layout->addWidget(leaveLegend(panel));
    customDatesChanged();
    return panel;
}

QWidget *SpeedEntryForm::buildSickLeaveLink(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    autoSickLeaveCheck = new QCheckBox(QStringLiteral("Auto Sick Leave Ajust"), panel);
    autoSickLeaveCheck->setObjectName(QStringLiteral("autoSickLeaveCheck"));
    connect(autoSickLeaveCheck, &QCheckBox::clicked, this, &SpeedEntryForm::showSickLeaveLink);
    layout->addWidget(autoSickLeaveCheck);
    auto *linkLabel = new QLabel(QStringLiteral("Link account "), panel);
    linkedAccountList = new QComboBox(panel);
    linkedAccountList->setObjectName(QStringLiteral("linkedAccountList"));
    for (int account = 4; account <= 10; ++account)
        linkedAccountList->addItem(QString::number(account));
    linkedAccountList->setCurrentIndex(-1);
    auto *withLabel = new QLabel(QStringLiteral("with sick leave."), panel);
    sickLeaveWayGroup =
        new QGroupBox(QStringLiteral("Add sick leave values to linked account or replace"), panel);
    sickLeaveWayGroup->setObjectName(QStringLiteral("sickLeaveWayGroup"));
    auto *choices = new QVBoxLayout(sickLeaveWayGroup);
    addToOldValues_ = new QRadioButton(QStringLiteral("Add to old values"), sickLeaveWayGroup);
    auto *replace = new QRadioButton(QStringLiteral("Replace old values"), sickLeaveWayGroup);
    replace->setChecked(true);
    choices->addWidget(addToOldValues_);
    choices->addWidget(replace);
    convertToDaysCheck = new QCheckBox(QStringLiteral("Convert HOURS leave to DAYS leave"), panel);
    convertToDaysCheck->setObjectName(QStringLiteral("convertToDaysCheck"));
    connect(convertToDaysCheck, &QCheckBox::clicked, this, [this](bool checked) {
        run([&] { saveLeaveConvertToDays(session_.payrollFolder, checked); });
    });
    sickLeaveLink_ = {linkLabel, linkedAccountList, withLabel, sickLeaveWayGroup,
                      convertToDaysCheck};
    for (QWidget *control : sickLeaveLink_)
        layout->addWidget(control);
    layout->addStretch(1);
    return panel;
}

void SpeedEntryForm::showLeaveSettings(const SpeedLeaveSettings &settings)
{
    autoSickLeaveCheck->setChecked(settings.autoSickLeave);
    linkedAccountList->setCurrentIndex(settings.linkedAccount >= -1 &&
                                               settings.linkedAccount < linkedAccountList->count()
                                           ? settings.linkedAccount
                                           : -1);
    convertToDaysCheck->setChecked(settings.convertHoursLeave);
    showSickLeaveLink();
}

void SpeedEntryForm::showSickLeaveLink()
{
    for (QWidget *control : sickLeaveLink_)
        control->setVisible(autoSickLeaveCheck->isChecked());
}

void SpeedEntryForm::postToLeaveFile()
{
    SpeedLeavePosting posting;
    posting.openingBalances = openingBalancesCheck->isChecked();
    if (customDatesCheck->isChecked()) {
        posting.customBegin = customBeginEdit->date();
        posting.customEnd = customEndEdit->date();
    }
    posting.autoSickLeave = autoSickLeaveCheck->isChecked();
    posting.linkedAccount =
        linkedAccountList->currentIndex() < 0 ? 0 : linkedAccountList->currentText().toInt();
    posting.addToOldValues = addToOldValues_->isChecked();
    bool posted = false;
    runWithBar([&](Progress *progress) { posted = postSpeedLeave(data_, posting, progress); });
    if (posted && posting.openingBalances) {
        payStatusCheck->setChecked(false);
        filterChanged();
    }
}

// Opening balances: only the number, the name and the balance to post;
// otherwise the leave columns with the increment hidden.
void SpeedEntryForm::openingBalancesChanged()
{
    const bool opening = openingBalancesCheck->isChecked();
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

void SpeedEntryForm::customDatesChanged()
{
    const bool custom = customDatesCheck->isChecked();
    if (custom) {
        customBeginEdit->setDate(session_.now().date());
        customEndEdit->setDate(session_.now().date());
    }
    for (QWidget *control : customDates_)
        control->setVisible(custom);
}

void SpeedEntryForm::resetPage()
{
    run([this] { resetLeavePage(data_); });
}

void SpeedEntryForm::findAbsence()
{
    runWithBar([this](Progress *progress) { determineAbsence(data_, progress); });
}

void SpeedEntryForm::findLeaveIncrement()
{
    runWithBar([this](Progress *progress) { determineLeaveIncrement(data_, progress); });
}

void SpeedEntryForm::fillNormalHours()
{
    run([this] { fillNormalWorkingHours(data_); });
}

} // namespace velder
