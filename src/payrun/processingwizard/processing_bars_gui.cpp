/*
 * Turns the progress calls of a pay run into changes of the page's progress bars, finding each bar
 * by its fixed place on the page.
 */
#include "payrun/processingwizard/processing_bars_gui.h"

#include <QProgressBar>

namespace velder {

QProgressBar *ProcessingBars::barOf(ProcessingBar bar) const
{
    // Must match the order of the list given to the constructor: Paye stands third, so it gives
    // bars_.at(2).
    static constexpr ProcessingBar PageOrder[ProcessingBarCount] = {
        ProcessingBar::Bonus,    ProcessingBar::Uif,           ProcessingBar::Paye,
        ProcessingBar::Rounding, ProcessingBar::LeaveBalances, ProcessingBar::LeaveEarned,
        ProcessingBar::Sdl};
    for (int place = 0; place < ProcessingBarCount; ++place)
        if (PageOrder[place] == bar)
            return bars_.at(place);
    return nullptr;
}

void ProcessingBars::reset(ProcessingBar bar, int maximum)
{
    QProgressBar *shown = barOf(bar);
    shown->setRange(0, maximum);
    shown->setValue(0);
}

// QProgressBar repaints at once when its value changes what it shows.
void ProcessingBars::step(ProcessingBar bar)
{
    QProgressBar *shown = barOf(bar);
    shown->setValue(shown->value() + 1);
}

} // namespace velder
