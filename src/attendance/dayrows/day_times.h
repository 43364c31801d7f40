// The twenty times of a register day row, `In0`, `Out0` .. `In9`, `Out9`, in
// that order.  An empty time is a null QTime, kept apart from a real
// 00:00:00 punch at midnight.
#pragma once

#include <QTime>

#include <array>

namespace velder {

class Table;

// A night that began the day before starts at this mark (0.0004 of a day) ...
inline const QTime StartMarker = QTime::fromMSecsSinceStartOfDay(34560);
// ... and an evening clock-in is closed at this one (0.9996 of a day).
inline const QTime EndMarker = QTime::fromMSecsSinceStartOfDay(86365440);

class DayTimes {
public:
    static constexpr int Pairs = 10;
    static constexpr int Count = 2 * Pairs;

    static DayTimes read(Table &dayRow);
    // Every time back to the row in edit; an empty time as null.
    void write(Table &dayRow) const;

    QTime &in(int pair) { return times_[2 * pair]; }
    QTime &out(int pair) { return times_[2 * pair + 1]; }
    const QTime &in(int pair) const { return times_[2 * pair]; }
    const QTime &out(int pair) const { return times_[2 * pair + 1]; }

    // Every time one place to the right: the old `Out9` is lost, `In0` empty.
    void shiftRight();
    // The first pair from `from` with its In set and its Out empty; -1 when none.
    int firstOpenPair(int from = 0) const;

    bool operator==(const DayTimes &) const = default;

private:
    std::array<QTime, Count> times_{};
};

} // namespace velder
