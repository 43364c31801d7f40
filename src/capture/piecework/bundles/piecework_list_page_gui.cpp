// The page "Bundle List": the bundles' grid and navigator, the filters, the
// deletion and the new-bundle panel.
#include "capture/piecework/piecework_form.h"

#include "capture/piecework/bundles/bundle_deletion.h"
#include "capture/piecework/bundles/bundle_list.h"
#include "capture/piecework/bundles/bundle_posting.h"
#include "capture/piecework/exchange/piecework_exchange.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "setup/piecework/piecework_activities.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Pairs each field with its title, which differ in two places: "DayOfWeek" is headed "DOW" and
// "HrsWorked" is headed "Avg Hrs Worked".
QList<GridColumn> bundleColumns()
{
    QList<GridColumn> columns;
    const std::pair<const char *, const char *> fields[] = {
        {"No", "No"},
        {"Posted", "Posted"},
        {"Period", "Period"},
        {"Workgroup", "Workgroup"},
        {"Activity", "Activity"},
        {"CostingAccount", "CostingAccount"},
        {"Date", "Date"},
        {"DayOfWeek", "DOW"},
        {"WeekNo", "WeekNo"},
        {"TotQty", "TotQty"},
        {"Cost", "Cost"},
        {"AvgTariff", "AvgTariff"},
        {"WorkerQty", "WorkerQty"},
        {"HrsWorked", "Avg Hrs Worked"},
        {"Type", "Type"},
        {"SlidingScale", "SlidingScale"},
    };
    for (const auto &[field, title] : fields) {
        GridColumn column{QLatin1String(field), QLatin1String(title)};
        // Dates and amounts need their own way of showing; the remaining columns keep the default
        // of GridColumn.
        if (column.field == QLatin1String("Date"))
            column.shown = GridColumn::Shown::Date;
        if (column.field == QLatin1String("Cost") || column.field == QLatin1String("AvgTariff"))
            column.shown = GridColumn::Shown::Amount;
        // The list is for choosing a bundle, not for typing, so every column is locked.
        column.readOnly = true;
        columns.append(column);
    }
    return columns;
}

// Every value of one field of a table, in its order.
QStringList valuesOf(Table &table, const QString &field)
{
    QStringList values;
    // These are the form's own tables, so the record they stand on is remembered and put back
    // after the walk.
    const int at = table.recNo();
    for (table.first(); !table.eof(); table.next())
        values << table.field(field).asString();
    // An empty table has no record to go back to. Repeated values are kept in the list as they
    // come.
    if (!table.isEmpty())
        table.setRecNo(at);
    return values;
}

} // namespace

// Builds the list, its buttons and the hidden panel for a new bundle. Handlers that change the
// bundles or the filter end in showBundles(), outside the guarded part, so the page is brought up
// to date even when the work raised an error.
QWidget *PieceworkForm::listPage()
{
    auto *page = new QWidget(this);
    bundleModel_->setTable(&data_.pieceworkBundles, bundleColumns());
    // The callback makes the clicked row the table's current bundle, which is the one that
    // deletion and the "Bundle" page then work on.
    bundleGrid = new RecordGridWidget(
        bundleModel_, data_.pieceworkBundles,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.pieceworkBundles.setRecNo(row); });
        },
        page);
    listNavigator = makeBundleNavigator(page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(listNavigator);
    downloadButton = pushButton(QStringLiteral("Download Data"), buttons, page);
    uploadButton = pushButton(QStringLiteral("Upload Data"), buttons, page);
    addButton = pushButton(QStringLiteral("Add"), buttons, page);
    deleteButton = pushButton(QStringLiteral("Delete"), buttons, page);
    showPostedButton = pushButton(QStringLiteral("Show only Posted"), buttons, page);
    showNotPostedButton = pushButton(QStringLiteral("Show only Not Posted"), buttons, page);
    removeFilterButton = pushButton(QStringLiteral("Remove Filter"), buttons, page);
    postAllButton = pushButton(QStringLiteral("Post All Bundles"), buttons, page);
    buttons->addStretch();
    // Download and upload share exchangeData() and differ only in the function passed.
    connect(downloadButton, &QPushButton::clicked, this,
            [this] { exchangeData(downloadPiecework); });
    connect(uploadButton, &QPushButton::clicked, this, [this] { exchangeData(uploadPiecework); });
    connect(postAllButton, &QPushButton::clicked, this, [this] {
        // Typing still open is posted before the bundles are, and if that fails no bundle is
        // posted.
        if (postTyping())
            showingErrors(session_.prompt, [this] { postAllBundles(session_.prompt, data_); });
        showBundles();
    });
    const std::pair<QPushButton *, BundleFilter> filters[] = {
        {showPostedButton, BundleFilter::Posted},
        {showNotPostedButton, BundleFilter::NotPosted},
        {removeFilterButton, BundleFilter::All}};
    // One handler serves the three filter buttons. The filter is copied into each lambda under its
    // own name, because the loop variable is gone by the time a button is clicked.
    for (const auto &[button, filter] : filters)
        connect(button, &QPushButton::clicked, this, [this, filter = filter] {
            showingErrors(session_.prompt, [this, filter = filter] {
                filterBundles(data_.pieceworkBundles, filter);
            });
            showBundles();
        });
    connect(addButton, &QPushButton::clicked, this, &PieceworkForm::openAddPanel);
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        showingErrors(session_.prompt, [this] { deleteBundle(session_.prompt, data_); });
        showBundles();
    });
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(bundleGrid);
    layout->addLayout(buttons);
    layout->addWidget(makeAddPanel(page));
    return page;
}

// Builds the panel once and leaves it hidden; openAddPanel() fills it each time. The widgets hold
// what is typed, while newBundle_ also carries the period and the tariffs and limits that have no
// widget of their own here.
QWidget *PieceworkForm::makeAddPanel(QWidget *page)
{
    addPanel = new QWidget(page);
    auto *form = new QFormLayout(addPanel);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    numberEdit = new QLineEdit(addPanel);
    // Limits typing to whole numbers of up to nine digits. addBundle() still checks the text,
    // since a validator lets an empty field stand.
    numberEdit->setValidator(new QIntValidator(0, 999999999, numberEdit));
    periodEdit = new QLineEdit(addPanel);
    // The period comes from the company through startNewBundle() and is shown only;
    // storeNewBundle() does not read it back.
    periodEdit->setReadOnly(true);
    workgroupBox = new QComboBox(addPanel);
    activityBox = new QComboBox(addPanel);
    costingBox = new QComboBox(addPanel);
    dateEdit = new TypedDateEdit(session_.prompt, QDate(), QStringLiteral("dd/MM/yyyy"), addPanel);
    weekEdit = new QLineEdit(addPanel);
    weekEdit->setValidator(new QIntValidator(0, 99, weekEdit));
    typeBox = new QComboBox(addPanel);
    // These texts are stored as the bundle's type and compared by addBundle(), so they come from
    // the shared constants.
    typeBox->addItems({PieceworkType, TimeworkType});
    addScale = new QComboBox(addPanel);
    // The position in this list is what is stored as the method, so it has to match the numbers
    // kept with the activities.
    addScale->addItems(slidingScaleMethods());
    // Sizes the boxes for about 30 characters instead of their longest entry, so a long name in
    // one list does not stretch the panel.
    for (QComboBox *box : {workgroupBox, activityBox, costingBox, typeBox, addScale}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(30);
    }
    form->addRow(QStringLiteral("Bundle No: "), numberEdit);
    form->addRow(QStringLiteral("Period: "), periodEdit);
    form->addRow(QStringLiteral("Workgroup: "), workgroupBox);
    form->addRow(QStringLiteral("Activity: "), activityBox);
    form->addRow(QStringLiteral("Costing Account: "), costingBox);
    form->addRow(QStringLiteral("Date: "), dateEdit);
    form->addRow(QStringLiteral("Week No: "), weekEdit);
    form->addRow(QStringLiteral("Piece or Timework: "), typeBox);
    form->addRow(QStringLiteral("Sliding Scale: "), addScale);
    auto *buttons = new QHBoxLayout;
    addOk = pushButton(QStringLiteral("Add"), buttons, addPanel);
    addCancel = pushButton(QStringLiteral("Cancel"), buttons, addPanel);
    buttons->addStretch();
    form->addRow(buttons);
    addPanel->hide();
    // Reacts to the user's choice only, so the resets to -1 in openAddPanel() and closeAddPanel()
    // do not trigger a lookup.
    connect(activityBox, &QComboBox::activated, this, [this] {
        showingErrors(session_.prompt, [this] {
            chooseActivity(data_, newBundle_, activityBox->currentText());
            // Shows the activity's own method as a proposal, which the clerk may still change; -1
            // leaves the box without a choice.
            addScale->setCurrentIndex(newBundle_.slidingScale);
        });
    });
    connect(addOk, &QPushButton::clicked, this, &PieceworkForm::storeNewBundle);
    connect(addCancel, &QPushButton::clicked, this, &PieceworkForm::closeAddPanel);
    return addPanel;
}

void PieceworkForm::openAddPanel()
{
    showingErrors(session_.prompt, [this] {
        // The filter comes off and the rows are read again before startNewBundle() asks for a
        // number, so the list is whole and current when the panel opens.
        filterBundles(data_.pieceworkBundles, BundleFilter::All);
        data_.pieceworkBundles.refresh();
        newBundle_ = startNewBundle(data_, session_.now().date());
        numberEdit->setText(newBundle_.number);
        periodEdit->setText(QString::number(newBundle_.period));
        // The lists are read afresh at each opening, so a workgroup, activity or account added
        // since the last time can be chosen.
        const std::pair<QComboBox *, QStringList> lists[] = {
            {workgroupBox, valuesOf(data_.workgroups, QStringLiteral("Werkspan"))},
            {activityBox, valuesOf(data_.costingActivities, QStringLiteral("Activity"))},
            {costingBox, valuesOf(data_.costingAccounts, QStringLiteral("CostingAccount"))}};
        for (const auto &[box, values] : lists) {
            box->clear();
            box->addItems(values);
            // Filling an empty combo box selects its first entry. Going back to -1 leaves the
            // choice open, and a box the clerk passes over gives an empty text that addBundle()
            // refuses.
            box->setCurrentIndex(-1);
        }
        dateEdit->setDate(newBundle_.date);
        weekEdit->clear();
        // The type and scale boxes keep their fixed entries and lose only the choice.
        typeBox->setCurrentIndex(-1);
        addScale->setCurrentIndex(-1);
        addPanel->show();
    });
    showBundles();
}

// Copies the widgets over newBundle_ and leaves its period, tariffs and limits as startNewBundle()
// and chooseActivity() set them.
void PieceworkForm::storeNewBundle()
{
    newBundle_.number = numberEdit->text();
    newBundle_.workgroup = workgroupBox->currentText();
    newBundle_.activity = activityBox->currentText();
    newBundle_.costingAccount = costingBox->currentText();
    newBundle_.date = dateEdit->date();
    newBundle_.weekNo = weekEdit->text();
    newBundle_.type = typeBox->currentText();
    // Takes the box as it stands now, so a scale picked after the activity overrides the
    // activity's own.
    newBundle_.slidingScale = addScale->currentIndex();
    showingErrors(session_.prompt, [this] {
        // On a warning the panel stays open with its entries, so the clerk can correct the one
        // named and press "Add" again.
        if (const auto warning = addBundle(data_, newBundle_)) {
            session_.prompt.warn(*warning);
            return;
        }
        // Reached only once the bundle and its lines are stored, since closing empties the panel.
        closeAddPanel();
    });
    showBundles();
}

// Serves both Cancel and a successful "Add", and leaves the panel as blank as when it was made.
void PieceworkForm::closeAddPanel()
{
    addPanel->hide();
    for (QLineEdit *edit : {numberEdit, periodEdit, weekEdit})
        edit->clear();
    for (QComboBox *box : {workgroupBox, activityBox, costingBox, typeBox, addScale})
        box->setCurrentIndex(-1);
    dateEdit->setDate(QDate());
    // Drops the tariffs and limits too, which no widget shows, so they cannot pass into the next
    // bundle.
    newBundle_ = NewBundle();
}

} // namespace velder
