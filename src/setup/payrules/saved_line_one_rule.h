// A rule of line 1 read from the payroll's settings as they stand, and again
// whenever "RESET.INI" (which Setup > Overtime Calculation saves) changed
// since the last reading, here or on another computer, looked at afresh at
// each turn of the event loop; never a figure kept from the moment a window
// opened.  While it lives the data module asks it for its use
// (DataModule::lineOneRule).
#pragma once

#include "core/line_one_hours.h"
#include "data/data_module.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace velder {

class SavedLineOneRule {
public:
    // `read` reads the rule from the settings of `payrollFolder`, none where
    // it is to be left unpriced; it may raise Error.  Stands in for the
    // reader it finds installed for `use` until it goes.
    SavedLineOneRule(DataModule &data, LineOneRuleFor use, QString payrollFolder,
                     std::function<std::optional<LineOneHours>()> read);
    ~SavedLineOneRule();
    SavedLineOneRule(const SavedLineOneRule &) = delete;
    SavedLineOneRule &operator=(const SavedLineOneRule &) = delete;

    // Reads the settings where "RESET.INI" changed since the last reading or
    // was never read.  Raises what the reading raises; the next call then
    // reads again.
    void takeSavedMeanwhile();
    // The rule as the settings stand in this turn of the event loop; none
    // where the reading gave none or raised.
    std::optional<LineOneHours> now();

private:
    QByteArray written() const;

    DataModule &data_;
    LineOneRuleFor use_;
    QString payrollFolder_;
    std::function<std::optional<LineOneHours>()> read_;
    DataModule::LineOneRuleReader replaced_;
    std::optional<QByteArray> readFile_; // "RESET.INI" as last read whole
    std::optional<LineOneHours> rule_;
    bool lookedAtThisTurn_ = false;
    QObject turn_; // ends the turn's look with the rule
};

} // namespace velder
