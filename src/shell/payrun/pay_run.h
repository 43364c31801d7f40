// Getting the pay period and the pay-sheet tables ready before the wage run,
// the deduction-transactions report or the clock-data processing opens its
// form.
//
// The preparation opens the company record and the periods, makes period 1
// from the company's dates when there is none yet, stops on an empty pay
// sheet (except for the deduction report), opens the tables the pay sheet
// relies on (they stay open), copies the current period's dates into the
// company record and shows the period's reminders.
#pragma once

namespace velder {

class DataModule;
struct Session;

enum class PayRunEntry { WageRun, DeductionReport, ClockData };

// False when the entry stops: there are no pay sheets.
bool prepareWageRun(Session &session, DataModule &data, PayRunEntry entry);

// After the entry's form: closes the payment-list queries and the company record.
void endWageRun(DataModule &data);

} // namespace velder
