// What a text pay envelope prints of one employee: the pay sheet's current
// row with its worked-out amounts, the employee's master row and the company
// record, read when the envelope is written; and the options it is written
// with.  Texts are kept as stored; the envelope lines cut them to their widths.
#pragma once

#include "platform/money/money.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace velder {

class PayslipSources;
class DataModule;
class OrdinaryWeeks;

struct TextEnvelopeValues {
    QString companyName;
    QString number;
    QString name;
    QString jobTitle;
    QString idNumber;
    QString periodStart; // the computer's short date format
    QString periodEnd;
    QString workTeam;
    QString message;
    std::array<QString, 10> earningDescriptions;
    std::array<double, 10> quantities{};
    std::array<Money, 10> rates{};
    std::array<Money, 10> earnings{};
    std::array<QString, 10> deductionDescriptions;
    std::array<Money, 10> deductions{};
    std::array<Money, 10> balances{}; // the debt balance each deduction pays off
    Money totalEarnings;
    Money totalDeductions;
    Money cashEarnings;
    Money net;
    Money roundedNet;
    double leaveBalance = 0;
    double hoursWorked = 0;
    // His day in his ordinary week (OrdinaryWeeks).
    double ordinaryDayHours = 9;
    std::array<std::array<double, 7>, 5> days{}; // weeks 1..5, Monday to Sunday
    int spacing = 0;                             // the company's `Ryhoogte`
    QString uifReference;
    QString contact;
    QString telephone;
    QString addressLine1;
    QString addressLine2;
    QString postalCode;
};

struct TextEnvelopeOptions {
    bool english = false;  // the main window's language, not the employee's
    bool balances = false; // "VERWERK.INI" TEKSSTAAT BALANSE
    // Whether the net line shows the available leave; unset: as `balances`.
    std::optional<bool> leave;
};

// Reads envelopes for a print run.  The pay sheet, the company record and the
// pay accounts must be open; the pay sheet is only read, never moved.
class TextEnvelopeSource {
public:
    explicit TextEnvelopeSource(DataModule &data);
    ~TextEnvelopeSource();

    TextEnvelopeValues values();
    // Read afresh for every envelope.
    TextEnvelopeOptions options() const;

private:
    DataModule &data_;
    std::unique_ptr<PayslipSources> sources_;
    std::unique_ptr<OrdinaryWeeks> weeks_; // read with the first day rate
};

} // namespace velder
