// The sub-page "Std Bank - CATS / NAMPAY": the boxes of the CATS, NAMPAY SSVS
// and master batch writers and their five buttons.
#pragma once

#include "payslips/bankfiles/cats/cats_records.h"
#include "payslips/bankfiles/transfer_boxes_gui.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace velder {

class DataModule;
struct Session;

// Runs a writer as a step that moves the pay sheet: what was typed on it is
// posted first, and it shows the row the writer left it on; a failure is said.
using RunOverPaySheet = std::function<void(const std::function<void()> &step)>;

class CatsPageWidget : public QWidget {
public:
    CatsPageWidget(Session &session, DataModule &data, RunOverPaySheet moveSheet,
                   QWidget *parent = nullptr);

    CatsBoxes boxes() const;

    TransferBoxes transferBoxes;
    QLineEdit *pispCode;
    QLineEdit *shortName;
    QLineEdit *trackingPeriod;
    QPushButton *createCatsFileButton;        // "Create Cats file"
    QPushButton *createNampayButton;          // "Create NAMPAY SSVS"
    QPushButton *createMasterFileButton;      // "Create Master File"
    QPushButton *addCompanyButton;            // "Add Company "
    QPushButton *addCompanyAndFinalizeButton; // "Add Company + Finalize Batch"

private:
    QPushButton *button(const QString &name, const QString &caption,
                        const std::function<void()> &writer);

    Session &session_;
    DataModule &data_;
    RunOverPaySheet moveSheet_;
};

} // namespace velder
