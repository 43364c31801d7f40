// `FarmPieceworkForm` "Import": the period's list of the farm
// product's piecework files (capture/imports/farm_piecework_cloud.h), loaded when
// shown, and "Import", which fetches the chosen file and writes its lines
// into the pay sheets (capture/imports/piecework_lines_import.h), says "Done" and
// closes.
#pragma once

#include "capture/hours_exchange.h"

#include <QDialog>
#include <memory>
#include <vector>

class QListWidget;
class QPushButton;

namespace velder {

class ScopedOpen;

class FarmPieceworkForm : public QDialog {
public:
    FarmPieceworkForm(const ExchangeAccess &access, DataModule &data, QWidget *parent = nullptr);
    ~FarmPieceworkForm() override;

    QListWidget *filesList;
    QPushButton *importButton; // "Import"

    void listUploads();
    void importChosenFile();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ExchangeAccess access_;
    DataModule &data_;
    std::vector<std::unique_ptr<ScopedOpen>> open_;
};

// "VelderBoer PieceWork Import" -> "Import From Cloud".
void runFarmPieceworkImport(Session &session, DataModule &data, SecretStore &secrets,
                            QWidget *parent);

} // namespace velder
