#include "platform/forms/progress/bar_progress_gui.h"

#include <QApplication>
#include <QProgressBar>

namespace velder {

BarProgress::BarProgress(QProgressBar *bar, bool shownWhileRunning)
    : bar_(bar), shownWhileRunning_(shownWhileRunning)
{
    bar_->setValue(0);
    if (shownWhileRunning_)
        bar_->show();
}

BarProgress::~BarProgress()
{
    bar_->setValue(0);
    if (shownWhileRunning_)
        bar_->hide();
}

void BarProgress::setMaximum(int maximum)
{
    bar_->setMaximum(maximum);
    bar_->setValue(0);
}

void BarProgress::step()
{
    bar_->setValue(bar_->value() + 1);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velder
