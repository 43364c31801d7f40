// The detail page's grid, navigator and filter boxes.
#include "returns/declarations/declaration_page_gui.h"

#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "returns/declarations/declaration_deletion.h"
#include "returns/declarations/declaration_filter.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const QColor LightGrey(0xD3, 0xD3, 0xD3);
const QColor Cream(0xFF, 0xFB, 0xF0);

// Grey for the columns the postings write, cream for those the person fills.
class ShadedGridModel : public GridModel {
public:
    ShadedGridModel(Prompt &refusals, int firstTypedColumn, QObject *parent)
        : GridModel(PostCells{refusals}, parent), firstTypedColumn_(firstTypedColumn)
    {}

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::BackgroundRole && index.isValid() && firstTypedColumn_ >= 0)
            return QBrush(index.column() < firstTypedColumn_ ? LightGrey : Cream);
        return GridModel::data(index, role);
    }

private:
    int firstTypedColumn_;
};

QWidget *valueEditor(const DeclarationFilterChoice &choice, QWidget *parent)
{
    if (choice.choices.isEmpty())
        return new QLineEdit(parent);
    auto *list = new QComboBox(parent);
    list->addItems(choice.choices);
    list->setCurrentIndex(-1);
    return list;
}

QString valueText(QWidget *value)
{
    if (auto *list = qobject_cast<QComboBox *>(value))
        return list->currentText();
    return static_cast<QLineEdit *>(value)->text();
}

} // namespace

DeclarationPage::DeclarationPage(Session &session, Table &rows, const DeclarationPageSetup &setup,
                                 QWidget *parent)
    : QWidget(parent), session_(session), rows_(rows)
{
    const bool typed = setup.firstTypedColumn >= 0;
    auto *model = new ShadedGridModel(session.prompt, setup.firstTypedColumn, this);
    model->setTable(&rows, setup.columns);
    model->setEditable(typed);
    grid = new RecordGridWidget(
        model, rows, [this](int row) { run([this, row] { rows_.setRecNo(row); }); }, this);
    if (typed)
        grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);

    navigator =
        new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                             NavigatorButton::Last, NavigatorButton::Delete},
                            this);
    navigator->onPress(NavigatorButton::First, [this] { run([this] { rows_.first(); }); });
    navigator->onPress(NavigatorButton::Prior, [this] { run([this] { rows_.prior(); }); });
    navigator->onPress(NavigatorButton::Next, [this] { run([this] { rows_.next(); }); });
    navigator->onPress(NavigatorButton::Last, [this] { run([this] { rows_.last(); }); });
    navigator->onPress(NavigatorButton::Delete,
                       [this] { run([this] { deleteCurrentDeclaration(session_, rows_); }); });

    auto *filters = new QGridLayout;
    for (std::size_t i = 0; i < filterBoxes.size(); ++i) {
        const DeclarationFilterChoice &choice = setup.filters[i];
        fields_[i] = choice.field;
        filterValues[i] = valueEditor(choice, this);
        filterBoxes[i] = new QCheckBox(QStringLiteral("Filter"), this);
        connect(filterBoxes[i], &QCheckBox::clicked, this, &DeclarationPage::filter);
        const int column = int(i);
        filters->addWidget(new QLabel(choice.label, this), 0, column);
        filters->addWidget(filterValues[i], 1, column);
        filters->addWidget(filterBoxes[i], 2, column);
    }
    filters->setColumnStretch(int(filterBoxes.size()), 1);
    printButton = new QPushButton(QStringLiteral("Print Report"), this);
    buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(navigator, 0, Qt::AlignLeft);
    layout->addWidget(grid, 1);
    layout->addLayout(filters);
    layout->addLayout(buttons);
}

void DeclarationPage::filter()
{
    QList<FilterBox> boxes;
    for (std::size_t i = 0; i < filterBoxes.size(); ++i)
        boxes.append({fields_[i], filterBoxes[i]->isChecked(), valueText(filterValues[i])});
    run([this, &boxes] { applyDeclarationFilter(rows_, boxes); });
}

void DeclarationPage::leave()
{
    for (QCheckBox *box : filterBoxes)
        box->setChecked(false);
    filter();
}

void DeclarationPage::showRows()
{
    if (rows_.isActive())
        grid->showCurrent();
}

void DeclarationPage::run(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
    showRows();
}

} // namespace velder
