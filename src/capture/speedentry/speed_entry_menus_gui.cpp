// The speed entries' right-click menus.  The entries whose commands come
// later say so when chosen.
#include "capture/speedentry/speed_entry_form.h"

#include "capture/registerweeks/day_rules.h"
#include "capture/registerweeks/register_cells.h"
#include "capture/registerweeks/register_extra_commands.h"
#include "capture/registerweeks/register_totals.h"
#include "capture/speedentry/speed_entry_exports.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QLineEdit>
#include <QMenu>

namespace velder {

namespace {

QAction *disabledEntry(QMenu *menu, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setEnabled(false);
    return action;
}

} // namespace

void SpeedEntryForm::buildMenus()
{
    for (const char *grid :
         {"weeks1And2Grid", "weeks3And4Grid", "week5Grid", "weeks6And7Grid", "week8Grid"})
        attachMenu(QString::fromLatin1(grid), registerMenu(this));

    auto *days = new QMenu(this);
    connect(days->addAction(QStringLiteral("Change to a normal work day")), &QAction::triggered,
            this, [this] { run([this] { setHoliday(data_.paySheetHours, false); }); });
    connect(days->addAction(QStringLiteral("Change to a holiday")), &QAction::triggered, this,
            [this] { run([this] { setHoliday(data_.paySheetHours, true); }); });
    attachMenu(QStringLiteral("daySetupGrid"), days);

    auto *pieceWork = new QMenu(this);
    connect(pieceWork->addAction(QStringLiteral("Fill PieceWHrs with a number")),
            &QAction::triggered, this, &SpeedEntryForm::fillPieceworkHoursColumn);
    attachMenu(QStringLiteral("pieceworkHoursGrid"), pieceWork);

    auto *quantities = new QMenu(this);
    disabledEntry(quantities->addMenu(QStringLiteral("Paysheet quantities")),
                  QString::fromUtf8("Dra oor vanaf personeell\u00EAer"));
    addRecordMoves(quantities);
    QMenu *etiHours = quantities->addMenu(QStringLiteral("ETI Hrs - column"));
    connect(etiHours->addAction(QStringLiteral("Fill column with specific account hours")),
            &QAction::triggered, this, &SpeedEntryForm::chooseHoursWorked);
    connect(
        etiHours->addAction(QStringLiteral("Fill column with normal working hours plus overtime")),
        &QAction::triggered, this, &SpeedEntryForm::hoursWorkedFromLines);
    connect(etiHours->addAction(QStringLiteral("Fill column with normal working hrs")),
            &QAction::triggered, this, &SpeedEntryForm::fillNormalHours);
    connect(etiHours->addAction(QStringLiteral("Fill column with a number")), &QAction::triggered,
            this, &SpeedEntryForm::hoursWorkedAsNumber);
    for (int hidden : {1, 2})
        etiHours->actions().at(hidden)->setVisible(false);
    addPageExport(quantities, QStringLiteral("quantitiesGrid"),
                  QStringLiteral("Export paysheet qty's to Excel"));
    attachMenu(QStringLiteral("quantitiesGrid"), quantities);

    auto *tariffs = new QMenu(this);
    connect(tariffs->addAction(QStringLiteral("Increase tariff1 - add an amount")),
            &QAction::triggered, this, &SpeedEntryForm::raiseTariffByAmount);
    connect(tariffs->addAction(QStringLiteral("Increase tariff1 - percentage wise")),
            &QAction::triggered, this, &SpeedEntryForm::raiseTariffByPercentage);
    connect(tariffs->addAction(
                QStringLiteral("Post new tariffs to personnel file and update overtime rates")),
            &QAction::triggered, this, &SpeedEntryForm::postTariffs);
    connect(tariffs->addAction(QStringLiteral("Change \"Betaal\" status")), &QAction::triggered,
            this, &SpeedEntryForm::reversePayStatus);
    addRecordMoves(tariffs);
    addPageExport(tariffs, QStringLiteral("tariffsGrid"),
                  QStringLiteral("Export tariffs to Excel"));
    attachMenu(QStringLiteral("tariffsGrid"), tariffs);

    const std::pair<const char *, const char *> exports[] = {
        {"earningsGrid", "Export earnings to Excel"},
        {"deductionsGrid", "Export deductions to Excel"},
        {"summaryGrid", "Export summary to Excel"}};
    for (const auto &[grid, caption] : exports) {
        auto *menu = new QMenu(this);
        addPageExport(menu, QString::fromLatin1(grid), QString::fromLatin1(caption));
        addRecordMoves(menu);
        attachMenu(QString::fromLatin1(grid), menu);
    }

    // The two tools that work out absence and increment are there but not offered.
    auto *leave = new QMenu(this);
    connect(leave->addAction(QStringLiteral("Reset page")), &QAction::triggered, this,
            &SpeedEntryForm::resetPage);
    connect(disabledEntry(leave, QStringLiteral("Determine absence")), &QAction::triggered, this,
            &SpeedEntryForm::findAbsence);
    connect(
        disabledEntry(leave, QStringLiteral("Determine leave increment - 1hr for every 17 hrs")),
        &QAction::triggered, this, &SpeedEntryForm::findLeaveIncrement);
    addPageExport(leave, QStringLiteral("leaveGrid"), QStringLiteral("Export to Excel"));
    attachMenu(QStringLiteral("leaveGrid"), leave);
}

QMenu *SpeedEntryForm::registerMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QMenu *reset = menu->addMenu(QStringLiteral("Reset register"));
    for (int week = 0; week <= RegisterWeeks; ++week)
        connect(reset->addAction(week == 0 ? QStringLiteral("Reset all")
                                           : QStringLiteral("Reset week %1").arg(week)),
                &QAction::triggered, this, [this, week] {
                    runWithBar([&](Progress *progress) {
                        resetRegister(data_, session_.prompt, week, progress);
                    });
                });
    QMenu *speed = menu->addMenu(QStringLiteral("Speed entries"));
    QMenu *days = nullptr;
    int daysWeek = 0;
    for (const RegisterDayFill &fill : registerDayFills()) {
        if (fill.week != daysWeek) {
            daysWeek = fill.week;
            days = speed->addMenu(fill.week < 5 ? QStringLiteral("Week %1").arg(fill.week)
                                                : QStringLiteral("Week5"));
        }
        connect(days->addAction(fill.dayName), &QAction::triggered, this, [this, &fill] {
            runWithBar([&](Progress *progress) {
                fillRegisterDay(data_, session_.prompt, fill, progress);
            });
        });
    }
    disabledEntry(speed, QStringLiteral("As per setup"));
    QMenu *totals = menu->addMenu(QStringLiteral("Calc totals"));
    for (const auto &[caption, way] :
         {std::pair{"Overtime daily basis", RegisterTotalling::DailyBasis},
          std::pair{"Overtime after full hours", RegisterTotalling::AfterFullHours}})
        connect(totals->addAction(QString::fromLatin1(caption)), &QAction::triggered, this,
                [this, way = way] {
                    runWithBar([&](Progress *progress) { totalRegister(data_, way, progress); });
                });
    connect(totals->addAction(QStringLiteral("Deduct lunch hours")), &QAction::triggered, this,
            [this] {
                runWithBar([&](Progress *progress) {
                    deductLunchHours(data_, session_.prompt, progress);
                });
            });
    connect(
        totals->addAction(QStringLiteral("Special calculation")), &QAction::triggered, this,
        [this] { runWithBar([&](Progress *progress) { specialCalculation(data_, progress); }); });
    connect(totals->addAction(QStringLiteral("Add week6 Special Calc")), &QAction::triggered, this,
            [this] {
                runWithBar(
                    [&](Progress *progress) { addWeekOneSpecialCalculation(data_, progress); });
            });
    QMenu *posting = menu->addMenu(QStringLiteral("Post to paysheet"));
    for (const auto &[caption, way] :
         {std::pair{"Post and convert hrs to days", RegisterPosting::ConvertToDays},
          std::pair{"Post and do not convert hrs", RegisterPosting::Hours}})
        connect(posting->addAction(QString::fromLatin1(caption)), &QAction::triggered, this,
                [this, way = way] {
                    runWithBar([&](Progress *progress) {
                        postRegister(data_, session_.prompt, way, progress);
                    });
                });
    connect(posting->addAction(QStringLiteral("Special Post")), &QAction::triggered, this, [this] {
        runWithBar([&](Progress *progress) { specialPost(data_, session_.prompt, progress); },
                   BarAtEnd::Full);
    });
    QMenu *exports = menu->addMenu(QStringLiteral("Export to Excel"));
    connect(exports->addAction(QStringLiteral("Numbers and Names")), &QAction::triggered, this,
            &SpeedEntryForm::exportNumbersAndNames);
    for (int week = 1; week <= 5; ++week)
        connect(exports->addAction(QStringLiteral("Week %1").arg(week)), &QAction::triggered, this,
                [this, week] { run([this, week] { exportWeekRegister(data_, opener_, week); }); });
    return menu;
}

// The page's file, its line columns labelled as the grid titles them now.
void SpeedEntryForm::addPageExport(QMenu *menu, const QString &gridName, const QString &caption)
{
    static const QHash<QString, SpeedExportPage> pages{
        {QStringLiteral("quantitiesGrid"), SpeedExportPage::Quantities},
        {QStringLiteral("tariffsGrid"), SpeedExportPage::Tariffs},
        {QStringLiteral("earningsGrid"), SpeedExportPage::Earnings},
        {QStringLiteral("deductionsGrid"), SpeedExportPage::Deductions},
        {QStringLiteral("summaryGrid"), SpeedExportPage::Summary},
        {QStringLiteral("leaveGrid"), SpeedExportPage::Leave}};
    const SpeedExportPage page = pages.value(gridName);
    connect(menu->addAction(caption), &QAction::triggered, this, [this, gridName, page] {
        const GridModel *model = models_.value(gridName);
        QHash<QString, QString> titles;
        if (model->table())
            for (int column = 0; column < model->columnCount(); ++column)
                titles.insert(model->column(column).field, model->column(column).title);
        else
            for (const GridColumn &column : columns_.value(gridName))
                titles.insert(column.field, column.title);
        run([&] {
            exportSpeedPage(data_, opener_, page,
                            [&titles](const QString &field) { return titles.value(field, field); });
        });
    });
}

// "First record" and "Last record" of the pay sheet under the filter.
void SpeedEntryForm::addRecordMoves(QMenu *menu)
{
    connect(menu->addAction(QStringLiteral("First record")), &QAction::triggered, this,
            [this] { run([this] { data_.paySheet.first(); }); });
    connect(menu->addAction(QStringLiteral("Last record")), &QAction::triggered, this,
            [this] { run([this] { data_.paySheet.last(); }); });
}

void SpeedEntryForm::attachMenu(const QString &gridName, QMenu *menu)
{
    menus_.insert(gridName, menu);
    RecordGridWidget *view = grids_.value(gridName);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [view, menu](const QPoint &at) { menu->popup(view->viewport()->mapToGlobal(at)); });
}

} // namespace velder
