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
        if (column.field == QLatin1String("Date"))
            column.shown = GridColumn::Shown::Date;
        if (column.field == QLatin1String("Cost") || column.field == QLatin1String("AvgTariff"))
            column.shown = GridColumn::Shown::Amount;
        column.readOnly = true;
        columns.append(column);
    }
    return columns;
}

// Every value of one field of a table, in its order.
QStringList valuesOf(Table &table, const QString &field)
{
    QStringList values;
    const int at = table.recNo();
    for (table.first(); !table.eof(); table.next())
        values << table.field(field).asString();
    if (!table.isEmpty())
        table.setRecNo(at);
    return values;
}

} // namespace

QWidget *PieceworkForm::listPage()
{
    auto *page = new QWidget(this);
    bundleModel_->setTable(&data_.pieceworkBundles, bundleColumns());
    BundleGrid = new RecordGridWidget(
        bundleModel_, data_.pieceworkBundles,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.pieceworkBundles.setRecNo(row); });
        },
        page);
    ListNavigator = makeBundleNavigator(page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ListNavigator);
    DownloadButton = pushButton(QStringLiteral("Download Data"), buttons, page);
    UploadButton = pushButton(QStringLiteral("Upload Data"), buttons, page);
    AddButton = pushButton(QStringLiteral("Add"), buttons, page);
    DeleteButton = pushButton(QStringLiteral("Delete"), buttons, page);
    ShowPostedButton = pushButton(QStringLiteral("Show only Posted"), buttons, page);
    ShowNotPostedButton = pushButton(QStringLiteral("Show only Not Posted"), buttons, page);
    RemoveFilterButton = pushButton(QStringLiteral("Remove Filter"), buttons, page);
    PostAllButton = pushButton(QStringLiteral("Post All Bundles"), buttons, page);
    buttons->addStretch();
    connect(DownloadButton, &QPushButton::clicked, this,
            [this] { exchangeData(downloadPiecework); });
    connect(UploadButton, &QPushButton::clicked, this, [this] { exchangeData(uploadPiecework); });
    connect(PostAllButton, &QPushButton::clicked, this, [this] {
        if (postTyping())
            showingErrors(session_.prompt, [this] { postAllBundles(session_.prompt, data_); });
        showBundles();
    });
    const std::pair<QPushButton *, BundleFilter> filters[] = {
        {ShowPostedButton, BundleFilter::Posted},
        {ShowNotPostedButton, BundleFilter::NotPosted},
        {RemoveFilterButton, BundleFilter::All}};
    for (const auto &[button, filter] : filters)
        connect(button, &QPushButton::clicked, this, [this, filter = filter] {
            showingErrors(session_.prompt, [this, filter = filter] {
                filterBundles(data_.pieceworkBundles, filter);
            });
            showBundles();
        });
    connect(AddButton, &QPushButton::clicked, this, &PieceworkForm::openAddPanel);
    connect(DeleteButton, &QPushButton::clicked, this, [this] {
        showingErrors(session_.prompt, [this] { deleteBundle(session_.prompt, data_); });
        showBundles();
    });
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(BundleGrid);
    layout->addLayout(buttons);
    layout->addWidget(makeAddPanel(page));
    return page;
}

QWidget *PieceworkForm::makeAddPanel(QWidget *page)
{
    AddPanel = new QWidget(page);
    auto *form = new QFormLayout(AddPanel);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    NumberEdit = new QLineEdit(AddPanel);
    NumberEdit->setValidator(new QIntValidator(0, 999999999, NumberEdit));
    PeriodEdit = new QLineEdit(AddPanel);
    PeriodEdit->setReadOnly(true);
    WorkgroupBox = new QComboBox(AddPanel);
    ActivityBox = new QComboBox(AddPanel);
    CostingBox = new QComboBox(AddPanel);
    DateEdit = new TypedDateEdit(session_.prompt, QDate(), QStringLiteral("dd/MM/yyyy"), AddPanel);
    WeekEdit = new QLineEdit(AddPanel);
    WeekEdit->setValidator(new QIntValidator(0, 99, WeekEdit));
    TypeBox = new QComboBox(AddPanel);
    TypeBox->addItems({PieceworkType, TimeworkType});
    AddScale = new QComboBox(AddPanel);
    AddScale->addItems(slidingScaleMethods());
    for (QComboBox *box : {WorkgroupBox, ActivityBox, CostingBox, TypeBox, AddScale}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(30);
    }
    form->addRow(QStringLiteral("Bundle No: "), NumberEdit);
    form->addRow(QStringLiteral("Period: "), PeriodEdit);
    form->addRow(QStringLiteral("Workgroup: "), WorkgroupBox);
    form->addRow(QStringLiteral("Activity: "), ActivityBox);
    form->addRow(QStringLiteral("Costing Account: "), CostingBox);
    form->addRow(QStringLiteral("Date: "), DateEdit);
    form->addRow(QStringLiteral("Week No: "), WeekEdit);
    form->addRow(QStringLiteral("Piece or Timework: "), TypeBox);
    form->addRow(QStringLiteral("Sliding Scale: "), AddScale);
    auto *buttons = new QHBoxLayout;
    AddOk = pushButton(QStringLiteral("Add"), buttons, AddPanel);
    AddCancel = pushButton(QStringLiteral("Cancel"), buttons, AddPanel);
    buttons->addStretch();
    form->addRow(buttons);
    AddPanel->hide();
    connect(ActivityBox, &QComboBox::activated, this, [this] {
        showingErrors(session_.prompt, [this] {
            chooseActivity(data_, newBundle_, ActivityBox->currentText());
            AddScale->setCurrentIndex(newBundle_.slidingScale);
        });
    });
    connect(AddOk, &QPushButton::clicked, this, &PieceworkForm::storeNewBundle);
    connect(AddCancel, &QPushButton::clicked, this, &PieceworkForm::closeAddPanel);
    return AddPanel;
}

void PieceworkForm::openAddPanel()
{
    showingErrors(session_.prompt, [this] {
        filterBundles(data_.pieceworkBundles, BundleFilter::All);
        data_.pieceworkBundles.refresh();
        newBundle_ = startNewBundle(data_, session_.now().date());
        NumberEdit->setText(newBundle_.number);
        PeriodEdit->setText(QString::number(newBundle_.period));
        const std::pair<QComboBox *, QStringList> lists[] = {
            {WorkgroupBox, valuesOf(data_.workgroups, QStringLiteral("Werkspan"))},
            {ActivityBox, valuesOf(data_.costingActivities, QStringLiteral("Activity"))},
            {CostingBox, valuesOf(data_.costingAccounts, QStringLiteral("CostingAccount"))}};
        for (const auto &[box, values] : lists) {
            box->clear();
            box->addItems(values);
            box->setCurrentIndex(-1);
        }
        DateEdit->setDate(newBundle_.date);
        WeekEdit->clear();
        TypeBox->setCurrentIndex(-1);
        AddScale->setCurrentIndex(-1);
        AddPanel->show();
    });
    showBundles();
}

void PieceworkForm::storeNewBundle()
{
    newBundle_.number = NumberEdit->text();
    newBundle_.workgroup = WorkgroupBox->currentText();
    newBundle_.activity = ActivityBox->currentText();
    newBundle_.costingAccount = CostingBox->currentText();
    newBundle_.date = DateEdit->date();
    newBundle_.weekNo = WeekEdit->text();
    newBundle_.type = TypeBox->currentText();
    newBundle_.slidingScale = AddScale->currentIndex();
    showingErrors(session_.prompt, [this] {
        if (const auto warning = addBundle(data_, newBundle_)) {
            session_.prompt.warn(*warning);
            return;
        }
        closeAddPanel();
    });
    showBundles();
}

void PieceworkForm::closeAddPanel()
{
    AddPanel->hide();
    for (QLineEdit *edit : {NumberEdit, PeriodEdit, WeekEdit})
        edit->clear();
    for (QComboBox *box : {WorkgroupBox, ActivityBox, CostingBox, TypeBox, AddScale})
        box->setCurrentIndex(-1);
    DateEdit->setDate(QDate());
    newBundle_ = NewBundle();
}

} // namespace velder
