#include "returns/journal/tax_codes_page_gui.h"

#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"

#include <QMenu>
#include <QVBoxLayout>

namespace velder {

namespace {

const struct {
    const char *field;
    const char *title;
} CodeColumns[] = {
    {"Grp", "Grp"},
    {"Kode", "Code"},
    {"Beskrywing", "Description"},
    {"GrpBeskrywing", "Group Description"},
};

} // namespace

TaxCodesPage::TaxCodesPage(Session &session, QWidget *parent)
    : QWidget(parent), session_(session),
      codes_(std::make_unique<Table>(session.databases, QStringLiteral("Kodes"),
                                     DatabaseKind::ProgramFolder))
{
    codes_->setDatabaseFolder(session.programFolder);
    codes_->setIndexName(QStringLiteral("Numeries"));
    showingErrors(session_.prompt, [this] { codes_->open(); });
    QList<GridColumn> columns;
    for (const auto &column : CodeColumns)
        columns.append({QLatin1String(column.field), session_.english
                                                         ? QLatin1String(column.title)
                                                         : QLatin1String(column.field)});
    gridModel = new GridModel(PostCells{session_.prompt}, this);
    if (codes_->isActive())
        gridModel->setTable(codes_.get(), columns);
    auto *grid = new RecordGridWidget(
        gridModel, *codes_,
        [this](int row) { showingErrors(session_.prompt, [&] { codes_->setRecNo(row); }); }, this);
    codesGrid = grid;
    codesGrid->setObjectName(QStringLiteral("codesGrid"));
    showGridModel(codesGrid, gridModel);
    codesGrid->setStyleSheet(QStringLiteral("QTableView { background: lightgray; }"));
    editMenu = new QMenu(codesGrid);
    editMenu->addAction(pick(session_.english, QStringLiteral("Redigeer"), QStringLiteral("Edit")),
                        this, [this] { editCodes(); });
    codesGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(codesGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { editMenu->popup(codesGrid->mapToGlobal(at)); });

    codesNavigator = movingNavigator(
        *codes_, session_.prompt, [grid] { grid->showCurrent(); }, this);
    codesNavigator->setObjectName(QStringLiteral("codesNavigator"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(codesNavigator, 0, Qt::AlignLeft);
    layout->addWidget(codesGrid, 1);
}

TaxCodesPage::~TaxCodesPage() = default;

// No password: the codes are the shared SARS list, not the history.
void TaxCodesPage::editCodes()
{
    gridModel->setEditable(true);
    codesGrid->setStyleSheet(QStringLiteral("QTableView { background: white; }"));
}

} // namespace velder
