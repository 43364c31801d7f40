// A pay run's progress that shows nothing, for tests that only look at what
// the run wrote or refused.
#pragma once

#include "payrun/processing/process_pay_sheets.h"

namespace velder {

class SilentProcessingProgress : public ProcessingProgress {
public:
    void reset(ProcessingBar, int) override {}
    void step(ProcessingBar) override {}
};

} // namespace velder
