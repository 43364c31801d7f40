// The upgrade window, made once at start-up and shown by the table-format
// upgrade while a step goes through payroll folders: the folder and the count
// (`folderLabel`, `folderProgress`) and the table being restructured (`tableLabel`,
// `tableProgress`).
#pragma once

#include "payrolls/upgrade/upgrade_progress.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace velder {

class UpgradeStatusForm : public QWidget, public UpgradeProgress {
    Q_OBJECT
public:
    explicit UpgradeStatusForm(QWidget *parent = nullptr);

    void beginStep(int folderCount) override;
    void beginFolder(const QString &folderPath) override;
    void beginTable(const QString &label, int rows) override;
    void endTable() override;
    void endStep() override;

    QLabel *heading;
    QLabel *folderLabel;
    QProgressBar *folderProgress;
    QLabel *tableLabel;
    QProgressBar *tableProgress;
};

} // namespace velder
