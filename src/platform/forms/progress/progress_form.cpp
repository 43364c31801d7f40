// The "Status" progress window, and the look it shares with the restore's window.
#include "platform/forms/progress/progress_form.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace velder {

void showAsStatusWindow(QWidget &window)
{
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
}

ProgressForm::ProgressForm(QWidget *parent)
    : QWidget(parent), statusLabel(new QLabel(QStringLiteral(
                           "Velder Lone is in the process of processing. Please wait ..."))),
      progress(new QProgressBar)
{
    setWindowTitle(QStringLiteral("Status"));
    setMinimumWidth(400);
    statusLabel->setWordWrap(true);
    progress->setMinimum(0);
    progress->setValue(0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(statusLabel);
    layout->addWidget(progress);

    // The step pumps messages to repaint; no other command may start meanwhile.
    setWindowModality(Qt::ApplicationModal);
    showAsStatusWindow(*this);
}

void ProgressForm::stepIt()
{
    progress->setValue(progress->value() + 1);
}

} // namespace velder
