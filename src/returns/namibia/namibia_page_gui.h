// The "Namibia" tab of the journal dialog's "IRP5 / IT3(a)" page: the
// current pay-sheet employee's certificate amounts (`amountsGrid` over
// "NamKodes"), the names and registration numbers of his funds, typed and
// posted through the navigator, "NAM Verwerk" (`processButton`), "Namibia IRP5"
// (`certificatesButton`) and "Namibia IRP5 (With Medical Aid)" (`medicalAidCertificatesButton`);
// and the "Namibia Help" tab (`namibiaHelpMemo`), the codes the accounts must carry.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/positioned_layout_gui.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velder {

class GridModel;
class RecordGridWidget;
class DataModule;
struct Session;

class NamibiaPage : public QWidget {
public:
    // `preview` shows the certificates.
    NamibiaPage(Session &session, DataModule &data, PositionedPreview preview,
                QWidget *parent = nullptr);

    // Shows the current pay-sheet employee's row afresh.
    void showCodes();

    static QPlainTextEdit *helpPage(QWidget *parent); // namibiaHelpMemo

    RecordGridWidget *amountsGrid = nullptr;
    QLineEdit *fundNames[4] = {};                        // N4472, N4473, N4475, N4474
    QLineEdit *fundNumbers[4] = {};                      // R4472, R4473, R4475, R4474
    QPushButton *processButton = nullptr;                // "NAM Verwerk"
    QPushButton *certificatesButton = nullptr;           // "Namibia IRP5"
    QPushButton *medicalAidCertificatesButton = nullptr; // "Namibia IRP5 (With Medical Aid)"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void processCertificates();
    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    PositionedPreview preview_;
    GridModel *model_;
    FieldEditors funds_;
};

} // namespace velder
