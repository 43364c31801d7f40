// The upgrade window, made once at start-up and shown by the table-format
// upgrade while a step goes through payroll folders: the folder and the count
// (`Label1`, `ProgressBar1`) and the table being restructured (`Label2`,
// `ProgressBar2`).
#pragma once

#include "payrolls/upgrade_progress.h"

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

    QLabel *Heading;
    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QLabel *Label2;
    QProgressBar *ProgressBar2;
};

} // namespace velder
