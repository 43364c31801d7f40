// The upgrade window: a heading, the folder line and the table line.
#include "payrolls/upgrade_status_form.h"

#include "platform/forms/progress_form.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace velder {

UpgradeStatusForm::UpgradeStatusForm(QWidget *parent)
    : QWidget(parent), Heading(new QLabel(QStringLiteral("UPGRADING VELDER LONE DATAFILES ..."))),
      Label1(new QLabel), ProgressBar1(new QProgressBar), Label2(new QLabel),
      ProgressBar2(new QProgressBar)
{
    setWindowTitle(QStringLiteral("Upgrade"));
    setMinimumWidth(400);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    // the folder and table lines show only while a step runs
    const QList<QWidget *> lines = {Label1, ProgressBar1, Label2, ProgressBar2};
    for (QWidget *line : lines) {
        layout->addWidget(line);
        line->hide();
    }
}

void UpgradeStatusForm::beginStep(int folderCount)
{
    ProgressBar1->setRange(0, folderCount);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Label1->show();
    ShowAsStatusWindow(*this);
}

void UpgradeStatusForm::beginFolder(const QString &folderPath)
{
    Label1->setText(folderPath);
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    repaint();
}

void UpgradeStatusForm::beginTable(const QString &label, int rows)
{
    Label2->setText(label);
    ProgressBar2->setRange(0, rows);
    ProgressBar2->setValue(0);
    Label2->show();
    ProgressBar2->show();
    repaint();
}

void UpgradeStatusForm::endTable()
{
    Label2->hide();
    ProgressBar2->hide();
}

void UpgradeStatusForm::endStep()
{
    ProgressBar1->hide();
    Label1->clear();
    Label1->hide();
    hide();
}

} // namespace velder
