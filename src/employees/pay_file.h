// An employee's pay file: his row of the pay sheet for the open period and
// one debt-balance row per pay account, built from the employee master's
// current record and the pay accounts.
//
// Pay-sheet rows are only ever made here.  While the pay sheet screen is open
// its new-row rule refuses a row, and none of these operations makes one.
#pragma once

namespace velder {

class TFormdata;

// Appends and posts the current employee's pay-sheet row, seeded from his
// master record and the account cache (`AccountSetup`); the pay sheet's
// unique key refuses a second row for him.
void buildPaySheetRow(TFormdata &data);

// Builds the pay-sheet row unless he has one, says which happened when
// `showMessage` is set, and gives him a zero debt balance on every account
// that has none for him.  One transaction.
void makePayFile(TFormdata &data, bool showMessage);

// Pay-sheet rows for the certificates: every employee without a row whose
// last service period is open or ended after the first day of the
// certificate year gets one; a dismissed employee's row is not to be paid.
void createIrp5PaySheets(TFormdata &data);

// After an employee row is saved: his pay-sheet row, when there is one,
// takes his name, second number and payslip language.
void copyNamesToPaySheet(TFormdata &data);

} // namespace velder
