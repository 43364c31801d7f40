// The picker panels of the account editors.
#include "setup/accounts/picker_panel_widget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

const QColor Silver(192, 192, 192);
constexpr int DomesticColumn = 0;
constexpr int ForeignColumn = 1;

} // namespace

PickerPanel::PickerPanel(const QString &note, const QStringList &columns, const QString &cancelText,
                         QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    if (!note.isEmpty()) {
        auto *label = new QLabel(note, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    extras_ = new QVBoxLayout;
    layout->addLayout(extras_);
    grid = new QTableWidget(0, int(columns.size()), this);
    grid->setHorizontalHeaderLabels(columns);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    layout->addWidget(grid, 1);
    cancelButton = new QPushButton(cancelText, this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cancelButton);
    layout->addLayout(bottom);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row) { emit rowChosen(row); });
    connect(cancelButton, &QPushButton::clicked, this, &PickerPanel::cancelled);
}

void PickerPanel::setRows(const QList<QStringList> &rows)
{
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(rows[row][column]));
}

SarsCodePicker::SarsCodePicker(const SarsPickerTexts &texts, QWidget *parent)
    : PickerPanel(texts.note, texts.columns, texts.cancel, parent)
{
    domesticButton = new QRadioButton(texts.domestic, this);
    foreignButton = new QRadioButton(texts.foreign, this);
    domesticButton->setChecked(true);
    clearButton = new QPushButton(texts.clear, this);
    auto *row = new QHBoxLayout;
    row->addWidget(domesticButton);
    row->addWidget(foreignButton);
    row->addStretch();
    row->addWidget(clearButton);
    extras()->addLayout(row);
    if (texts.descriptionWidth > 0)
        grid->setColumnWidth(2, texts.descriptionWidth);
    if (texts.groupDescriptionWidth > 0)
        grid->setColumnWidth(4, texts.groupDescriptionWidth);

    connect(domesticButton, &QRadioButton::toggled, this, &SarsCodePicker::colourCodeColumns);
    connect(clearButton, &QPushButton::clicked, this, &SarsCodePicker::cleared);
    connect(this, &PickerPanel::rowChosen, this, [this](int row) {
        const SarsCodeRow &code = codes_.at(row);
        emit codePicked(foreignButton->isChecked() ? code.foreignCode : code.code,
                        code.description);
    });
}

void SarsCodePicker::setCodes(const QList<SarsCodeRow> &codes)
{
    codes_ = codes;
    QList<QStringList> rows;
    for (const SarsCodeRow &code : codes)
        rows.append(
            {code.code, code.foreignCode, code.description, code.group, code.groupDescription});
    setRows(rows);
    colourCodeColumns();
}

// The column whose code a double-click takes is silver, the other plain.
void SarsCodePicker::colourCodeColumns()
{
    const QColor plain = palette().color(QPalette::Base);
    const int active = foreignButton->isChecked() ? ForeignColumn : DomesticColumn;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column : {DomesticColumn, ForeignColumn})
            grid->item(row, column)->setBackground(column == active ? Silver : plain);
}

} // namespace velder
