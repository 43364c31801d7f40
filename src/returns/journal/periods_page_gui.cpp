// The "Periods" page: the month map's grid with its period lists, and the
// pay periods beside it.
#include "returns/journal/periods_page_gui.h"

#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "returns/journal/month_map_check.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <span>

namespace velder {

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Yellow(0xFF, 0xFF, 0x00);

// A grid's column with its cell colour.
struct ColouredColumn {
    const char *field;
    GridColumn::Shown shown;
    // A reference, not a copy: Silver and Yellow must be defined above the tables that name them,
    // while a QColor() written in a table's braces lives as long as the table.
    const QColor &colour;
};

// The delegate finds a cell's field and colour by column number, so the grid must show its columns
// in exactly this order.
const ColouredColumn MonthColumns[] = {
    {"Month", GridColumn::Shown::Text, Silver},     {"StartPer", GridColumn::Shown::Text, Yellow},
    {"EndPer", GridColumn::Shown::Text, Yellow},    {"Rek12Tot", GridColumn::Shown::Amount, Silver},
    {"Tot4141", GridColumn::Shown::Amount, Silver},
};

// QColor() is an invalid colour and leaves the cell with its normal background.
const ColouredColumn PeriodColumns[] = {
    {"Periodenr", GridColumn::Shown::Text, Yellow},
    {"Begindatum", GridColumn::Shown::Date, QColor()},
    {"Einddatum", GridColumn::Shown::Date, QColor()},
    {"Opdateer", GridColumn::Shown::Text, QColor()},
    {"NrWkn", GridColumn::Shown::Text, QColor()},
    {"NrUif", GridColumn::Shown::Text, QColor()},
    {"PayableUIF", GridColumn::Shown::Amount, QColor()},
    {"LeviableUIF", GridColumn::Shown::Amount, QColor()},
};

// The month columns that a period list sets, with the list's name.
const struct {
    const char *field;
    const char *periodList;
} PeriodChoices[] = {
    {"StartPer", "startPeriodList"},
    {"EndPer", "endPeriodList"},
};

// Null means that the column takes no period list. monthCellChanged uses this as its test before
// opening an editor, and createEditor counts on a name being found.
const char *periodListFor(const QString &field)
{
    for (const auto &choice : PeriodChoices)
        if (field == QLatin1String(choice.field))
            return choice.periodList;
    return nullptr;
}

template <std::size_t N> QList<GridColumn> gridColumns(const ColouredColumn (&columns)[N])
{
    QList<GridColumn> defined;
    for (const ColouredColumn &column : columns) {
        const QString field = QString::fromLatin1(column.field);
        // The field name serves twice, so the grid's columns carry the table's own names.
        defined.append({field, field, column.shown, 0, true});
    }
    return defined;
}

// Paints each column in its colour; over a StartPer or EndPer cell it puts
// the yellow period list.  A period chosen there goes to `chosen`.
class PeriodGridDelegate : public QStyledItemDelegate {
public:
    using Chosen = std::function<void(const QString &field, const QString &text)>;

    // The period texts are held by pointer, so a delegate made in the page's constructor still
    // sees the list that dialogShown fills later.
    PeriodGridDelegate(std::span<const ColouredColumn> columns, const QStringList *periods,
                       Chosen chosen, QObject *parent)
        : QStyledItemDelegate(parent), columns_(columns), periods_(periods),
          chosen_(std::move(chosen))
    {}

    // Reached through openPersistentEditor in monthCellChanged, since the grids have no edit
    // triggers; the column is therefore StartPer or EndPer.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        const QString field = fieldOf(index);
        auto *list = new QComboBox(parent);
        list->setObjectName(QString::fromLatin1(periodListFor(field)));
        list->setStyleSheet(QStringLiteral("QComboBox { background: yellow; }"));
        // The texts are copied into the box now; a list already open does not follow later changes
        // to them.
        list->addItems(*periods_);
        // activated comes only from a choice by the user, so setting the index in setEditorData
        // stores nothing. The field is captured by value because the index may be out of date by
        // then.
        connect(list, &QComboBox::activated, this,
                [this, list, field](int item) { chosen_(field, list->itemText(item)); });
        return list;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *list = static_cast<QComboBox *>(editor);
        // An empty month, or a number that is not in the list, gives -1 from findText, and the box
        // then shows no choice.
        list->setCurrentIndex(list->findText(index.data().toString()));
    }

    // The choice is stored by `chosen`, never through the read-only model.
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor &colour = columns_[index.column()].colour;
        // The base class has already filled the option, so without a valid colour its own
        // background stays.
        if (colour.isValid())
            option->backgroundBrush = colour;
    }

private:
    QString fieldOf(const QModelIndex &index) const
    {
        return QString::fromLatin1(columns_[index.column()].field);
    }

    // A view of the static column tables above, which outlive every delegate.
    std::span<const ColouredColumn> columns_;
    const QStringList *periods_;
    Chosen chosen_;
};

QTableView *readOnlyGrid(const char *name, GridModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    // Keys and clicks open no editor; only an explicit call does, which keeps the period list
    // bound to the current cell.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    showGridModel(grid, model);
    return grid;
}

} // namespace

PeriodsPage::PeriodsPage(Session &session, QWidget *parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("TabSheetPeriods"));
    auto *layout = new QHBoxLayout(this);

    months_ = new GridModel(this);
    // Without a table the grid still has its columns. They come from the same array as the
    // delegate's, which keeps the column numbers in step.
    months_->setTable(nullptr, gridColumns(MonthColumns));
    monthsGrid = readOnlyGrid("monthsGrid", months_, this);
    monthsGrid->setItemDelegate(new PeriodGridDelegate(
        MonthColumns, &periodTexts_,
        [this](const QString &field, const QString &text) { periodChosen(field, text); },
        monthsGrid));
    // Needed for F5: the key release goes to the grid, and eventFilter passes it to monthsKeyUp.
    monthsGrid->installEventFilter(this);
    // The view gets its selection model together with its model, so this must come after
    // readOnlyGrid. A selection model set later would not be connected.
    connect(monthsGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { monthCellChanged(); });
    layout->addWidget(monthsGrid, 1);

    periods_ = new GridModel(this);
    periods_->setTable(nullptr, gridColumns(PeriodColumns));
    periodsGrid = readOnlyGrid("periodsGrid", periods_, this);
    // The empty callback is never called, because no period list is opened over this grid.
    periodsGrid->setItemDelegate(
        new PeriodGridDelegate(PeriodColumns, &periodTexts_, {}, periodsGrid));
    layout->addWidget(periodsGrid, 2);
}

void PeriodsPage::dialogShown(Table &monthMap, Table &periods)
{
    // Only the address is kept, so the table must stay open until dialogClosing.
    monthMap_ = &monthMap;
    // Filled again at each showing, or the numbers of the previous one would be listed twice.
    periodTexts_.clear();
    for (const int number : periodNumbers(session_.databases, session_.payrollFolder))
        periodTexts_.append(QString::number(number));
    months_->setTable(&monthMap, gridColumns(MonthColumns));
    periods_->setTable(&periods, gridColumns(PeriodColumns));
}

void PeriodsPage::dialogClosing()
{
    months_->setTable(nullptr, gridColumns(MonthColumns));
    periods_->setTable(nullptr, gridColumns(PeriodColumns));
    // From here on periodChosen and checkMonthEnds return at once instead of using a closed table.
    monthMap_ = nullptr;
}

void PeriodsPage::showAfresh()
{
    // Taken before the reload; afterwards only its row and column are used, to look up a new index
    // in the model.
    const QModelIndex current = monthsGrid->currentIndex();
    months_->reload();
    periods_->reload();
    if (current.isValid())
        monthsGrid->setCurrentIndex(months_->index(current.row(), current.column()));
}

// The period list lies over the focused cell of StartPer or EndPer only.
void PeriodsPage::monthCellChanged()
{
    // A list that loses its place hands the focus to the grid first: hidden
    // with the focus it would move the grid on to the next cell.
    if (QWidget *focused = QApplication::focusWidget();
        focused && focused != monthsGrid && monthsGrid->isAncestorOf(focused))
        monthsGrid->setFocus();
    // Every cell is swept because the previous one is not remembered; closing a cell that has no
    // open editor does nothing.
    for (int row = 0; row < months_->rowCount(); ++row)
        for (int column = 0; column < months_->columnCount(); ++column)
            monthsGrid->closePersistentEditor(months_->index(row, column));
    const QModelIndex current = monthsGrid->currentIndex();
    // In the other columns, such as Month, no list is opened.
    if (current.isValid() && periodListFor(months_->column(current.column()).field))
        monthsGrid->openPersistentEditor(current);
}

void PeriodsPage::monthsKeyUp(int key)
{
    const QModelIndex current = monthsGrid->currentIndex();
    if (key != Qt::Key_F5 || !current.isValid())
        return;
    // indexWidget gives the open list of the current cell, or null in a column without one, where
    // F5 then does nothing.
    if (QWidget *list = monthsGrid->indexWidget(current))
        list->setFocus();
}

bool PeriodsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == monthsGrid && event->type() == QEvent::KeyRelease)
        monthsKeyUp(static_cast<QKeyEvent *>(event)->key());
    // The key is only observed, so the grid still handles it in its own way.
    return QWidget::eventFilter(watched, event);
}

// A period chosen in either list is stored at once, without a check.
void PeriodsPage::periodChosen(const QString &field, const QString &text)
{
    const QModelIndex current = monthsGrid->currentIndex();
    if (!monthMap_ || !current.isValid())
        return;
    showingErrors(session_.prompt, [this, &field, &text, &current] {
        // The grid row is used directly as the record number, so both must count from the same
        // start and in the same order.
        monthMap_->setRecNo(current.row());
        monthMap_->edit();
        // The texts were made from the period numbers by QString::number, so toInt gives back the
        // same number.
        monthMap_->field(field).setInteger(text.toInt());
        monthMap_->post();
    });
    // Stands outside the guarded block, so the grids show what is really stored even after an
    // error was reported.
    showAfresh();
    monthsGrid->setFocus();
}

// The current month's ends looked up among the periods; nothing changes.
void PeriodsPage::checkMonthEnds()
{
    if (!monthMap_)
        return;
    const QList<int> periods = periodNumbers(session_.databases, session_.payrollFolder);
    // An empty end reads as 0 and is reported unless a period 0 exists. Only the first fault is
    // told: with both ends wrong, just the start message appears.
    if (!periods.contains(int(monthMap_->field("StartPer").asInteger())))
        session_.prompt.inform(QStringLiteral("Invalid Start Period"));
    else if (!periods.contains(int(monthMap_->field("EndPer").asInteger())))
        session_.prompt.inform(QStringLiteral("Invalid End Period"));
}

void PeriodsPage::startListClosed()
{
    monthsGrid->setFocus();
}

void PeriodsPage::endListClosed()
{
    monthsGrid->setFocus();
}

} // namespace velder
