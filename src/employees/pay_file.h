// An employee's pay file: his row of the pay sheet for the open period and
// one debt-balance row per pay account, built from the employee master's
// current record and the pay accounts.
//
// Pay-sheet rows are only ever made here.  While the pay sheet screen is open
// its new-row rule refuses a row, and none of these operations makes one.
#pragma once

namespace velder {

class DataModule;
struct Session;

// Appends and posts the current employee's pay-sheet row, seeded from his
// master record and the account cache (`accountSettings`); the pay sheet's
// unique key refuses a second row for him.  Line 1 takes his normal quantity,
// marked as days where his line 1 is paid by the day
// (data/paysheet/line_one_days.h).
void buildPaySheetRow(DataModule &data);

// What making the pay file found: no pay-sheet row (one was made), a row
// already there, or the pay sheet screen open (nothing was made).
enum class PayFileOutcome { Made, Existed, PaySheetOpen };

// Builds the pay-sheet row unless he has one and gives him a zero debt
// balance on every account that has none for him, in one transaction and
// without a message.  Inside a caller's transaction it is part of that one.
PayFileOutcome writePayFile(DataModule &data);

// "'n Nuwe betaallêer is geskep." or "Daar bestaan reeds 'n betaallêer".
void showPayFileOutcome(Session &session, PayFileOutcome outcome);

// writePayFile, then its outcome shown when `showMessage` is set.
void makePayFile(DataModule &data, bool showMessage);

// Pay-sheet rows for the certificates: every employee without a row whose
// last service period is open or ended after the first day of the
// certificate year gets one; a dismissed employee's row is not to be paid.
void createIrp5PaySheets(DataModule &data);
// "Skep alle uitstaande betaallêers ...?": whether to make them.
bool confirmIrp5PaySheets(Session &session);
// The same without the question; inside a caller's transaction it is part of
// that one.
void appendIrp5PaySheets(DataModule &data);

// After an employee row is saved: his pay-sheet row, when there is one,
// takes his name, second number and payslip language.
void copyNamesToPaySheet(DataModule &data);

} // namespace velder
