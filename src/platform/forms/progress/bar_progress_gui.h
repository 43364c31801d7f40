// A progress bar of a page as the logic's progress: the window repaints at
// every step, and the bar is back at 0 when the step ends.
#pragma once

#include "platform/prompt/prompt.h"

class QProgressBar;

namespace velder {

class BarProgress : public Progress {
public:
    // A bar that is `shownWhileRunning` is hidden again when the step ends.
    explicit BarProgress(QProgressBar *bar, bool shownWhileRunning = false);
    ~BarProgress() override;

    void setMaximum(int maximum) override;
    void step() override;
    void setLabel(const QString &) override {}

private:
    QProgressBar *bar_;
    bool shownWhileRunning_;
};

} // namespace velder
