// The labour costing form: two pages over the pay sheet.
#include "capture/costing/labour_costing_form.h"

#include "capture/costing/farm_costing_export.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

LabourCostingForm::LabourCostingForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), model_(new GridModel(this))
{
    setObjectName(QStringLiteral("FormLabourCosting"));
    setWindowTitle(QStringLiteral("Labour Costing"));
    tabPages = new QTabWidget(this);
    tabPages->addTab(buildDirectoryPage(), QStringLiteral("Directory"));
    tabPages->addTab(buildEarningsPage(), QStringLiteral("Earnings Setup"));
    tabPages->setCurrentIndex(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabPages);

    const LabourCostingSettings settings = readLabourCostingSettings(session.payrollFolder);
    farmDirectoryEdit->setText(settings.farmDirectory);
    for (int line = 0; line < 10; ++line)
        checkBoxes[line]->setChecked(settings.lines[line]);
    // Ticked only now, so that reading the settings shows nothing yet.
    for (QCheckBox *box : checkBoxes)
        connect(box, &QCheckBox::toggled, this, [this] { showAmounts(); });
}

QWidget *LabourCostingForm::buildDirectoryPage()
{
    auto *page = new QWidget(this);
    farmDirectoryEdit = new QLineEdit(page);
    farmDirectoryEdit->setObjectName(QStringLiteral("farmDirectoryEdit"));
    selectDirectoryButton = new QPushButton(QStringLiteral("Select Dir"), page);
    selectDirectoryButton->setObjectName(QStringLiteral("selectDirectoryButton"));
    connect(selectDirectoryButton, &QPushButton::clicked, this,
            &LabourCostingForm::selectDirectory);
    auto *row = new QHBoxLayout;
    row->addWidget(farmDirectoryEdit, 1);
    row->addWidget(selectDirectoryButton);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Velder Boer Data Directory :"), page));
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

QWidget *LabourCostingForm::buildEarningsPage()
{
    auto *page = new QWidget(this);
    auto *accounts = new QGroupBox(QStringLiteral("Earning Accounts"), page);
    auto *boxes = new QGridLayout(accounts);
    for (int line = 0; line < 10; ++line) {
        checkBoxes[line] = new QCheckBox(accounts);
        checkBoxes[line]->setObjectName(QStringLiteral("line%1Check").arg(line + 1));
        boxes->addWidget(checkBoxes[line], line % 5, line / 5);
    }
    Table &sheet = data_.paySheet;
    paySheetGrid = new RecordGridWidget(
        model_, sheet,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.paySheet.setRecNo(row); });
        },
        page);
    auto *navigator = movingNavigator(
        sheet, session_.prompt, [this] { paySheetGrid->showCurrent(); }, page);
    exportButton = new QToolButton(page);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    exportButton->setText(QStringLiteral("Export"));
    exportButton->setToolTip(QStringLiteral("Export To Velder Boer"));
    connect(exportButton, &QToolButton::clicked, this, &LabourCostingForm::exportToFarmProduct);
    auto *tools = new QHBoxLayout;
    tools->addWidget(navigator);
    tools->addStretch();
    tools->addWidget(exportButton);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(accounts);
    layout->addLayout(tools);
    layout->addWidget(paySheetGrid, 1);
    return page;
}

std::array<bool, 10> LabourCostingForm::ticked() const
{
    std::array<bool, 10> lines{};
    for (int line = 0; line < 10; ++line)
        lines[line] = checkBoxes[line]->isChecked();
    return lines;
}

void LabourCostingForm::showAmounts()
{
    showingErrors(session_.prompt, [this] { startLabourCosting(session_, data_, ticked()); });
    model_->reload();
    paySheetGrid->showCurrent();
}

void LabourCostingForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showingErrors(session_.prompt, [this] {
        Table &sheet = data_.paySheet;
        for (int line = 0; line < 10; ++line)
            checkBoxes[line]->setText(
                sheet.isEmpty() ? QString()
                                : sheet.field(QStringLiteral("Beskr%1").arg(line + 1)).asString());
    });
    model_->setTable(
        &data_.paySheet,
        {{QStringLiteral("Nommer"), QStringLiteral("Nommer"), GridColumn::Shown::Text, 60, true},
         {QStringLiteral("Naam"), QStringLiteral("Naam"), GridColumn::Shown::Text, 220, true},
         {QStringLiteral("CostingAmount"), QStringLiteral("Costing_Amount"),
          GridColumn::Shown::Amount, 110, true}});
    showAmounts();
}

void LabourCostingForm::selectDirectory()
{
    if (const auto folder =
            session_.prompt.chooseFolder(QStringLiteral("Select Dir"), session_.dataRoot))
        farmDirectoryEdit->setText(*folder);
}

void LabourCostingForm::exportToFarmProduct()
{
    showingErrors(session_.prompt, [this] {
        exportLabourCosting(session_, data_.paySheet, farmDirectoryEdit->text());
    });
    paySheetGrid->showCurrent();
}

// The settings go back to the file and the pay sheet stops costing, however
// the form is left.
void LabourCostingForm::finish()
{
    if (finished_)
        return;
    finished_ = true;
    showingErrors(session_.prompt, [this] {
        writeLabourCostingSettings(session_.payrollFolder, {farmDirectoryEdit->text(), ticked()});
    });
    showingErrors(session_.prompt, [this] { stopLabourCosting(session_, data_); });
}

void LabourCostingForm::closeEvent(QCloseEvent *event)
{
    finish();
    QDialog::closeEvent(event);
}

void LabourCostingForm::done(int result)
{
    finish();
    QDialog::done(result);
}

void runLabourCosting(Session &session, DataModule &data, QWidget *parent)
{
    ScopedOpen sheetOpen(data.paySheet);
    LabourCostingForm form(session, data, parent);
    form.exec();
}

} // namespace velder
