// The steps a window's commands run, one slot per value of the window's
// command enum (which ends with `Count`), filled by the window's wiring.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace velder {

template <typename Command> class CommandHooks {
public:
    std::function<void()> &operator[](Command command) { return hooks_[index(command)]; }
    const std::function<void()> &operator[](Command command) const
    {
        return hooks_[index(command)];
    }
    bool contains(Command command) const { return static_cast<bool>(hooks_[index(command)]); }

    static constexpr std::size_t count = static_cast<std::size_t>(Command::Count);

private:
    static constexpr std::size_t index(Command command)
    {
        return static_cast<std::size_t>(command);
    }

    std::array<std::function<void()>, count> hooks_;
};

} // namespace velder
