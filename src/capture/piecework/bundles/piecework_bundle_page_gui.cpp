// The page "Bundle": the strip of the current bundle, its lines on
// "Spreadsheet" and its statistics and recalculation on "Stat + Recalc".
#include "capture/piecework/piecework_form.h"

#include "capture/piecework/bundles/bundle_deletion.h"
#include "capture/piecework/bundles/bundle_line_fills.h"
#include "capture/piecework/bundles/bundle_recalculation.h"
#include "capture/piecework/bundles/line_grid_delegate_gui.h"
#include "capture/piecework/bundles/minimum_wage_topup.h"
#include "capture/piecework/bundles/standard_deviation_band.h"
#include "capture/piecework/labourcost/labour_cost_reports.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/field.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "setup/piecework/piecework_activities.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace velder {

namespace {

// Lists the columns in the order shown. Each entry becomes a column whose title is the field name
// itself.
QList<GridColumn> lineColumns()
{
    using Shown = GridColumn::Shown;
    const std::pair<const char *, Shown> fields[] = {
        {"WorkerNo", Shown::Text},     {"Name", Shown::Text},
        {"Qty", Shown::Text},          {"Tariff", Shown::Amount},
        {"AdjQty", Shown::Text},       {"AdjTariff", Shown::Amount},
        {"SubTot", Shown::Amount},     {"HrsWorked", Shown::Text},
        {"HrTariff", Shown::Amount},   {"NormalHrTariff", Shown::Amount},
        {"UnderHrWage", Shown::Amount}};
    QList<GridColumn> columns;
    for (const auto &[field, shown] : fields) {
        const QString name = QLatin1String(field);
        // Only the quantity and the hours are typed; the other columns are read-only.
        // LineGridDelegate picks its yellow from the cell's editable flag, so a column added to
        // this test also changes how the grid is coloured.
        const bool typed = name == QLatin1String("Qty") || name == QLatin1String("HrsWorked");
        columns.append({name, name, shown, 0, !typed});
    }
    return columns;
}

// How a figure of the bundle shows: amounts in cents, man-hours with one
// decimal, other numbers whole or with two decimals.
QString figureText(const Field &field)
{
    // A null figure shows as blank, so a bundle not yet worked out does not appear to have zeros.
    if (field.isNull())
        return QString();
    if (field.type() == FieldType::Money)
        return centsText(field.asMoney());
    const double value = field.asFloat();
    // Tested by field name before the general rule, so man-hours keep their decimal even when
    // whole: 40 shows as "40.0", where another field would show "40".
    if (field.name() == QLatin1String("ManHours"))
        return QString::number(value, 'f', 1);
    // A value equal to its floor is whole: 12 shows as "12" and 12.5 as "12.50".
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 2);
}

// Captions and fields, laid out as "caption value" pairs in rows.
void addFigures(FieldEditors &figures, QGridLayout *grid, int row,
                const QList<std::pair<const char *, const char *>> &pairs, QWidget *page)
{
    // Each pair takes two grid columns, so the third pair of a row has its caption in column 4 and
    // its value in column 5. Rows filled by this function therefore line up under one another.
    int column = 0;
    for (const auto &[caption, field] : pairs) {
        grid->addWidget(new QLabel(QLatin1String(caption), page), row, column);
        // The display is made through the form's figures, which take figureText as the way to turn
        // the field into text.
        QLabel *value = figures.display(QLatin1String(field), page, figureText);
        value->setMinimumWidth(90);
        grid->addWidget(value, row, column + 1);
        column += 2;
    }
}

// The entries come from the same list as the selector of the new-bundle panel, whose position is
// stored as the bundle's method. The order of that list therefore matters to stored data.
QComboBox *scaleSelector(QWidget *page)
{
    auto *selector = new QComboBox(page);
    selector->addItems(slidingScaleMethods());
    return selector;
}

} // namespace

// Builds the strip above and the two tabs below. The labels are kept as members because their
// texts are filled in later, not here.
QWidget *PieceworkForm::bundlePage()
{
    auto *page = new QWidget(this);
    noValue = new QLabel(page);
    workgroupValue = new QLabel(page);
    activityValue = new QLabel(page);
    costingValue = new QLabel(page);
    bundleNavigator = makeBundleNavigator(page);
    auto *strip = new QHBoxLayout;
    const std::pair<const char *, QLabel *> values[] = {{"Bundle No:", noValue},
                                                        {"Workgroup:", workgroupValue},
                                                        {"Activity:", activityValue},
                                                        {"Costing Account:", costingValue}};
    for (const auto &[caption, value] : values) {
        strip->addWidget(new QLabel(QLatin1String(caption), page));
        strip->addWidget(value);
        strip->addSpacing(16);
    }
    strip->addStretch();
    strip->addWidget(bundleNavigator);
    bundlePages = new QTabWidget(page);
    bundlePages->addTab(spreadsheetPage(), QStringLiteral("Spreadsheet"));
    bundlePages->addTab(statisticsPage(), QStringLiteral("Stat + Recalc"));
    // Connected only after both tabs are in. Adding the first tab already changes the current
    // index, and showBundle() would otherwise be called before statisticsPage() had made its
    // widgets.
    connect(bundlePages, &QTabWidget::currentChanged, this, [this] { showBundle(); });
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(strip);
    layout->addWidget(bundlePages);
    return page;
}

// Builds the grid, its row of buttons, the figures and the two panels for filling all lines at
// once. The button handlers share one pattern: post what is being typed, do the work, then show
// the result.
QWidget *PieceworkForm::spreadsheetPage()
{
    auto *page = new QWidget(this);
    lineModel_->setTable(&data_.pieceworkBundleLines, lineColumns());
    lineGrid = new QTableView(page);
    showGridModel(lineGrid, lineModel_);
    lineGrid->setItemDelegate(new LineGridDelegate(lineGrid));
    // A view has no selection model until it has a model, so this connection has to follow
    // showGridModel(). Giving the view another model later would replace the selection model and
    // lose the connection.
    connect(lineGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Moves the table to the row chosen in the grid, with the grid's row used directly
                // as the record number. Work on the current line, such as the deletion, depends on
                // this step.
                showingErrors(session_.prompt, [this, current] {
                    data_.pieceworkBundleLines.setRecNo(current.row());
                });
            });
    auto *buttons = new QHBoxLayout;
    deleteLineButton = pushButton(QStringLiteral("Delete"), buttons, page);
    shareButton = pushButton(QStringLiteral("Share Total Qty"), buttons, page);
    hoursButton = pushButton(QStringLiteral("Enter Hrs Worked"), buttons, page);
    printSheetButton = pushButton(QStringLiteral("Print Spreadsheet"), buttons, page);
    applyScaleButton = pushButton(QStringLiteral("Apply Scale"), buttons, page);
    minWageButton = pushButton(QStringLiteral("Apply MinWage"), buttons, page);
    buttons->addWidget(new QLabel(QStringLiteral("Sliding Scale: "), page));
    sheetScale = scaleSelector(page);
    buttons->addWidget(sheetScale);
    buttons->addStretch();
    connect(printSheetButton, &QPushButton::clicked, this, [this] {
        // Typing is posted first so that the report reads it from the table; if posting fails, or
        // there is no bundle, nothing is previewed.
        if (postTyping() && !data_.pieceworkBundles.isEmpty())
            showingErrors(session_.prompt, [this] { preview_(bundleSheetReport(data_)); });
    });
    auto *figures = new QGridLayout;
    addFigures(figures_, figures, 0,
               {{"No of Workers: ", "WorkerQty"},
                {"Quantity Avg: ", "AvgQty"},
                {"Quantity Tot: ", "TotQty"}},
               page);
    addFigures(figures_, figures, 1,
               {{"Total Labour Cost: ", "Cost"},
                {"Man Hours: ", "ManHours"},
                {"Avg Tariff: ", "AvgTariff"}},
               page);
    // fillPanel() returns the panel and also sets the edit and button members passed to it, which
    // the connections further down need. Both panels must therefore be made before those
    // connections.
    sharePanel = fillPanel(QStringLiteral("Divide the amount between the workers: "),
                           QStringLiteral("Divide"), shareEdit, divideButton, page);
    hoursPanel = fillPanel(QStringLiteral("Enter the HrsWorked for all: "), QStringLiteral("Enter"),
                           hoursEdit, enterButton, page);
    connect(deleteLineButton, &QPushButton::clicked, this, [this] {
        // When the typing cannot be posted the deletion is skipped, but the grid is reloaded in
        // either case.
        if (postTyping())
            showingErrors(session_.prompt, [this] { deleteBundleLine(session_.prompt, data_); });
        lineModel_->reload();
    });
    connect(shareButton, &QPushButton::clicked, this, [this] {
        // Opening one panel hides the other, so at most one of the two shows. The hidden panel's
        // text is not cleared here; that is left to Cancel, a successful fill or
        // closeFillPanels().
        hoursPanel->hide();
        sharePanel->show();
    });
    connect(hoursButton, &QPushButton::clicked, this, [this] {
        sharePanel->hide();
        hoursPanel->show();
    });
    // Both fill buttons use fillLines() and differ only in the edit, the panel and the function
    // handed over.
    connect(divideButton, &QPushButton::clicked, this,
            [this] { fillLines(shareEdit, sharePanel, shareTotalQty); });
    connect(enterButton, &QPushButton::clicked, this,
            [this] { fillLines(hoursEdit, hoursPanel, enterHoursWorked); });
    // Runs the same recalculation as "Recalc Qty/Tariff" on the other tab.
    connect(applyScaleButton, &QPushButton::clicked, this,
            [this] { workOnBundle(recalculateBundle); });
    connect(minWageButton, &QPushButton::clicked, this, [this] { workOnBundle(applyMinimumWage); });
    // The activated signal comes only from the user's choice, so setting the index from code to
    // show a bundle does not count as choosing a scale.
    connect(sheetScale, &QComboBox::activated, this, &PieceworkForm::scaleChosen);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(lineGrid);
    layout->addLayout(buttons);
    layout->addWidget(sharePanel);
    layout->addWidget(hoursPanel);
    layout->addLayout(figures);
    return page;
}

// Makes a hidden panel of caption, edit, OK button and Cancel. `edit` and `ok` are references to
// the caller's pointers and are assigned here; connecting the OK button is left to the caller.
QWidget *PieceworkForm::fillPanel(const QString &caption, const QString &button, QLineEdit *&edit,
                                  QPushButton *&ok, QWidget *page)
{
    auto *panel = new QWidget(page);
    edit = new QLineEdit(panel);
    auto *row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(caption, panel));
    row->addWidget(edit);
    ok = pushButton(button, row, panel);
    QPushButton *cancel = pushButton(QStringLiteral("Cancel"), row, panel);
    row->addStretch();
    panel->hide();
    // Capturing `edit` by value copies the pointer itself, so the handler does not hold the
    // reference parameter after this function has returned.
    connect(cancel, &QPushButton::clicked, this, [panel, edit] {
        panel->hide();
        edit->clear();
    });
    return panel;
}

// Runs one of the fills on the text as typed; `fill` reads and checks the text itself and returns
// a warning if it refuses. Typing still open in the grid is posted beforehand, and if that fails
// nothing is filled.
void PieceworkForm::fillLines(QLineEdit *edit, QWidget *panel,
                              std::optional<QString> (*fill)(DataModule &, const QString &))
{
    if (!postTyping())
        return;
    // Captures by reference, so the work has to run before this function returns.
    showingErrors(session_.prompt, [&] {
        // A refusal leaves the panel open with its text, so the entry can be corrected and tried
        // again.
        if (const auto warning = fill(data_, edit->text())) {
            session_.prompt.warn(*warning);
            return;
        }
        panel->hide();
        edit->clear();
    });
    // Outside the guarded part, so the grid shows the table's rows after a success, a refusal or
    // an error alike.
    lineModel_->reload();
}

// Does for both panels what Cancel does for one: hides them and drops the typed text.
void PieceworkForm::closeFillPanels()
{
    for (auto [panel, edit] : {std::pair{sharePanel, shareEdit}, {hoursPanel, hoursEdit}}) {
        panel->hide();
        edit->clear();
    }
}

// Lays everything out on one grid with fixed row numbers: 0 to 6 for quantities, deviation and
// scale, 7 for headings, 8 to 10 for the levels and 11 for the cost. A row put in between means
// renumbering those after it.
QWidget *PieceworkForm::statisticsPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout;
    addFigures(figures_, grid, 0,
               {{"No of Workers: ", "WorkerQty"},
                {"Quantity Min: ", "MinQty"},
                {"Quantity Max: ", "MaxQty"},
                {"Quantity Avg: ", "AvgQty"},
                {"Quantity Tot: ", "TotQty"}},
               page);
    stdDevButton = new QPushButton(QStringLiteral("Standard Deviation"), page);
    grid->addWidget(stdDevButton, 1, 0);
    addFigures(figures_, grid, 2,
               {{"Avg: ", "Std_Avg"},
                {"Lower Limit: ", "Std_LowerLimit"},
                {"Upper Limit: ", "Std_UpperLimit"},
                {"% Within: ", "Std_PercentWithin"}},
               page);
    grid->addWidget(new QLabel(QStringLiteral("Sliding Scale: "), page), 3, 0);
    statScale = scaleSelector(page);
    // Spans columns 1 to 3 so that the long method names do not widen the value column the figures
    // above and below share.
    grid->addWidget(statScale, 3, 1, 1, 3);
    addFigures(figures_, grid, 4,
               {{"Low tariff: ", "SS_LowTariff"},
                {"Lower Limit: ", "SS_LowerLimit"},
                {"High Tariff: ", "SS_HighTariff"},
                {"Upper Limit: ", "SS_UpperLimit"}},
               page);
    auto *groupQtyCaption = new QLabel(QStringLiteral("Group Qty: "), page);
    grid->addWidget(groupQtyCaption, 5, 0);
    // The one figure on this tab made as an edit; the others are display labels.
    QLineEdit *groupQty = figures_.lineEdit(QStringLiteral("SS_GroupQty"), page);
    groupQtyCaption->setBuddy(groupQty);
    grid->addWidget(groupQty, 5, 1);
    recalcButton = new QPushButton(QStringLiteral("Recalc Qty/Tariff"), page);
    grid->addWidget(recalcButton, 6, 0);
    // Each entry holds a caption, the field with the number of workers and the field with their
    // percentage, matching columns 0, 1 and 2 under the headings of row 7.
    const char *const levels[][3] = {
        {"Lower Limit: ", "NW_LowerLimit", "NW_LowerLimitPercent"},
        {"Between Limit: ", "NW_BetweenLimit", "NW_BetweenLimitPercent"},
        {"Higher Limit: ", "NW_HigherLimit", "NW_HigherLimitPercent"}};
    grid->addWidget(new QLabel(QStringLiteral("No of Workers: "), page), 7, 1);
    grid->addWidget(new QLabel(QStringLiteral("Percentage of Workers: "), page), 7, 2);
    int row = 8;
    for (const auto &level : levels) {
        grid->addWidget(new QLabel(QLatin1String(level[0]), page), row, 0);
        grid->addWidget(figures_.display(QLatin1String(level[1]), page, figureText), row, 1);
        grid->addWidget(figures_.display(QLatin1String(level[2]), page, figureText), row, 2);
        ++row;
    }
    // After three levels `row` has gone from 8 to 11, so the cost follows directly below them.
    addFigures(figures_, grid, row, {{"Total Labour Cost: ", "Cost"}}, page);
    // The widest row has five pairs and fills columns 0 to 9. Column 10 is empty and takes the
    // spare width, which keeps captions next to their values.
    grid->setColumnStretch(10, 1);
    // The band and the recalculation have the same signature, so both go through workOnBundle().
    connect(stdDevButton, &QPushButton::clicked, this,
            [this] { workOnBundle(workOutStandardDeviation); });
    connect(recalcButton, &QPushButton::clicked, this, [this] { workOnBundle(recalculateBundle); });
    connect(statScale, &QComboBox::activated, this, &PieceworkForm::scaleChosen);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

} // namespace velder
