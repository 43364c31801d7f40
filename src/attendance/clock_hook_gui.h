// A clock-form command hook that shows what the step changed in every grid
// afterwards, also when the step failed.
#pragma once

#include <functional>

class QWidget;

namespace velder {

class ClockForm;

// A grid that does not repaint while a step moves its table; it repaints
// again when the step ends, also on failure.
class UpdatesPaused {
public:
    explicit UpdatesPaused(QWidget *grid);
    ~UpdatesPaused();
    UpdatesPaused(const UpdatesPaused &) = delete;
    UpdatesPaused &operator=(const UpdatesPaused &) = delete;

private:
    QWidget *grid_;
};

void addReloadingHook(ClockForm &form, const char *handler, std::function<void()> step);

} // namespace velder
