// Lays out the restore's progress window; it has no behaviour of its own.
#include "platform/forms/progress/backup_progress_form.h"

#include "platform/forms/progress/progress_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace velder {

BackupProgressForm::BackupProgressForm(QWidget *parent)
    : QWidget(parent), leerLabel(new QLabel), stelselLabel(new QLabel), progress(new QProgressBar),
      logText(new QPlainTextEdit)
{
    setWindowTitle(QStringLiteral("Wag asseblief..."));
    setMinimumWidth(400);
    progress->setValue(0);
    logText->setReadOnly(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Filename :")), 0, 0);
    layout->addWidget(leerLabel, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Payroll :")), 1, 0);
    layout->addWidget(stelselLabel, 1, 1);
    layout->addWidget(progress, 2, 0, 1, 2);
    layout->addWidget(logText, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    showAsStatusWindow(*this);
}

} // namespace velder
