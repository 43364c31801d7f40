// LabourCostingForm ("Labour Costing"): the farm product's data directory,
// the earning lines that count as labour cost with each employee's costing
// amount, and the export of those amounts to the farm product.  Opened from
// the pay sheet's "Velder Boer Labour Costing"; while it shows, the pay
// sheet works out the costing amounts.
#pragma once

#include "capture/costing/labour_costing.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace velder {

class GridModel;
class RecordGridWidget;
class DataModule;
struct Session;

class LabourCostingForm : public QDialog {
public:
    LabourCostingForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QTabWidget *tabPages;
    QLineEdit *farmDirectoryEdit;       // the farm product's data directory
    QPushButton *selectDirectoryButton; // "Select Dir"
    std::array<QCheckBox *, 10> checkBoxes{};
    RecordGridWidget *paySheetGrid;
    QToolButton *exportButton; // "Export To Velder Boer"

    void selectDirectory();
    void exportToFarmProduct();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildDirectoryPage();
    QWidget *buildEarningsPage();
    std::array<bool, 10> ticked() const;
    void showAmounts();
    void finish();

    Session &session_;
    DataModule &data_;
    GridModel *model_;
    bool finished_ = false;
};

// Creates the form over the pay sheet, shows it modally and frees it.
void runLabourCosting(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
