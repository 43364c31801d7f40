// The upgrade window: a heading, the folder line and the table line.
#include "payrolls/upgrade/upgrade_status_form.h"

#include "platform/forms/progress/progress_form.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace velder {

UpgradeStatusForm::UpgradeStatusForm(QWidget *parent)
    : QWidget(parent), heading(new QLabel(QStringLiteral("UPGRADING VELDER LONE DATAFILES ..."))),
      folderLabel(new QLabel), folderProgress(new QProgressBar), tableLabel(new QLabel),
      tableProgress(new QProgressBar)
{
    setWindowTitle(QStringLiteral("Upgrade"));
    setMinimumWidth(400);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    // the folder and table lines show only while a step runs
    const QList<QWidget *> lines = {folderLabel, folderProgress, tableLabel, tableProgress};
    for (QWidget *line : lines) {
        layout->addWidget(line);
        line->hide();
    }
}

void UpgradeStatusForm::beginStep(int folderCount)
{
    folderProgress->setRange(0, folderCount);
    folderProgress->setValue(0);
    folderProgress->show();
    folderLabel->show();
    showAsStatusWindow(*this);
}

void UpgradeStatusForm::beginFolder(const QString &folderPath)
{
    folderLabel->setText(folderPath);
    folderProgress->setValue(folderProgress->value() + 1);
    repaint();
}

void UpgradeStatusForm::beginTable(const QString &label, int rows)
{
    tableLabel->setText(label);
    tableProgress->setRange(0, rows);
    tableProgress->setValue(0);
    tableLabel->show();
    tableProgress->show();
    repaint();
}

void UpgradeStatusForm::endTable()
{
    tableLabel->hide();
    tableProgress->hide();
}

void UpgradeStatusForm::endStep()
{
    folderProgress->hide();
    folderLabel->clear();
    folderLabel->hide();
    hide();
}

} // namespace velder
