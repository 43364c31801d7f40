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
    Grid = new QTableWidget(0, int(columns.size()), this);
    Grid->setHorizontalHeaderLabels(columns);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    layout->addWidget(Grid, 1);
    CancelButton = new QPushButton(cancelText, this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(CancelButton);
    layout->addLayout(bottom);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row) { emit rowChosen(row); });
    connect(CancelButton, &QPushButton::clicked, this, &PickerPanel::cancelled);
}

void PickerPanel::setRows(const QList<QStringList> &rows)
{
    Grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            Grid->setItem(row, column, new QTableWidgetItem(rows[row][column]));
}

SarsCodePicker::SarsCodePicker(const SarsPickerTexts &texts, QWidget *parent)
    : PickerPanel(texts.note, texts.columns, texts.cancel, parent)
{
    Domestic = new QRadioButton(texts.domestic, this);
    Foreign = new QRadioButton(texts.foreign, this);
    Domestic->setChecked(true);
    ClearButton = new QPushButton(texts.clear, this);
    auto *row = new QHBoxLayout;
    row->addWidget(Domestic);
    row->addWidget(Foreign);
    row->addStretch();
    row->addWidget(ClearButton);
    extras()->addLayout(row);
    if (texts.descriptionWidth > 0)
        Grid->setColumnWidth(2, texts.descriptionWidth);
    if (texts.groupDescriptionWidth > 0)
        Grid->setColumnWidth(4, texts.groupDescriptionWidth);

    connect(Domestic, &QRadioButton::toggled, this, &SarsCodePicker::colourCodeColumns);
    connect(ClearButton, &QPushButton::clicked, this, &SarsCodePicker::cleared);
    connect(this, &PickerPanel::rowChosen, this, [this](int row) {
        const SarsCodeRow &code = codes_.at(row);
        emit codePicked(Foreign->isChecked() ? code.foreignCode : code.code, code.description);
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
    const int active = Foreign->isChecked() ? ForeignColumn : DomesticColumn;
    for (int row = 0; row < Grid->rowCount(); ++row)
        for (int column : {DomesticColumn, ForeignColumn})
            Grid->item(row, column)->setBackground(column == active ? Silver : plain);
}

} // namespace velder
