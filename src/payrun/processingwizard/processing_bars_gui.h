// The "Verwerk" page's seven progress bars as the pay run steps them.
#pragma once

#include "payrun/processing/processing_steps.h"

#include <QList>

class QProgressBar;

namespace velder {

class ProcessingBars : public ProcessingProgress {
public:
    // The bars in the order they stand on the page: bonus, UIF, PAYE,
    // rounding, leave balances, leave earned, SDL.
    explicit ProcessingBars(const QList<QProgressBar *> &bars) : bars_(bars) {}

    void reset(ProcessingBar bar, int maximum) override;
    void step(ProcessingBar bar) override;

private:
    QProgressBar *barOf(ProcessingBar bar) const;

    QList<QProgressBar *> bars_;
};

} // namespace velder
