// The rule of line 1 the pay sheet's leave hours (`LeaveHrs`) count by as a
// row is worked out: read from the payroll's settings as they stand, and
// again whenever "RESET.INI" changed since the last reading, here or on
// another computer, looked at afresh at each turn of the event loop; never a
// figure kept from the moment the pay sheet opened.
#pragma once

#include "core/line_one_hours.h"

#include <QByteArray>
#include <QObject>
#include <optional>

namespace velder {

class DataModule;
struct Session;

class PaySheetLineOneRule {
public:
    // The data module asks it (DataModule::lineOneRule) while it lives.
    PaySheetLineOneRule(Session &session, DataModule &data);
    ~PaySheetLineOneRule();
    PaySheetLineOneRule(const PaySheetLineOneRule &) = delete;
    PaySheetLineOneRule &operator=(const PaySheetLineOneRule &) = delete;

    // Reads the settings where "RESET.INI" changed since the last reading or
    // was never read.  Raises what the reading raises (hours of a day that
    // are no number above 0); the next call then reads again.
    void takeSavedMeanwhile();
    // The rule as the settings stand in this turn of the event loop; none
    // where the payroll never chose how line 1 is paid or the settings
    // cannot be read.
    std::optional<LineOneHours> now();

private:
    QByteArray written() const;

    Session &session_;
    DataModule &data_;
    std::optional<QByteArray> read_; // "RESET.INI" as last read whole
    std::optional<LineOneHours> rule_;
    bool lookedAtThisTurn_ = false;
    QObject turn_; // ends the turn's look with the rule
};

} // namespace velder
