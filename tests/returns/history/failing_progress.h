// A progress that fails at a chosen step, as a failure half-way through a
// step that writes the payment history.
#pragma once

#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

class FailingProgress : public Progress {
public:
    explicit FailingProgress(int failAt) : failAt_(failAt) {}
    void setMaximum(int) override {}
    void step() override
    {
        if (++steps_ == failAt_)
            throw Error(QStringLiteral("Disk full"));
    }
    void setLabel(const QString &) override {}

private:
    int failAt_;
    int steps_ = 0;
};

} // namespace velder
