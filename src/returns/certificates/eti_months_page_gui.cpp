// The ETI month rows of the "ETI" tab and their monthly exports.
#include "returns/certificates/eti_months_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "returns/certificates/eti_month_exports.h"

#include <QMenu>
#include <QVBoxLayout>

namespace velder {

namespace {

const QList<GridColumn> EtiMonthColumns{
    {QStringLiteral("Month"), QStringLiteral("Month"), GridColumn::Shown::Text, 50},
    {QStringLiteral("Gross"), QStringLiteral("Gross"), GridColumn::Shown::Amount, 90},
    {QStringLiteral("Hrs"), QStringLiteral("Hrs"), GridColumn::Shown::Text, 60},
    {QStringLiteral("ETI"), QStringLiteral("ETI"), GridColumn::Shown::Amount, 90},
    {QStringLiteral("ETI_m"), QStringLiteral("ETI_m"), GridColumn::Shown::Amount, 90},
    {QStringLiteral("StartDate"), QStringLiteral("StartDate"), GridColumn::Shown::Date, 90},
    {QStringLiteral("PerEndDate"), QStringLiteral("PerEndDate"), GridColumn::Shown::Date, 90}};

} // namespace

EtiMonthsPage::EtiMonthsPage(Session &session, DataModule &data, DocumentOpener &opener,
                             QWidget *parent)
    : QWidget(parent), session_(session), data_(data), opener_(opener), model_(new GridModel(this))
{
    monthsGrid = new RecordGridWidget(
        model_, data_.etiReport,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.etiReport.setRecNo(row); });
        },
        this);
    monthsGrid->setObjectName(QStringLiteral("monthsGrid"));
    exportMenu = new QMenu(this);
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    for (int month = 1; month <= 12; ++month) {
        const EtiMonthExport made = etiMonthExport(month);
        QAction *item = exportMenu->addAction(made.caption);
        item->setObjectName(made.caption.mid(made.caption.indexOf(u' ') + 1).prepend(u"export"));
        connect(item, &QAction::triggered, this, [this, month] {
            showingErrors(session_.prompt,
                          [this, month] { exportEtiMonth(session_, data_, opener_, month); });
        });
    }
    monthsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(monthsGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        exportMenu->popup(monthsGrid->viewport()->mapToGlobal(at));
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(monthsGrid, 1);
}

void EtiMonthsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showRows();
}

void EtiMonthsPage::showRows()
{
    showingErrors(session_.prompt, [this] {
        if (!data_.etiReport.isActive())
            return;
        if (model_->table() != &data_.etiReport)
            model_->setTable(&data_.etiReport, EtiMonthColumns);
        else
            model_->reload();
        monthsGrid->showCurrent();
    });
}

} // namespace velder
